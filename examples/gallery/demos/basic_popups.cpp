/*
 * Registers demos for bubbles, dialogs, title bars, masks, toasts and resize helpers. Most of them
 * place the live widget on the stage. The point handle popup, the dialog and the toast are
 * windows, so those demos build them on the stack, grab their picture and return a label that
 * holds it. Such a picture is fixed at the moment of the grab, so text, size and state must be set
 * before it.
 */
#include "GalleryRegistry.h"

#include "basic/popups/ArrowBubbleTextButtonWidget.h"
#include "basic/popups/ArrowBubbleTextWidget.h"
#include "basic/popups/ArrowBubbleWidgetBase.h"
#include "basic/popups/BorderWidget.h"
#include "basic/popups/KivDialog.h"
#include "basic/popups/KivPointHandleItemWidget.h"
#include "basic/popups/KivPointHandleWidget.h"
#include "basic/popups/KivTitleWidget.h"
#include "basic/popups/LoadingToast.h"
#include "basic/popups/MaskWrapperWidget.h"
#include "basic/popups/ResizeHandler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

namespace {

// The label's own sheet wins over sheets inherited from its ancestors, so its background stays
// transparent even inside an area that colours every QWidget. A null parent is allowed; the label
// is then a separate window.
QLabel *sampleCenter(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: transparent; color: #232323;"));
    return label;
}

} // namespace

KIV_GALLERY_DEMO("basic", "KivPointHandleWidget", [](QWidget *stage) -> QWidget * {
    // Shown as its picture: the offscreen platform warns about the raise()
    // Qt gives every tool window it shows. The centre widget is a window of
    // its own, so it is drawn over the bubble's backing widget by hand.
    KivPointHandleWidget popup;
    popup.setCurrentAlignment(Qt::AlignRight);
    popup.setCutHeadYPos(30);
    QLabel *center = sampleCenter(QStringLiteral("Hand raised"), nullptr);
    popup.setCenterWidget(center);
    popup.setCenterWidgetSize(240, 80);
    // The popup is never shown here, so its layout is run by hand. The grab and the mapTo call
    // below both rely on settled positions.
    popup.layout()->activate();
    QPixmap picture = popup.grab();
    {
        // The inner block ends the painter before the finished picture is handed to the label.
        QPainter painter(&picture);
        // mapTo turns the backing widget's top left corner into popup coordinates, which are also
        // the pixel positions in the grabbed picture. It requires the popup to be an ancestor of
        // the backing widget.
        const QPoint at = popup.bubble()->backingWidget()->mapTo(&popup, QPoint(0, 0));
        painter.drawPixmap(at, center->grab());
    }
    // The popup is destroyed when the lambda returns, while the label keeps the pixmap. The
    // label's background shows through where the picture is transparent.
    auto *shown = new QLabel(stage);
    shown->setStyleSheet(QStringLiteral("background: #e9edf2;"));
    shown->setPixmap(picture);
    return shown;
});

KIV_GALLERY_DEMO("basic", "KivPointHandleItemWidget", [](QWidget *stage) -> QWidget * {
    auto *area = new QWidget(stage);
    area->setFixedSize(320, 160);
    area->setAttribute(Qt::WA_StyledBackground);
    // The bare QWidget selector reaches the children of the area too, not just the area itself.
    area->setStyleSheet(QStringLiteral("QWidget { background: #e9edf2; }"));
    auto *bubble = new KivPointHandleItemWidget(area, false);
    bubble->setCurrentAlignment(Qt::AlignBottom);
    bubble->setHasArrow(true, Qt::white);
    bubble->setCenterWidget(sampleCenter(QStringLiteral("Microphone is muted"), area));
    bubble->setCenterWidgetSize(220, 60);
    bubble->move(50, 40);
    return area;
});

KIV_GALLERY_DEMO("basic", "ArrowBubbleWidgetBase", [](QWidget *stage) -> QWidget * {
    // Of the two numbers after the arrow side, the left and right arrow demos fill the second (0,
    // 30 here) and the top and bottom ones fill the first, which places the arrow along its edge.
    auto *bubble = new ArrowBubbleWidgetBase(stage, 20, 10, 160, 60, 8, QColor(0x2f, 0x80, 0xed),
        ArrowBubbleWidgetBase::LeftArrow, 0, 30, true, 2, 10, QColor(0, 0, 0, 60));
    bubble->setComposedFixedSize();
    return bubble;
});

KIV_GALLERY_DEMO("basic", "ArrowBubbleTextWidget", [](QWidget *stage) -> QWidget * {
    auto *bubble = new ArrowBubbleTextWidget(stage, 20, 10, 240, 50, 10, Qt::white, ArrowBubbleWidgetBase::TopArrow, 40,
        0, true, 2, 10, QColor(0, 0, 0, 60));
    // The margin on the arrow's side is the larger one: 22 at the top against 12 at the bottom, a
    // difference of 10 that equals the third constructor argument. The tips demo does the same at
    // the bottom with 18 - 10 = 8.
    bubble->setRootLayoutContentMargins(24, 22, 24, 12);
    bubble->setText(QStringLiteral("The lesson starts in five minutes. Check your microphone and camera now."));
    bubble->setComposedFixedWidth();
    // The text has 240 less the left and right margins of 24 each, which is 192 pixels. The height
    // depends on how the text wraps at that width, so this follows setText and must change
    // together with the margins.
    bubble->adjustHeightByTxtLabelContent(240 - 48);
    return bubble;
});

KIV_GALLERY_DEMO("basic", "ArrowBubbleTextTipsWidget", [](QWidget *stage) -> QWidget * {
    // 110 is half of the 220 width, which puts the arrow at the middle of the bottom edge.
    auto *bubble = new ArrowBubbleTextTipsWidget(
        stage, 16, 8, 220, 40, 6, QColor(0x33, 0x33, 0x3d), ArrowBubbleWidgetBase::BottomArrow, 110, 0);
    bubble->setRootLayoutContentMargins(12, 10, 12, 18);
    bubble->setTextColor(Qt::white);
    bubble->setText(QStringLiteral("Drag the corner to resize the board."));
    bubble->setComposedFixedWidth();
    // 220 less two side margins of 12 leaves 196 pixels for the text.
    bubble->adjustHeightByTxtLabelContent(220 - 24);
    return bubble;
});

KIV_GALLERY_DEMO("basic", "ArrowBubbleTextButtonWidget", [](QWidget *stage) -> QWidget * {
    auto *bubble = new ArrowBubbleTextButtonWidget(stage, 20, 10, 260, 50, 10, Qt::white,
        ArrowBubbleWidgetBase::RightArrow, 0, 40, true, 2, 10, QColor(0, 0, 0, 60));
    // The arrow is on the right, so the right margin is 34, which is 10 more than the left one.
    bubble->setRootLayoutContentMargins(24, 20, 34, 16);
    bubble->setText(QStringLiteral("New: share a single window instead of the whole screen."));
    bubble->setBottomBtnText(QStringLiteral("Got it"));
    bubble->getBottomDefaultBtn()->setStyleSheet(
        QStringLiteral("QPushButton { background: #2f80ed; color: white; border: none; border-radius: 4px;"
                       " padding: 4px 14px; }"));
    bubble->setComposedFixedWidth();
    // The height is fixed by hand, because the text and the button below it share the space.
    bubble->setFixedHeight(150);
    return bubble;
});

KIV_GALLERY_DEMO("basic", "ResizeHandler", [](QWidget *stage) -> QWidget * {
    // A board panel that can be resized at its edges and by the corner grip.
    auto *room = new QWidget(stage);
    room->setFixedSize(520, 320);
    room->setAttribute(Qt::WA_StyledBackground);
    room->setStyleSheet(QStringLiteral("QWidget { background: #3a4656; }"));
    auto *board = new QLabel(QStringLiteral("Whiteboard"), room);
    board->setAlignment(Qt::AlignCenter);
    board->setStyleSheet(QStringLiteral("QLabel { background: white; color: #232323; }"));
    // The right edge is at 400 and the bottom edge at 250, so inside the 520 by 320 room the board
    // can still grow by 120 to the right and 70 downwards.
    board->setGeometry(40, 30, 360, 220);
    board->setMinimumSize(160, 100);
    auto *handler = new ResizeHandler(board);
    handler->setTargetWidget(board, QMargins(4, 4, 4, 4), 0, true);
    // The rectangle is in the room's coordinates, the same ones the board's geometry uses as its
    // child. It is copied here, after the room got its fixed size, and would not follow a later
    // change.
    handler->setAllowedRect(room->rect());
    return room;
});

KIV_GALLERY_DEMO("basic", "BorderWidget", [](QWidget *stage) -> QWidget * {
    auto *target = new QWidget(stage);
    target->setFixedSize(120, 80);
    target->setAttribute(Qt::WA_StyledBackground);
    target->setStyleSheet(QStringLiteral("QWidget { background: #ffffff; }"));
    auto *grip = new BorderWidget(BorderWidget::Bottom | BorderWidget::Right, target);
    grip->setWebMove();
    // The grip ends at 114, 74 inside the 120 by 80 target, 6 pixels short of the right and bottom
    // edges.
    grip->setGeometry(100, 60, 14, 14);
    return target;
});

KIV_GALLERY_DEMO("basic", "KivDialog", [](QWidget *stage) -> QWidget * {
    // Shown as its picture: a fixed-size window makes the offscreen platform warn.
    auto *content = new QLabel(QStringLiteral("Camera preview"));
    content->setAlignment(Qt::AlignCenter);
    content->setStyleSheet(QStringLiteral("QLabel { color: #d0d0d0; background: #262626; }"));
    // The content gets its size before the dialog is built around it, so 360 by 200 is already
    // there to be read.
    content->resize(360, 200);
    KivDialog dialog(content, QStringLiteral("Devices"), true, true);
    dialog.setTitleStyle(false);
    // The dialog is not shown either, so its layout has to be run before the grab.
    dialog.layout()->activate();
    auto *picture = new QLabel(stage);
    picture->setPixmap(dialog.grab());
    return picture;
});

KIV_GALLERY_DEMO("basic", "KivTitleWidget", [](QWidget *stage) -> QWidget * {
    auto *panel = new QWidget(stage);
    panel->setFixedSize(360, 60);
    panel->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps this background on the panel and off the title bar inside it. It must
    // match the object name set below.
    panel->setStyleSheet(QStringLiteral("QWidget#panel { background: #2f2f2f; }"));
    panel->setObjectName(QStringLiteral("panel"));
    auto *bar = new KivTitleWidget(panel);
    bar->setTitleText(QStringLiteral("Shared screen"));
    bar->setTitleStyle(false);
    bar->setMinimizeButtonVisible(true);
    bar->setGeometry(0, 0, 360, 24);
    return panel;
});

KIV_GALLERY_DEMO("basic", "MaskWrapperWidget", [](QWidget *stage) -> QWidget * {
    // The classroom area the mask covers, with a panel on the mask.
    auto *room = new QLabel(QStringLiteral("Lesson in progress"), stage);
    room->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    room->setFixedSize(480, 280);
    room->setStyleSheet(QStringLiteral("QLabel { background: #f4f6f8; color: #333333; padding: 12px; }"));
    auto *mask = new MaskWrapperWidget(room);
    // The mask is a child of the room, so the room's own rectangle, starting at 0, 0, covers it
    // completely. The geometry is set once, which is enough while the room has a fixed size.
    mask->setGeometry(room->rect());
    auto *panel = new QLabel(QStringLiteral("Lesson paused"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFixedSize(260, 100);
    panel->setStyleSheet(QStringLiteral("QLabel { background: white; color: #232323; border-radius: 8px; }"));
    // Adding the panel to the layout also gives it a parent, which then deletes it. The centre
    // alignment keeps it in the middle of the mask.
    mask->getMainLayout()->addWidget(panel, 0, Qt::AlignCenter);
    return room;
});

KIV_GALLERY_DEMO("basic", "LoadingToast", [](QWidget *stage) -> QWidget * {
    // Shown as its picture, with the text it is built with: the toast has its
    // native window from the start, and every size change of it makes the
    // offscreen platform warn.
    LoadingToast toast;
    toast.setToastText(QStringLiteral("Uploading slides"));
    toast.setSuccessOrLoading(true, true);
    toast.setProgress(0.6f);
    auto *picture = new QLabel(stage);
    // The grab copies the toast as it is now; the toast itself ends with this lambda.
    picture->setPixmap(toast.grab());
    return picture;
});
