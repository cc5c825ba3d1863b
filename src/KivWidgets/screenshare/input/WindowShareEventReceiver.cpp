#include "WindowShareEventReceiver.h"

#include "RemoteInputPacket.h"
#include "ScreenShareInput.h"
#include "web/KivWebView.h"

#include "CommandScreenShare.h"
#include "QCefWebPage.h"

#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>

namespace {

const QHash<int, quint32> &keyTable()
{
    static const QHash<int, quint32> table = {
        { Qt::Key_Escape, 0x1B },
        { Qt::Key_Space, 0x20 },
        { Qt::Key_QuoteDbl, 0xDE },
        { Qt::Key_Plus, 0xBB },
        { Qt::Key_Equal, 0xBB },
        { Qt::Key_Comma, 0xBC },
        { Qt::Key_Less, 0xBC },
        { Qt::Key_Minus, 0xBD },
        { Qt::Key_Underscore, 0xBD },
        { Qt::Key_Period, 0xBE },
        { Qt::Key_Greater, 0xBE },
        { Qt::Key_Slash, 0xBF },
        { Qt::Key_Question, 0xBF },
        { Qt::Key_Colon, 0xBA },
        { Qt::Key_Semicolon, 0xBA },
        { Qt::Key_BracketLeft, 0xDB },
        { Qt::Key_BraceLeft, 0xDB },
        { Qt::Key_Backslash, 0xDC },
        { Qt::Key_Bar, 0xDC },
        { Qt::Key_BracketRight, 0xDD },
        { Qt::Key_BraceRight, 0xDD },
        { Qt::Key_QuoteLeft, 0xC0 },
        { Qt::Key_AsciiTilde, 0xC0 },
        { Qt::Key_Tab, 0x09 },
        { Qt::Key_Backtab, 0x09 },
        { Qt::Key_Backspace, 0x08 },
        { Qt::Key_Return, 0x0D },
        { Qt::Key_Enter, 0x0D },
        { Qt::Key_Insert, 0x2D },
        { Qt::Key_Delete, 0x2E },
        { Qt::Key_Pause, 0x13 },
        { Qt::Key_Print, 0x2C },
        { Qt::Key_Clear, 0x0C },
        { Qt::Key_Home, 0x24 },
        { Qt::Key_End, 0x23 },
        { Qt::Key_Left, 0x25 },
        { Qt::Key_Up, 0x26 },
        { Qt::Key_Right, 0x27 },
        { Qt::Key_Down, 0x28 },
        { Qt::Key_PageUp, 0x21 },
        { Qt::Key_PageDown, 0x22 },
        { Qt::Key_Shift, 0x10 },
        { Qt::Key_Control, 0x11 },
        { Qt::Key_Meta, 0x5B },
        { Qt::Key_Alt, 0x12 },
        { Qt::Key_Menu, 0x12 },
        { Qt::Key_CapsLock, 0x14 },
        { Qt::Key_NumLock, 0x90 },
        { Qt::Key_ScrollLock, 0x91 },
        { Qt::Key_Help, 0x2F },
        { Qt::Key_Kanji, 0x19 },
        { Qt::Key_Kana_Lock, 0x15 },
        { Qt::Key_Kana_Shift, 0x15 },
        { Qt::Key_Hangul, 0x15 },
        { Qt::Key_Hangul_Hanja, 0x19 },
        { Qt::Key_Select, 0x29 },
        { Qt::Key_Execute, 0x2B },
    };
    return table;
}

} // namespace

quint32 windowShareVirtualKey(int qtKey)
{
    // #, $, %, &, (, ), *, the digits, the at sign, the letters and ^ are their own value.
    if ((qtKey >= Qt::Key_NumberSign && qtKey <= Qt::Key_Ampersand)
        || (qtKey >= Qt::Key_ParenLeft && qtKey <= Qt::Key_Asterisk) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || (qtKey >= Qt::Key_At && qtKey <= Qt::Key_Z) || qtKey == Qt::Key_AsciiCircum)
        return quint32(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return quint32(0x70 + qtKey - Qt::Key_F1);
    return keyTable().value(qtKey, 0);
}

WindowShareEventReceiver::WindowShareEventReceiver(KivWebView *view, uint screenId)
    : QObject(view), m_view(view), m_transport(std::make_unique<CommandScreenShare>()), m_screenId(screenId)
{
    connect(m_transport.get(), &CommandScreenShare::responseTransferData, this,
        &WindowShareEventReceiver::customDataTransferProcess, Qt::DirectConnection);
}

WindowShareEventReceiver::~WindowShareEventReceiver() = default;

void WindowShareEventReceiver::setSourceUid(quint64 uid)
{
    m_sourceUid = uid;
}

void WindowShareEventReceiver::customDataTransferProcess(std::shared_ptr<KV::ClassGroupTransferData::Response> response)
{
    if (!response)
        return;
    if (!screenShareInputAllowed(*response, m_sourceUid, m_transport->userId()))
        return;
    RemoteInputPacket packet;
    if (packet.readRelative(response->GetData().toByteArray(), m_screenId) != RemoteInputPacket::ReadResult::Ok)
        return;
    // The view and its page belong to their own thread.
    if (!m_view || QThread::currentThread() == m_view->thread()) {
        replay(packet);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, packet] { replay(packet); }, Qt::QueuedConnection);
}

void WindowShareEventReceiver::replay(const RemoteInputPacket &packet)
{
    if (!m_view)
        return;
    QCefWebPage *page = m_view->webPage();
    if (!page)
        return;
    const QEvent::Type type = QEvent::Type(packet.type);
    if (RemoteInputPacket::isMouseType(packet.type)) {
        const QPoint local
            = QPointF(packet.fraction.x() * m_view->width(), packet.fraction.y() * m_view->height()).toPoint();
        QMouseEvent event(type, local, Qt::MouseButton(packet.button), Qt::MouseButtons(packet.buttons),
            Qt::KeyboardModifiers(packet.modifiers));
        if (packet.type == RemoteInputPacket::MousePress) {
            m_view->setFocus();
            page->mousePressEvent(&event);
        } else if (packet.type == RemoteInputPacket::MouseRelease) {
            page->mouseReleaseEvent(&event);
        } else {
            page->mouseMoveEvent(&event);
        }
    } else if (RemoteInputPacket::isKeyType(packet.type)) {
        const bool release = packet.type == RemoteInputPacket::KeyRelease;
        if (!release)
            insertLastKeyQueues(packet.key);
        // A release whose press never came is delivered as that press.
        const QEvent::Type built = release && !isInLastKeyQueues(packet.key) ? QEvent::KeyPress : type;
        const quint32 vk = packet.mapFlag == 1 ? windowShareVirtualKey(packet.key) : packet.nativeVirtualKey;
        QKeyEvent event(built, packet.key, Qt::KeyboardModifiers(packet.modifiers), packet.nativeScanCode, vk,
            packet.nativeModifiers, packet.text, false, 1);
        if (release)
            page->keyReleaseEvent(&event);
        else
            page->keyPressEvent(&event);
        if (release)
            m_heldKeys.removeAll(packet.key);
    } else if (packet.type == RemoteInputPacket::Wheel) {
        QWheelEvent event(QPointF(packet.pos), QPointF(packet.pos), packet.pixelDelta, packet.angleDelta, Qt::NoButton,
            Qt::NoModifier, Qt::ScrollEnd, false, Qt::MouseEventNotSynthesized);
        page->wheelEvent(&event);
    } else if (packet.type == RemoteInputPacket::InputMethod) {
        QList<QInputMethodEvent::Attribute> attributes;
        for (const RemoteInputPacket::Attribute &a : packet.attributes)
            attributes.append(
                QInputMethodEvent::Attribute(QInputMethodEvent::AttributeType(a.type), a.start, a.length, a.value));
        QInputMethodEvent event(packet.preedit, attributes);
        event.setCommitString(packet.commit, 0, 0);
        page->inputMethodEvent(&event);
    }
}

void WindowShareEventReceiver::insertLastKeyQueues(int key)
{
    if (!isInLastKeyQueues(key) && m_heldKeys.size() < kMaxHeldKeys)
        m_heldKeys.append(key);
}

bool WindowShareEventReceiver::isInLastKeyQueues(int key) const
{
    return m_heldKeys.contains(key);
}
