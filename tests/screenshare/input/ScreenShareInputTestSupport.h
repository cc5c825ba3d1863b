#pragma once

#include "screenshare/input/ScreenShareEventReceiver.h"
#include "screenshare/input/ScreenShareEventSender.h"
#include "screenshare/input/ScreenShareInput.h"

#include "../ScreenShareTestSupport.h"

#include "LoopbackClassroom.h"

#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QWheelEvent>
#include <QWidget>

#include <memory>

inline QMouseEvent mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    return QMouseEvent(
        type, pos, pos, button, button == Qt::NoButton ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
}

inline QWheelEvent wheel(QPoint pos, QPoint angle)
{
    return QWheelEvent(pos, pos, QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
}

struct Injected {
    QString what;
    QPoint pos;
    quint32 value = 0;
    bool operator==(const Injected &o) const { return what == o.what && pos == o.pos && value == o.value; }
};

inline char *toString(const Injected &i)
{
    return qstrdup(
        QString("%1 (%2, %3) 0x%4").arg(i.what).arg(i.pos.x()).arg(i.pos.y()).arg(i.value, 0, 16).toUtf8().constData());
}

// Installs itself for its lifetime and records every injected input.
class RecordingInjector : public ScreenShareInputInjector
{
public:
    RecordingInjector() { install(this); }
    ~RecordingInjector() override { install(nullptr); }
    void injectMouse(const QPoint &native, const QPoint &normalized, quint32 flags) override
    {
        log.append({ "mouse", native, flags });
        lastNormalized = normalized;
    }
    void injectKey(int, const ScreenShareVirtualKey &key, bool release) override
    {
        log.append({ release ? "keyup" : "keydown", QPoint(), key.vk });
    }
    void injectWheel(const QPoint &native, bool horizontal, int amount) override
    {
        log.append({ horizontal ? "hwheel" : "wheel", native, quint32(amount) });
    }
    QVector<Injected> log;
    QPoint lastNormalized;
};

// A viewer's sender and a sharer's receiver on the target widget, joined to
// one loopback classroom, with time driven by hand.
struct ScreenShareInputPair {
    static constexpr quint64 kViewer = 7;
    static constexpr quint64 kSharer = 9;
    static constexpr uint kScreen = 3;

    explicit ScreenShareInputPair(QWidget *target) : target(target)
    {
        room.makeCurrent();
        room.setJoiningUser(kViewer);
        sender = std::make_unique<ScreenShareEventSender>(nullptr, kScreen, kSharer);
        room.setJoiningUser(kSharer);
        receiver = new ScreenShareEventReceiver(target, kScreen);
        receiver->setSourceUid(kViewer);
        LoopbackClassroom::clearCurrent();
    }
    ~ScreenShareInputPair() { delete receiver; }
    void send(QEvent *e) { sender->SendEvent(target, e); }
    void deliver() { room.flush(); }

    QWidget *target;
    ScreenShareTest::ManualClock clock;
    LoopbackClassroom room { 1 };
    std::unique_ptr<ScreenShareEventSender> sender;
    ScreenShareEventReceiver *receiver = nullptr;
};
