/*
 * Registers demos of the voice-assistant widgets, laid out on dark areas of fixed size so that
 * their light shapes stand out. Factories drive the widgets through their public calls with
 * made-up speech and status values, in place of a real assistant. Where a widget must already be
 * on screen before it accepts text, the calls are put off to the event loop with a zero-delay
 * timer. Pop-up windows that should not be shown are drawn into labels instead.
 */
#include "GalleryRegistry.h"

#include "assistant/AIBallSetWidget.h"
#include "assistant/BallLikeWidget.h"
#include "assistant/FeedBackWidget.h"
#include "assistant/MoxiToolTip.h"
#include "assistant/VirtualAiFeedBackWidget.h"
#include "assistant/VoiceDescWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The fixed size matters to callers that place children by hand, since no layout would grow the
// area to hold them.
QWidget *darkStage(QWidget *stage, const QSize &size)
{
    auto *area = new QWidget(stage);
    area->setFixedSize(size);
    area->setStyleSheet(QStringLiteral("background:#27313d;"));
    return area;
}

} // namespace

KIV_GALLERY_DEMO("assistant", "VoiceDescWidget", [](QWidget *stage) -> QWidget * {
    auto *area = darkStage(stage, QSize(420, 280));
    auto *layout = new QVBoxLayout(area);
    auto *listening = new VoiceDescWidget(1.0, area);
    auto *speaking = new VoiceDescWidget(1.0, area);
    layout->addWidget(listening);
    layout->addWidget(speaking);
    listening->moxiAwakeStateChanged(true);
    // Text reaches a shown panel only; a show starts from the tip.
    QTimer::singleShot(0, speaking, [speaking] {
        // Runs once control is back in the event loop, after the factory has returned. The
        // finished sentence goes first, then two stages of the next one, the second repeating and
        // extending the first as a recogniser would. With the panel as the timer's context, the
        // call is dropped if the panel is destroyed before it fires.
        speaking->flushFinalText(QStringLiteral("Open the timer. "));
        speaking->speakingText(QStringLiteral("Start the dice"));
        speaking->speakingText(QStringLiteral("Start the dice and roll it twice"));
    });
    return area;
});

KIV_GALLERY_DEMO("assistant", "MoxiToolTip", [](QWidget *stage) -> QWidget * {
    auto *area = darkStage(stage, QSize(320, 200));
    auto *above = new MoxiToolTip(1.0, true, area);
    above->setGeometry(20, 20, 200, 70);
    auto *below = new MoxiToolTip(1.0, false, area);
    below->setGeometry(100, 110, 200, 70);
    for (MoxiToolTip *tip : { above, below }) {
        auto *text = new QLabel(QStringLiteral("Say \"timer\""), tip);
        text->setStyleSheet(QStringLiteral("background:transparent;color:#393939;"));
        // The text sits 12 pixels lower in the second tip, at y 30 instead of 18, because the two
        // are built with opposite direction flags.
        text->setGeometry(24, tip == above ? 18 : 30, 160, 24);
    }
    return area;
});

KIV_GALLERY_DEMO("assistant", "BallLikeWidget", [](QWidget *stage) -> QWidget * {
    auto *area = darkStage(stage, QSize(640, 170));
    auto *layout = new QHBoxLayout(area);
    // The initialisers below are positional, so reordering these fields would silently swap valid
    // and open. The last two entries share a status and differ in open alone.
    const struct {
        AIStatus status;
        bool valid;
        bool open;
    } balls[] = { { AIStatus::Idle, true, true }, { AIStatus::Listening, true, true }, { AIStatus::Pickup, true, true },
        { AIStatus::Pickup, true, false } };
    for (const auto &b : balls) {
        auto *ball = new BallLikeWidget(1.0, area);
        ball->setStatus(b.status);
        ball->micStateChanged(b.valid, b.open);
        layout->addWidget(ball);
    }
    return area;
});

KIV_GALLERY_DEMO("assistant", "FeedBackWidget", [](QWidget *stage) -> QWidget * {
    auto *area = darkStage(stage, QSize(500, 330));
    auto *layout = new QVBoxLayout(area);
    auto *still = new FeedBackWidget(1.0, area);
    still->setFeedbackTip(QStringLiteral("The timer is running"));
    auto *scrolling = new FeedBackWidget(1.0, area);
    scrolling->setFeedbackTip(QStringLiteral("Board saved to your files"));
    layout->addWidget(still);
    layout->addWidget(scrolling);
    return area;
});

KIV_GALLERY_DEMO("assistant", "AIBallSetWidget", [](QWidget *stage) -> QWidget * {
    // Shown as pictures: the offscreen platform warns about stacking a shown tool window.
    auto *area = darkStage(stage, QSize(520, 300));
    auto *layout = new QHBoxLayout(area);
    // Both pop-ups live on the stack without a parent. That works because grab() copies their look
    // into pixmaps owned by the labels before the function returns and destroys them.
    AIBallSetWidget above(1.0, true, true);
    above.setMoxiBallSetInfo(true, false);
    AIBallSetWidget below(1.0, false, false);
    below.setMoxiBallSetInfo(false, true);
    for (AIBallSetWidget *pop : { &above, &below }) {
        auto *picture = new QLabel(area);
        picture->setPixmap(pop->grab());
        layout->addWidget(picture);
    }
    return area;
});

KIV_GALLERY_DEMO("assistant", "VirtualAiFeedBackWidget", [](QWidget *stage) -> QWidget * {
    auto *room = darkStage(stage, QSize(760, 420));
    auto *assistant = new VirtualAiFeedBackWidget(1.0, room);
    // The scope is exactly as wide as the assistant and as tall as the room, which leaves slack
    // for vertical movement but none sideways. The base position shares its left edge, x 280.
    assistant->setMoveScope(QRect(280, 0, assistant->width(), room->height()));
    assistant->setBasePos(QPoint(280, 120));
    // The flags travel by reference: only a direct connection can fill them.
    QObject::connect(
        assistant, &VirtualAiFeedBackWidget::signalGetMoxiBallSetInfo, room,
        [](bool &text, bool &sound) {
            text = true;
            sound = true;
            return true;
        },
        Qt::DirectConnection);
    // Waking comes after the connection above, so a request for the flags raised while waking
    // already finds its answer.
    assistant->moxiAwakeStateChanged(true);
    auto *speak = new QPushButton(QStringLiteral("Say something"), room);
    speak->move(12, 12);
    QObject::connect(speak, &QPushButton::clicked, assistant,
        [assistant] { assistant->receiveVoiceText(QStringLiteral("Open the timer for five minutes"), true); });
    auto *tip = new QPushButton(QStringLiteral("Feedback tip"), room);
    tip->move(12, 48);
    QObject::connect(tip, &QPushButton::clicked, assistant,
        [assistant] { assistant->setFeedbackTip(QStringLiteral("The timer is running")); });
    QTimer::singleShot(0, assistant, [assistant] {
        // These pass false where the button above passes true; the second text revises the first,
        // as interim recognition results do.
        assistant->receiveVoiceText(QStringLiteral("Open the timer"), false);
        assistant->receiveVoiceText(QStringLiteral("Open a timer for five"), false);
    });
    return room;
});
