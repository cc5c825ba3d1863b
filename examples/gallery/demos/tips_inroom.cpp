/*
 * Shows tips, hints and small controls of the classroom window, each with sample text and a fixed
 * place to sit in. Each lambda builds its widgets under the stage, sets them up and returns the
 * outermost one, so the whole demo goes when that widget is deleted. Most need only setters; the
 * tool tip also needs an event, which is sent to its button by hand.
 */
#include "GalleryRegistry.h"

#include "tips/inroom/BallonTipWidget.h"
#include "tips/inroom/CheckBoxRightIcon.h"
#include "tips/inroom/ErrorWidget.h"
#include "tips/inroom/KivBubbleTipContentWidget.h"
#include "tips/inroom/SWTipWidget.h"
#include "tips/inroom/ToolTipInRoom.h"
#include "tips/inroom/VolumeSliderWidget.h"

#include <QApplication>
#include <QHoverEvent>
#include <QPushButton>
#include <QVBoxLayout>

KIV_GALLERY_DEMO("tips", "ToolTipInRoom", [](QWidget *stage) -> QWidget * {
    // A strip of the classroom tool bar with the tip of its pen button showing.
    auto *bar = new QWidget(stage);
    bar->setFixedSize(320, 80);
    bar->setStyleSheet(QStringLiteral("background: #2B2C30;"));
    auto *pen = new QPushButton(QStringLiteral("Pen"), bar);
    pen->setGeometry(240, 26, 60, 28);
    auto *tip = new ToolTipInRoom(pen, bar);
    tip->setText(QStringLiteral("Pen (P)"));
    // Plays the mouse entering the button: the new position lies inside its 60 by 28 area, the old
    // one outside. The text is set beforehand, so the tip has it when the event comes.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
    // sendEvent() delivers at once and does not take ownership, so an event on the stack is fine
    // here. postEvent() would need one from the heap.
    QApplication::sendEvent(pen, &enter);
    return bar;
});

KIV_GALLERY_DEMO("tips", "SWTipWidget", [](QWidget *stage) -> QWidget * {
    auto *area = new QWidget(stage);
    area->setFixedSize(580, 100);
    area->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    auto *bar = new SWTipWidget(area);
    // The sample is a full sentence, so the bar is seen with a text of realistic length.
    bar->updateWarningText(QStringLiteral("Do not share account numbers or passwords in the chat."));
    bar->updateWidgetSize(559);
    bar->move(10, 10);
    return area;
});

KIV_GALLERY_DEMO("tips", "ErrorWidget", [](QWidget *stage) -> QWidget * {
    auto *panel = new ErrorWidget(stage);
    // A list area's size, wide enough for the hint on one line.
    panel->setFixedSize(360, 228);
    panel->setTheme(ErrorWidget::IM);
    panel->setErrorHintWithReload(QStringLiteral("The course list could not be loaded."));
    return panel;
});

KIV_GALLERY_DEMO("tips", "VolumeSliderWidget", [](QWidget *stage) -> QWidget * {
    auto *slider = new VolumeSliderWidget(stage);
    slider->setFixedSize(244, 44);
    slider->setCurrentValue(65);
    return slider;
});

KIV_GALLERY_DEMO("tips", "CheckBoxRightIcon", [](QWidget *stage) -> QWidget * {
    // Two rows of the classroom settings panel.
    auto *panel = new QWidget(stage);
    // Only the width is fixed; the height follows from the layout and grows with the rows. The
    // side margins of 16 leave 248 px for each row.
    panel->setFixedWidth(280);
    panel->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    auto *mute = new CheckBoxRightIcon(QStringLiteral("Mute students on entry"), panel);
    mute->setChecked(true);
    layout->addWidget(mute);
    // Left in its initial state, next to the row that was checked explicitly, so that the two can
    // be compared.
    layout->addWidget(new CheckBoxRightIcon(QStringLiteral("Allow students to unmute"), panel));
    return panel;
});

KIV_GALLERY_DEMO("tips", "BallonTipWidget", [](QWidget *stage) -> QWidget * {
    // The balloon over a page, pointing up at the control it explains.
    auto *page = new QWidget(stage);
    page->setFixedSize(320, 200);
    // The selector limits the colour to the page itself. Without it the rule would also reach the
    // balloon and its parts. It matches by object name, so the name set below must stay the same
    // as the one used here.
    page->setStyleSheet(QStringLiteral("QWidget#page{background: #F4F6F8;}"));
    page->setObjectName(QStringLiteral("page"));
    auto *tip = new BallonTipWidget(page);
    tip->setTipText(QStringLiteral("Drag the whiteboard with two fingers to move it."));
    tip->setButtonText(QStringLiteral("OK"));
    // From x 40 on the 320 px page, content of this width leaves 60 px on the right for whatever
    // the balloon adds around it.
    tip->setContentWidgetWidth(220);
    tip->setDirection(BallonTipWidget::Top);
    // Names the same side as setDirection() above; the two calls have to be changed together.
    tip->setArrowPosition(BallonTipWidget::Top, 1, 3);
    tip->move(40, 30);
    return page;
});

KIV_GALLERY_DEMO("tips", "KivBubbleTipContentWidget", [](QWidget *stage) -> QWidget * {
    auto *panel = new KivBubbleTipContentWidget(stage);
    panel->setTipTitle(QStringLiteral("New: class groups"));
    panel->setTipContent(QStringLiteral("Split the class into groups and give each group its own board."));
    panel->setOkButtonText(QStringLiteral("Got it"));
    // The host sizes the bubble from the default panel and the interval.
    panel->setFixedSize(226, 140 + panel->getYInterval());
    return panel;
});
