#include "GalleryRegistry.h"

#include "frames/helpers/FramelessHelper.h"
#include "frames/helpers/QDragScaleHandler.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A frameless-looking panel: a dark title strip over a light body.
QWidget *samplePanel(QWidget *parent, const QString &title, const QString &body)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("samplePanel"));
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

} // namespace

KIV_GALLERY_DEMO("frames", "FramelessHelper", [](QWidget *stage) -> QWidget * {
    auto *area = new QWidget(stage);
    area->setFixedSize(480, 320);
    area->setStyleSheet(QStringLiteral("background: #c9d3dd;"));
    QWidget *panel = samplePanel(area, QStringLiteral("Lesson settings"),
        QStringLiteral("Resize by any edge; the pointer shows the band under it."));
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
    handler->setAllowdedRect(board->rect());
    handler->setEnabled(true);
    return board;
});
