#pragma once

#include "XcbDisplay.h"

#include <QPoint>
#include <QtGlobal>

struct _XCBKeySymbols;

// Synthetic pointer and key input on the X server (XTEST), the counterpart
// of SendInput. Calls from any thread; each is flushed at once.
class XTestInput
{
public:
    struct KeyCode {
        quint8 code = 0; // 0: the keyboard has no key for the keysym
        bool shifted = false; // the keysym sits on the key's Shift level
    };

    XTestInput();
    ~XTestInput();
    XTestInput(const XTestInput &) = delete;
    XTestInput &operator=(const XTestInput &) = delete;

    bool isOpen() const { return m_xtest; }
    // Root coordinates, in device pixels.
    void motion(const QPoint &root);
    // X buttons: 1 left, 2 middle, 3 right, 4 to 7 the wheel.
    void button(quint8 button, bool press);
    KeyCode keyCodeOf(quint32 keysym) const;
    void key(quint8 code, bool press);

private:
    void fake(quint8 type, quint8 detail, qint16 x = 0, qint16 y = 0);

    XcbDisplay m_display;
    _XCBKeySymbols *m_symbols = nullptr;
    bool m_xtest = false;
};
