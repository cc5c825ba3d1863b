#include "ScreenShareInput.h"

#include "RemoteInputPacket.h"

#include "XTestInput.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

class NullInjector : public ScreenShareInputInjector
{
public:
    void injectMouse(const QPoint &, const QPoint &, quint32) override { }
    void injectKey(int, const ScreenShareVirtualKey &, bool) override { }
    void injectWheel(const QPoint &, bool, int) override { }
};

// Replays input on the X server the session runs on.
class XTestInjector : public ScreenShareInputInjector
{
public:
    void injectMouse(const QPoint &native, const QPoint &, quint32 flags) override
    {
        QMutexLocker locker(&m_lock);
        m_input.motion(native);
        // Left, right and middle are X buttons 1, 3 and 2.
        static const struct {
            quint32 down, up;
            quint8 button;
        } buttons[] = { { 0x0002, 0x0004, 1 }, { 0x0008, 0x0010, 3 }, { 0x0020, 0x0040, 2 } };
        for (const auto &b : buttons) {
            if (flags & b.down)
                m_input.button(b.button, true);
            if (flags & b.up)
                m_input.button(b.button, false);
        }
    }

    void injectKey(int qtKey, const ScreenShareVirtualKey &, bool release) override
    {
        QMutexLocker locker(&m_lock);
        if (qtKey == Qt::Key_Shift)
            m_viewerShift = !release;
        const XTestInput::KeyCode code = m_input.keyCodeOf(screenShareKeysym(qtKey));
        if (code.code == 0)
            return;
        // A shifted character gets Shift for its press only, unless the
        // viewer holds Shift, which stays down.
        const bool addShift = code.shifted && !m_viewerShift && !release;
        const XTestInput::KeyCode shift = addShift ? m_input.keyCodeOf(kShiftKeysym) : XTestInput::KeyCode();
        m_input.key(shift.code, true);
        m_input.key(code.code, !release);
        m_input.key(shift.code, false);
    }

    void injectWheel(const QPoint &, bool horizontal, int amount) override
    {
        QMutexLocker locker(&m_lock);
        const int clicks = screenShareWheelClicks(horizontal ? m_horizontalRest : m_verticalRest, amount);
        const quint8 button = horizontal ? (clicks > 0 ? 6 : 7) : (clicks > 0 ? 4 : 5);
        for (int i = 0; i < qAbs(clicks); ++i) {
            m_input.button(button, true);
            m_input.button(button, false);
        }
    }

    bool isOpen() const { return m_input.isOpen(); }

private:
    static constexpr quint32 kShiftKeysym = 0xffe1;

    QMutex m_lock;
    XTestInput m_input;
    bool m_viewerShift = false;
    int m_verticalRest = 0;
    int m_horizontalRest = 0;
};

ScreenShareInputInjector *g_injector = nullptr;

ScreenShareInputInjector *defaultInjector()
{
    static NullInjector none;
    if (!XcbDisplay::sessionIsX11())
        return &none;
    static XTestInjector xtest;
    return xtest.isOpen() ? static_cast<ScreenShareInputInjector *>(&xtest) : &none;
}

const QHash<int, quint32> &keysymTable()
{
    static const QHash<int, quint32> table = {
        { Qt::Key_Escape, 0xff1b },
        { Qt::Key_Tab, 0xff09 },
        { Qt::Key_Backspace, 0xff08 },
        { Qt::Key_Return, 0xff0d },
        { Qt::Key_Enter, 0xff8d },
        { Qt::Key_Insert, 0xff63 },
        { Qt::Key_Delete, 0xffff },
        { Qt::Key_Pause, 0xff13 },
        { Qt::Key_Print, 0xff61 },
        { Qt::Key_Home, 0xff50 },
        { Qt::Key_End, 0xff57 },
        { Qt::Key_Left, 0xff51 },
        { Qt::Key_Up, 0xff52 },
        { Qt::Key_Right, 0xff53 },
        { Qt::Key_Down, 0xff54 },
        { Qt::Key_PageUp, 0xff55 },
        { Qt::Key_PageDown, 0xff56 },
        { Qt::Key_Shift, 0xffe1 },
        { Qt::Key_Control, 0xffe3 },
        { Qt::Key_Alt, 0xffe9 },
        { Qt::Key_CapsLock, 0xffe5 },
        { Qt::Key_NumLock, 0xff7f },
        { Qt::Key_ScrollLock, 0xff14 },
    };
    return table;
}

quint32 buttonBit(int button, bool press)
{
    switch (button) {
    case Qt::LeftButton:
        return press ? 0x0002 : 0x0004;
    case Qt::RightButton:
        return press ? 0x0008 : 0x0010;
    case Qt::MiddleButton:
        return press ? 0x0020 : 0x0040;
    default:
        return 0;
    }
}

const QHash<int, ScreenShareVirtualKey> &keyTable()
{
    static const QHash<int, ScreenShareVirtualKey> table = {
        { Qt::Key_Escape, { 0x1B, false } },
        { Qt::Key_Tab, { 0x09, false } },
        { Qt::Key_Backspace, { 0x08, false } },
        { Qt::Key_Return, { 0x0D, false } },
        { Qt::Key_Enter, { 0x0D, false } },
        { Qt::Key_Insert, { 0x2D, false } },
        { Qt::Key_Delete, { 0x2E, false } },
        { Qt::Key_Pause, { 0x13, false } },
        { Qt::Key_Print, { 0x2C, false } },
        { Qt::Key_Home, { 0x24, false } },
        { Qt::Key_End, { 0x23, false } },
        { Qt::Key_Left, { 0x25, true } },
        { Qt::Key_Up, { 0x26, true } },
        { Qt::Key_Right, { 0x27, true } },
        { Qt::Key_Down, { 0x28, true } },
        { Qt::Key_PageUp, { 0x21, false } },
        { Qt::Key_PageDown, { 0x22, false } },
        { Qt::Key_Shift, { 0x10, false } },
        { Qt::Key_Control, { 0x11, false } },
        { Qt::Key_Alt, { 0x12, false } },
        { Qt::Key_CapsLock, { 0x14, false } },
        { Qt::Key_NumLock, { 0x90, false } },
        { Qt::Key_ScrollLock, { 0x91, false } },
        { Qt::Key_Space, { 0x20, false } },
        { Qt::Key_Exclam, { 0x31, true } },
        { Qt::Key_QuoteDbl, { 0xDE, true } },
        { Qt::Key_NumberSign, { 0x33, true } },
        { Qt::Key_Dollar, { 0x34, true } },
        { Qt::Key_Percent, { 0x35, true } },
        { Qt::Key_Ampersand, { 0x37, true } },
        { Qt::Key_Apostrophe, { 0xDE, false } },
        { Qt::Key_ParenLeft, { 0x39, true } },
        { Qt::Key_ParenRight, { 0x30, true } },
        { Qt::Key_Asterisk, { 0x38, true } },
        { Qt::Key_Plus, { 0xBB, false } },
        { Qt::Key_Comma, { 0xBC, false } },
        { Qt::Key_Minus, { 0xBD, false } },
        { Qt::Key_Period, { 0xBE, false } },
        { Qt::Key_Slash, { 0xBF, false } },
        { Qt::Key_Colon, { 0xBA, true } },
        { Qt::Key_Semicolon, { 0xBA, false } },
        { Qt::Key_Less, { 0xBC, true } },
        { Qt::Key_Equal, { 0xBB, true } },
        { Qt::Key_Greater, { 0xBE, true } },
        { Qt::Key_Question, { 0xBF, true } },
        { Qt::Key_At, { 0x32, true } },
        { Qt::Key_BracketLeft, { 0xDB, false } },
        { Qt::Key_Backslash, { 0xDC, true } },
        { Qt::Key_BracketRight, { 0xDD, false } },
        { Qt::Key_AsciiCircum, { 0x36, true } },
        { Qt::Key_Underscore, { 0xBD, true } },
        { Qt::Key_QuoteLeft, { 0xC0, false } },
        { Qt::Key_BraceLeft, { 0xDB, true } },
        { Qt::Key_Bar, { 0xDC, false } },
        { Qt::Key_BraceRight, { 0xDD, true } },
        { Qt::Key_AsciiTilde, { 0xC0, true } },
    };
    return table;
}

} // namespace

quint32 screenShareMouseFlags(int button, int type)
{
    quint32 bit = 0;
    if (type == RemoteInputPacket::MousePress || type == RemoteInputPacket::MouseRelease)
        bit = buttonBit(button, type == RemoteInputPacket::MousePress);
    return ScreenShareMouseFlag::AbsoluteMove | bit;
}

quint32 screenShareOppositeMouseFlags(int button, int type)
{
    if (type == RemoteInputPacket::MousePress)
        return screenShareMouseFlags(button, RemoteInputPacket::MouseRelease);
    if (type == RemoteInputPacket::MouseRelease)
        return screenShareMouseFlags(button, RemoteInputPacket::MousePress);
    return ScreenShareMouseFlag::AbsoluteMove;
}

ScreenShareVirtualKey screenShareVirtualKey(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return { quint16(qtKey), false };
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return { quint16(qtKey - 0x00FFFFC0), false };
    return keyTable().value(qtKey, ScreenShareVirtualKey { 0xFF, false });
}

QPoint screenShareScaleToWidget(const QPoint &p, const QSize &widget, const QSize &threshold)
{
    if (threshold.isNull() || threshold.width() <= 0 || threshold.height() <= 0)
        return p;
    double s = 1.0;
    if (widget.width() > threshold.width() || widget.height() > threshold.height())
        s = qMax(double(widget.width()) / threshold.width(), double(widget.height()) / threshold.height());
    return QPoint(int(p.x() * s), int(p.y() * s));
}

bool screenShareInputAllowed(const KV::ClassGroupTransferData::Response &response, quint64 sourceUid, quint64 ownUid)
{
    return sourceUid != 0 && response.GetSourceUID() == sourceUid && response.GetTargetUID() == ownUid;
}

quint32 screenShareKeysym(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return quint32(qtKey - Qt::Key_A + 'a');
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return quint32(0xffbe + qtKey - Qt::Key_F1);
    // The printable keys of the virtual-key table are Latin-1 characters,
    // whose keysyms are their code points.
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde)
        return screenShareVirtualKey(qtKey).vk != 0xFF ? quint32(qtKey) : 0;
    return keysymTable().value(qtKey, 0);
}

int screenShareWheelClicks(int &remainder, int amount)
{
    constexpr int kDegreesPerClick = 15;
    const int total = remainder + amount;
    const int clicks = total / kDegreesPerClick;
    remainder = total - clicks * kDegreesPerClick;
    return clicks;
}

ScreenShareInputInjector::~ScreenShareInputInjector() = default;

ScreenShareInputInjector *ScreenShareInputInjector::instance()
{
    return g_injector ? g_injector : defaultInjector();
}

void ScreenShareInputInjector::install(ScreenShareInputInjector *injector)
{
    g_injector = injector;
}
