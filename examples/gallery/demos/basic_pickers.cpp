/*
 * Registers the picker demos: location selectors, a flow layout, flip digits, a zoom slider, a
 * progress ring, a level meter and a card button. Each builds its widget on the stage, puts it
 * into a state worth seeing and returns it. The two location demos first point a shared data
 * manager at the bundled sample file.
 */
#include "GalleryRegistry.h"

#include "LocationDataManager.h"
#include "basic/pickers/CircularBar.h"
#include "basic/pickers/FlipDigit.h"
#include "basic/pickers/KivFlowLayout.h"
#include "basic/pickers/KivImageSliderWidget.h"
#include "basic/pickers/KivLocationSelector.h"
#include "basic/pickers/LevelIndicator.h"
#include "basic/pickers/LocationSelector.h"
#include "basic/pickers/SelectorButton.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The path is set on a process-wide instance. Each location demo calls this before it builds its
// picker, so neither depends on the other having run.
void useDemoLocations()
{
    LocationDataManager::instance()->setDataFilePath(QStringLiteral(":/basic_pickers/location.json"));
}

} // namespace

KIV_GALLERY_DEMO("basic", "LocationSelector", [](QWidget *stage) -> QWidget * {
    useDemoLocations();
    auto *picker = new LocationSelector(stage);
    picker->setSingleSelectorSize(QSize(110, 36));
    picker->setCurrentLocation(QStringLiteral("US;NY;BUF"));
    picker->resize(390, 260);
    return picker;
});

KIV_GALLERY_DEMO("basic", "KivLocationSelector", [](QWidget *stage) -> QWidget * {
    useDemoLocations();
    auto *picker = new KivLocationSelector(stage);
    picker->setFixedSize(420, 36);
    picker->setCurrentLocation(QStringLiteral("CN;ZJ;NB"));
    return picker;
});

KIV_GALLERY_DEMO("basic", "KivFlowLayout", [](QWidget *stage) -> QWidget * {
    auto *tags = new QWidget(stage);
    auto *layout = new KivFlowLayout(tags, 8, 6, 6);
    const QStringList subjects = { QStringLiteral("Mathematics"), QStringLiteral("Physics"),
        QStringLiteral("Chemistry"), QStringLiteral("Biology"), QStringLiteral("History"), QStringLiteral("Geography"),
        QStringLiteral("Music"), QStringLiteral("Art and design"), QStringLiteral("Computer science"),
        QStringLiteral("English literature") };
    for (const QString &subject : subjects)
        layout->addWidget(new QPushButton(subject, tags));
    // The flow layout works out how tall the wrapped rows become at a given width, so this must
    // come after the last button is added. Both 360s have to stay equal, or the height would
    // belong to another wrapping.
    tags->setFixedSize(360, layout->heightForWidth(360));
    return tags;
});

KIV_GALLERY_DEMO("basic", "FlipDigit", [](QWidget *stage) -> QWidget * {
    // A countdown clock face: 04:59, the last digit flipping on.
    auto *clock = new QWidget(stage);
    auto *layout = new QHBoxLayout(clock);
    layout->setSpacing(4);
    for (int digit : { 0, 4, 5, 9 }) {
        auto *face = new FlipDigit(clock);
        face->setFixedSize(40, 60);
        face->setNumber(digit);
        layout->addWidget(face);
    }
    // Item 3 is the fourth face, so the clock goes from 04:59 towards 04:58. The unchecked cast
    // holds because the loop above puts nothing but FlipDigit widgets into the layout.
    static_cast<FlipDigit *>(layout->itemAt(3)->widget())->flipTo(8);
    return clock;
});

KIV_GALLERY_DEMO("basic", "KivImageSliderWidget", [](QWidget *stage) -> QWidget * {
    auto *slider = new KivImageSliderWidget(stage);
    // The range is set before the scale, so 1.5 arrives when the limits are already 0.25 to 4.0.
    slider->setRange(0.25, 4.0);
    slider->setCurrentScale(1.5);
    // Shown inside the stage: the screenshot platform cannot raise a tool window.
    slider->setWindowFlags(Qt::Widget);
    return slider;
});

KIV_GALLERY_DEMO("basic", "CircularBar", [](QWidget *stage) -> QWidget * {
    auto *ring = new CircularBar(stage);
    ring->init(
        200, 200, 8, true, QColor(QStringLiteral("#2EE066")), QColor(QStringLiteral("#3D3D3D")), QPoint(200, 100), 0);
    ring->updateProgress(0.65);
    // 216 is 200 plus twice 8, both values given to init above, so revisit it when those change.
    ring->setFixedSize(216, 216);
    return ring;
});

KIV_GALLERY_DEMO("basic", "LevelIndicator", [](QWidget *stage) -> QWidget * {
    auto *meter = new LevelIndicator(stage);
    meter->setStyleSheet(QStringLiteral("LevelIndicator { background: #282828; }"));
    meter->addLevelColor(0.0, QColor(QStringLiteral("#2EE066")));
    meter->addLevelColor(0.6, QColor(QStringLiteral("#FFC53D")));
    meter->addLevelColor(0.8, QColor(QStringLiteral("#FF4D4F")));
    // 0.7 lies past the 0.6 step and short of the 0.8 one, so the sample sits in the middle band.
    meter->setLevel(0.7);
    meter->setFixedSize(52, 300);
    return meter;
});

KIV_GALLERY_DEMO("basic", "SelectorButton", [](QWidget *stage) -> QWidget * {
    auto *card = new SelectorButton(stage);
    // A QPushButton type selector also matches subclasses, but it does not match plain labels
    // placed inside the card.
    card->setStyleSheet(
        QStringLiteral("QPushButton { background: #2B2B2B; border: 1px solid #3D3D3D; border-radius: 8px; }"
                       "QPushButton:hover { background: #333333; }"));
    card->setContent(QStringLiteral(":/basic_pickers/card_icon.svg"), QStringLiteral("Quick quiz"),
        QStringLiteral("Ask the class one question and see the answers."));
    card->setFixedSize(200, 140);
    return card;
});
