/*
 * Shows helpers that add behaviour or decoration to ordinary widgets. Each sample makes a
 * fixed-size parent, places a target widget inside it with room to spare, and returns the parent,
 * so that moving or resizing the target can be tried within it. The helper objects are attached
 * after the target has its geometry. samplePanel supplies the target for the FramelessHelper and
 * WidgetHelper samples, and shadowPixmap draws the frame image for the shadow container.
 */
#include "GalleryRegistry.h"

#include "frames/helpers/FramelessHelper.h"
#include "frames/helpers/QDragScaleHandler.h"
#include "frames/helpers/ShadowWidgetContainer.h"
#include "frames/helpers/WidgetHelper.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A frameless-looking panel: a dark title strip over a light body.
QWidget *samplePanel(QWidget *parent, const QString &title, const QString &body)
{
    auto *panel = new QWidget(parent);
    // The style sheet addresses the panel by this name, which keeps its background and border off
    // the child labels.
    panel->setObjectName(QStringLiteral("samplePanel"));
    // Makes Qt draw the style sheet's background and border for a plain QWidget.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#samplePanel { background: #f4f6f8; border: 1px solid #9aa5b1; }"
                                        "QLabel#title { background: #2f3b48; color: white; padding-left: 8px; }"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *titleLabel = new QLabel(title, panel);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setFixedHeight(30);
    // The helper watches the panel itself; the title lets its presses through.
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(titleLabel);
    auto *bodyLabel = new QLabel(body, panel);
    bodyLabel->setAlignment(Qt::AlignCenter);
    bodyLabel->setWordWrap(true);
    layout->addWidget(bodyLabel, 1);
    return panel;
}

// A soft grey shadow frame: dark towards the middle, clear at the rim.
QPixmap shadowPixmap()
{
    QPixmap pixmap(60, 60);
    // A new QPixmap has undefined content, so it must be cleared before translucent layers are
    // blended onto it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The squares are nested and blended, so alpha adds up towards the middle. The outermost pixel
    // ring gets alpha 3 alone; the ring two pixels in gets 3, 4 and 5, about 12 together. The last
    // square, at i = 11, is 38 pixels wide.
    for (int i = 0; i < 12; ++i)
        painter.fillRect(QRect(i, i, 60 - 2 * i, 60 - 2 * i), QColor(0, 0, 0, 3 + i));
    // Source mode replaces pixels instead of blending. In the default mode a transparent fill
    // would change nothing, and the middle would stay dark.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The hole starts at 12, one pixel inside the last square, and is 60 - 2 * 12 = 36 wide, so
    // each of the twelve rings keeps one visible pixel.
    painter.fillRect(QRect(12, 12, 36, 36), Qt::transparent);
    return pixmap;
}

} // namespace

KIV_GALLERY_DEMO("frames", "FramelessHelper", [](QWidget *stage) -> QWidget * {
    auto *area = new QWidget(stage);
    area->setFixedSize(480, 320);
    area->setStyleSheet(QStringLiteral("background: #c9d3dd;"));
    QWidget *panel = samplePanel(area, QStringLiteral("Lesson settings"),
        QStringLiteral("Resize by any edge; the pointer shows the band under it."));
    // Leaves 60 pixels free at the left and right and 50 at the top and bottom (60 + 360 = 420 of
    // 480, 50 + 220 = 270 of 320), so each edge can be pulled outwards.
    panel->setGeometry(60, 50, 360, 220);
    panel->setMinimumSize(200, 120);
    auto *helper = new FramelessHelper(panel);
    helper->activateOn(panel);
    return area;
});

KIV_GALLERY_DEMO("frames", "QDragScaleHandler", [](QWidget *stage) -> QWidget * {
    // A camera picture placed on the board: dragged inside, scaled by its edges.
    auto *board = new QWidget(stage);
    board->setFixedSize(480, 320);
    board->setStyleSheet(QStringLiteral("background: #24303c;"));
    auto *box = new QLabel(QStringLiteral("Camera 1"), board);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("background: #5b8def; color: white; border: 2px solid #e8eef9;"));
    box->setGeometry(120, 80, 220, 140);
    box->setMinimumSize(80, 60);
    auto *handler = new QDragScaleHandler(box);
    handler->initial(box);
    // The rectangle is in the board's coordinates, the same ones the box's geometry uses as its
    // child. It is read once, so the board must already have its fixed size.
    handler->setAllowdedRect(board->rect());
    // Switched on last, when the target and its bounds are set.
    handler->setEnabled(true);
    return board;
});

KIV_GALLERY_DEMO("frames", "ShadowWidgetContainer", [](QWidget *stage) -> QWidget * {
    auto *room = new QWidget(stage);
    room->setFixedSize(480, 320);
    room->setAttribute(Qt::WA_StyledBackground);
    room->setStyleSheet(QStringLiteral("background: #e9edf1;"));
    auto *panel = new QWidget(room);
    // The margins are the space for the shadow around the content. The left one is 12, more than
    // the 4 pixels that the client rectangle below leaves to the room's edge.
    auto *container = new ShadowWidgetContainer(panel, QMargins(12, 10, 12, 14), 0);
    container->setShadowPixmap(shadowPixmap());
    auto *layout = new QVBoxLayout(container);
    // The layout adds no margin of its own, so the content fills whatever area the container
    // leaves to it.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QLabel(QStringLiteral("Shared screen: Lesson 4 slides"), container);
    content->setAlignment(Qt::AlignCenter);
    content->setStyleSheet(QStringLiteral("background: white; color: #2f3b48;"));
    layout->addWidget(content);
    // Close to the room's left edge: the shadow there is cut back.
    container->setClientGeometry(QRect(4, 60, 300, 180));
    // Copies the panel's size as it stands after setClientGeometry, so it cannot move above that
    // call. It is a single copy, not a link between the two sizes.
    container->resize(panel->size());
    return room;
});

KIV_GALLERY_DEMO("frames", "KivMaskedWidget", [](QWidget *stage) -> QWidget * {
    auto *area = new QWidget(stage);
    area->setFixedSize(320, 200);
    auto *masked = new KivMaskedWidget(area);
    // A QWidget subclass does not draw a style sheet background by default; this attribute asks Qt
    // to do it.
    masked->setAttribute(Qt::WA_StyledBackground);
    masked->setStyleSheet(QStringLiteral("background: #5b8def;"));
    masked->setGeometry(40, 30, 240, 140);
    auto *label = new QLabel(QStringLiteral("Rounded corners"), masked);
    label->setStyleSheet(QStringLiteral("color: white;"));
    label->move(70, 60);
    return area;
});

KIV_GALLERY_DEMO("frames", "WidgetHelper", [](QWidget *stage) -> QWidget * {
    // A floating note resized by its top corners; its bottom edge stays.
    auto *area = new QWidget(stage);
    area->setFixedSize(480, 320);
    area->setAttribute(Qt::WA_StyledBackground);
    area->setStyleSheet(QStringLiteral("background: #dfe5ea;"));
    QWidget *note = samplePanel(area, QStringLiteral("Notes"), QStringLiteral("Drag a top corner to resize."));
    note->setGeometry(100, 70, 280, 180);
    // Sets a floor for the resize. The edge that stays is at y = 70 + 180 = 250.
    note->setMinimumSize(160, 100);
    new WidgetHelper(note);
    return area;
});
