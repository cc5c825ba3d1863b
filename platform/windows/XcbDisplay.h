#pragma once

#include <QByteArray>
#include <QHash>
#include <QSize>

#include <xcb/xcb.h>

// One connection to the X server of the Qt session. Each thread that talks
// to X opens its own; requests on it are not shared with Qt's.
class XcbDisplay
{
public:
    XcbDisplay();
    ~XcbDisplay();
    XcbDisplay(const XcbDisplay &) = delete;
    XcbDisplay &operator=(const XcbDisplay &) = delete;

    // Qt runs on the xcb platform, so there is an X display to talk to.
    static bool sessionIsX11();

    bool isOpen() const { return m_connection != nullptr; }
    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    QSize rootSize() const { return m_rootSize; }

    bool hasShm() const { return m_shm; }
    bool hasDamage() const { return m_damage; }
    bool hasXFixes() const { return m_xfixes; }
    // Composite major * 100 + minor, 0 when the server lacks it.
    int compositeVersion() const { return m_composite; }
    quint8 damageEventBase() const { return m_damageEventBase; }
    quint8 xfixesEventBase() const { return m_xfixesEventBase; }
    QByteArray vendor() const;

    xcb_atom_t atom(const char *name);

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    QSize m_rootSize;
    bool m_shm = false;
    bool m_damage = false;
    bool m_xfixes = false;
    int m_composite = 0;
    quint8 m_damageEventBase = 0;
    quint8 m_xfixesEventBase = 0;
    QHash<QByteArray, xcb_atom_t> m_atoms;
};
