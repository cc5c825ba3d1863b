#include "ScreenShareInput.h"

#include "RemoteInputPacket.h"

#include <QHash>

namespace {

class NullInjector : public ScreenShareInputInjector
{
public:
    void injectMouse(const QPoint &, quint32) override { }
    void injectKey(int, const ScreenShareVirtualKey &, bool) override { }
    void injectWheel(const QPoint &, bool, int) override { }
};

ScreenShareInputInjector *g_injector = nullptr;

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

ScreenShareInputInjector::~ScreenShareInputInjector() = default;

ScreenShareInputInjector *ScreenShareInputInjector::instance()
{
    static NullInjector fallback;
    return g_injector ? g_injector : &fallback;
}

void ScreenShareInputInjector::install(ScreenShareInputInjector *injector)
{
    g_injector = injector;
}
