#include "GalleryRegistry.h"

#include "assistant/MoxiToolTip.h"
#include "assistant/VoiceDescWidget.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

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
        speaking->flushFinalText(QStringLiteral("Open the timer. "));
        speaking->speakingText(QStringLiteral("Start the dice"));
        speaking->speakingText(QStringLiteral("Start a dice, and roll <it> twice"));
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
        auto *text = new QLabel(QStringLiteral("Say \"open the timer\""), tip);
        text->setStyleSheet(QStringLiteral("background:transparent;color:#393939;"));
        text->setGeometry(24, tip == above ? 18 : 30, 160, 24);
    }
    return area;
});
