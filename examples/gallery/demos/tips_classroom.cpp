/*
 * Builds one demo for each of several classroom pop-ups, buttons and overlays, each in its own
 * lambda that returns the widget to be put on the stage. Two ways of showing a pop-up are used:
 * one is rendered off screen and only its picture is returned, others are embedded as children of
 * a plain area. The demos are independent of each other, except that those using a singleton leave
 * their settings in it.
 */
#include "GalleryRegistry.h"

#include "CoreEngine.h"

#include "tips/classroom/AnimatedWaterMark.h"
#include "tips/classroom/ArrowWidget.h"
#include "tips/classroom/DateSelector.h"
#include "tips/classroom/DragFrame.h"
#include "tips/classroom/KivToolButtonInRoom.h"
#include "tips/classroom/PainterSelectToolWidget.h"
#include "tips/classroom/painterClearPopWidght.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Makes a sample board picture: a diagonal gradient with one bent white stroke, whose two lines
// meet at (140, 60). The two colours let the caller tell thumbnails apart.
QPixmap boardThumbnail(const QColor &from, const QColor &to)
{
    QPixmap pixmap(320, 180);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 320, 180);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    // A new QPixmap has undefined content, so the gradient has to cover all of it.
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(40, 120, 140, 60);
    painter.drawLine(140, 60, 260, 130);
    return pixmap;
}

// Pop-ups are shown as their picture: the offscreen platform warns about the
// raise() every shown pop-up gets.
QWidget *pictureOf(QWidget &popup, QWidget *stage)
{
    auto *picture = new QLabel(stage);
    picture->setStyleSheet(QStringLiteral("background:#5a6b7c;"));
    // grab() renders the widget without showing it. The label keeps the pixmap and no link to the
    // pop-up, which may therefore be destroyed afterwards.
    picture->setPixmap(popup.grab());
    return picture;
}

} // namespace

KIV_GALLERY_DEMO("tips", "painterClearPopWidght", [](QWidget *stage) -> QWidget * {
    // Lives on the stack and is gone when the lambda returns; only the label with its picture
    // remains. Everything to be seen must therefore be added before pictureOf() is called.
    painterClearPopWidght popup(false);
    popup.setSubtitle(QStringLiteral("Choose the writing to remove from the board."));
    popup.addContend(boardThumbnail(QColor(0x2f, 0x6f, 0xd0), QColor(0x18, 0x30, 0x60)), QStringLiteral("My writing"),
        QStringLiteral("mine"));
    popup.addContend(boardThumbnail(QColor(0x3a, 0x9a, 0x5a), QColor(0x10, 0x40, 0x20)),
        QStringLiteral("Writing of the students on this page of the lesson"), QStringLiteral("others"));
    return pictureOf(popup, stage);
});

KIV_GALLERY_DEMO("tips", "PainterSelectToolWidget", [](QWidget *stage) -> QWidget * {
    // Embedded in a dark tool-bar strip, as the classroom window shows it.
    auto *strip = new QWidget(stage);
    strip->setFixedSize(240, 120);
    // A sheet without a selector applies to the children as well, so the pop-up inside inherits
    // the dark background unless it sets its own.
    strip->setStyleSheet(QStringLiteral("background:#2b2b2b;"));
    auto *popup = new PainterSelectToolWidget(false, strip);
    popup->move(20, 20);
    popup->nextWritePadSelect();
    return strip;
});

KIV_GALLERY_DEMO("tips", "DragFrame", [](QWidget *stage) -> QWidget * {
    auto *target = new QLabel(QStringLiteral("Chat messages"), stage);
    target->setFixedSize(400, 240);
    target->setAlignment(Qt::AlignCenter);
    target->setStyleSheet(QStringLiteral("background:white;"));
    // The frame is one shared instance and not a widget made for this demo; the target passed here
    // tells it which widget to cover.
    DragFrame::getInstance()->showDragFrame(true, QStringLiteral("Drop the files here to send them"), target);
    return target;
});

KIV_GALLERY_DEMO("tips", "ArrowWidget", [](QWidget *stage) -> QWidget * {
    // Embedded as a child of the demo area: as a pop-up window it would make
    // the offscreen platform warn about raising and grabbing.
    auto *area = new QWidget(stage);
    area->setFixedSize(320, 200);
    area->setStyleSheet(QStringLiteral("background:#d8dde3;"));
    auto *anchor = new QPushButton(QStringLiteral("More"), area);
    anchor->setGeometry(120, 10, 80, 28);
    auto *menu = new ArrowWidget(area);
    // Replaces the pop-up window type, so the menu becomes an ordinary child of area. Changing the
    // flags hides a widget, so this has to come before popup().
    menu->setWindowFlags(Qt::Widget);
    menu->setStyleSheet(QStringLiteral("QMenu{background:transparent;border:none;padding:14px 6px 7px 6px;}"
                                       "QMenu::item{color:white;padding:6px 20px;}"));
    menu->addAction(QStringLiteral("Rename"));
    menu->addAction(QStringLiteral("Move to folder"));
    menu->addAction(QStringLiteral("Delete"));
    menu->bindToWidget(anchor);
    menu->popup(4, 4);
    // Moved after popup(), when the menu has its final width, and in place of the position given
    // there. Both widgets are children of area, so the anchor's geometry can be used directly: its
    // centre is x 159 and its bottom y 37, so a menu 140 wide would land at (89, 41).
    menu->move(anchor->geometry().center().x() - menu->width() / 2, anchor->geometry().bottom() + 4);
    return area;
});

KIV_GALLERY_DEMO("tips", "AnimatedWaterMark", [](QWidget *stage) -> QWidget * {
    // Set before the watermark is built, because the watermark is handed only the label and has to
    // get the user from elsewhere.
    KivEngine::CoreEngine::instance()->setCurrentUser(QStringLiteral("Ada Lovelace"), QStringLiteral("ada@school"));
    auto *video = new QLabel(QStringLiteral("Shared screen"), stage);
    video->setFixedSize(480, 270);
    video->setAlignment(Qt::AlignCenter);
    video->setStyleSheet(QStringLiteral("background:#3d5a80;color:#e0fbfc;font-size:20px;"));
    // No pointer is kept, as nothing here needs to call it again.
    new AnimatedWaterMark(video);
    return video;
});

KIV_GALLERY_DEMO("tips", "KivToolButtonInRoom", [](QWidget *stage) -> QWidget * {
    auto *bar = new QWidget(stage);
    bar->setStyleSheet(QStringLiteral("background:#1f1f1f;"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    // One row for each button, so the loop below holds all the set-up and a new variant needs only
    // a row. The rows cover the three text styles, a checked button and a red tip.
    const struct {
        const char *text;
        Qt::ToolButtonStyle style;
        bool checked;
        bool redTip;
    } buttons[] = { { "Pen", Qt::ToolButtonTextUnderIcon, true, false },
        { "Select", Qt::ToolButtonTextUnderIcon, false, false },
        { "Members", Qt::ToolButtonTextBesideIcon, false, true },
        { "More\ntools", Qt::ToolButtonTextOnly, false, false } };
    for (const auto &b : buttons) {
        auto *button = new KivToolButtonInRoom(bar);
        button->setToolButtonStyle(b.style);
        button->setContentsMargins(6, 4, 18, 4);
        // The text is decoded as Latin-1, so the table must not hold characters outside that set.
        // The line break in the last row gives a two-line caption.
        button->setShowText(QString::fromLatin1(b.text), 12);
        button->setImageSize(QSize(20, 20));
        button->setPaddingImageFont(4);
        button->setImages(
            QStringLiteral(":/images/selectTool/frame.svg"), QStringLiteral(":/images/selectTool/frame_hover.svg"));
        // Must come before setChecked(), which Qt ignores on a button that is not checkable.
        button->setCheckable(true);
        button->setChecked(b.checked);
        button->setRedTip(b.redTip);
        // The size is adjusted after the text, image size, padding and margins are set, so that it
        // can take them all into account.
        button->adjustWidth();
        button->adjustHeight();
        layout->addWidget(button);
    }
    return bar;
});

KIV_GALLERY_DEMO("tips", "DateSelector", [](QWidget *stage) -> QWidget * {
    auto *selector = new DateSelector(stage);
    selector->setSingleSelectorSize(QSize(70, 36));
    // A leap day, valid because 2024 is a leap year; the same day in 2023 would make an invalid
    // QDate.
    selector->setCurrentDate(QDate(2024, 2, 29));
    return selector;
});
