#pragma once

#include "kivwidgets_global.h"

#include "ClassGroupTransferData.h"

#include <QPoint>
#include <QSize>
#include <QtGlobal>

#include <memory>

// Absolute mouse-input flags of the injected events.
namespace ScreenShareMouseFlag {
constexpr quint32 Move = 0x0001;
constexpr quint32 Absolute = 0x8000;
constexpr quint32 AbsoluteMove = Absolute | Move;
} // namespace ScreenShareMouseFlag

// Flags that replay a mouse event: an absolute move plus the button bit of a
// press or release of the left, right or middle button.
KIVWIDGETS_AUTOTEST_EXPORT quint32 screenShareMouseFlags(int button, int type);
// The flags of the opposite event (press for release and back); a move stays a move.
KIVWIDGETS_AUTOTEST_EXPORT quint32 screenShareOppositeMouseFlags(int button, int type);

struct ScreenShareVirtualKey {
    quint16 vk = 0;
    bool extended = false;
};
// The Windows virtual key of a Qt key; 0xFF for keys without one.
KIVWIDGETS_AUTOTEST_EXPORT ScreenShareVirtualKey screenShareVirtualKey(int qtKey);

// Scales a point of the shared picture up to the widget when the widget is
// larger than the picture (threshold); (0, 0) means no scaling.
KIVWIDGETS_AUTOTEST_EXPORT QPoint screenShareScaleToWidget(
    const QPoint &p, const QSize &widget, const QSize &threshold);

// Whether a custom-data message comes from the one viewer allowed to operate
// (0 allows nobody) and is addressed to this user.
KIVWIDGETS_AUTOTEST_EXPORT bool screenShareInputAllowed(
    const KV::ClassGroupTransferData::Response &response, quint64 sourceUid, quint64 ownUid);

// The X keysym that types a Qt key: letters lower-case, printable keys
// their character, named keys their own; 0 for keys without one.
KIVWIDGETS_AUTOTEST_EXPORT quint32 screenShareKeysym(int qtKey);
// Wheel clicks for an amount in degrees, one per 15; the rest waits in
// remainder for the next amount. Negative clicks turn the other way.
KIVWIDGETS_AUTOTEST_EXPORT int screenShareWheelClicks(int &remainder, int amount);

// Where replayed input goes: XTest on an X11 desktop, otherwise nothing.
// Wheel amounts are whole degrees; a Windows injector, which counts 120 a
// notch, multiplies them by 8.
class KIVWIDGETS_EXPORT ScreenShareInputInjector
{
public:
    virtual ~ScreenShareInputInjector();
    // native: the point in device pixels of the desktop; normalized: the same
    // as 0 to 65535 over the primary screen, as absolute system input takes it.
    virtual void injectMouse(const QPoint &native, const QPoint &normalized, quint32 flags) = 0;
    virtual void injectKey(int qtKey, const ScreenShareVirtualKey &key, bool release) = 0;
    virtual void injectWheel(const QPoint &native, bool horizontal, int amount) = 0;

    static ScreenShareInputInjector *instance();
    // nullptr restores the default. The injector must outlive its use.
    static void install(ScreenShareInputInjector *injector);
};
