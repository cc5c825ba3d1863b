// The screenshot tool: a preview of the overlay with a selection over a
// sample desktop, and a button that grabs a real region and shows it.
#include "GalleryRegistry.h"

#include "screenshare/region/KivGrabWidget.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Shared by the sample desktop and the overlay, so the overlay's picture drawn at (0, 0) covers
// the desktop exactly.
const QSize kPreview(360, 220);

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    // The buttons argument describes the state after the event: the left button is still down for
    // a press or a move, and up for a release.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(w, &event);
}

// The overlay as the user sees it after dragging out a rectangle.
QPixmap overlayPreview()
{
    QPixmap desktop(kPreview);
    desktop.fill(QColor(70, 120, 170));
    {
        // This painter sits in its own block so that it ends before the second one opens on the
        // same pixmap; a paint device takes one painter at a time.
        QPainter p(&desktop);
        p.fillRect(QRect(30, 30, 200, 130), QColor(240, 240, 235));
        p.fillRect(QRect(30, 30, 200, 22), QColor(60, 60, 70));
        p.fillRect(QRect(190, 90, 140, 100), QColor(250, 200, 60));
    }
    KivGrabWidget overlay;
    overlay.resize(kPreview);
    // Replays a drag from (60, 70) to (260, 160), a selection of about 200 by 90, on an overlay
    // that is never shown.
    sendMouse(&overlay, QEvent::MouseButtonPress, QPoint(60, 70));
    sendMouse(&overlay, QEvent::MouseMove, QPoint(260, 160));
    sendMouse(&overlay, QEvent::MouseButtonRelease, QPoint(260, 160));
    QPainter p(&desktop);
    p.drawPixmap(0, 0, overlay.grab());
    return desktop;
}

} // namespace

KIV_GALLERY_DEMO("screenshare", "KivGrabWidget", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QGridLayout(box);
    auto *preview = new QLabel(box);
    preview->setPixmap(overlayPreview());
    auto *button = new QPushButton(QStringLiteral("Grab region"), box);
    auto *result = new QLabel(QStringLiteral("The grabbed picture shows here."), box);
    result->setMinimumSize(kPreview);
    result->setAlignment(Qt::AlignCenter);
    result->setStyleSheet(QStringLiteral("border: 1px dashed gray;"));
    layout->addWidget(new QLabel(QStringLiteral("Selecting a region"), box), 0, 0);
    layout->addWidget(preview, 1, 0);
    layout->addWidget(button, 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("Last grab"), box), 0, 1);
    layout->addWidget(result, 1, 1);
    QObject::connect(button, &QPushButton::clicked, box, [result] {
        // A click during a running grab is ignored, so a second overlay is not started.
        if (KivGrabWidget::isGrabing())
            return;
        auto *grab = new KivGrabWidget;
        QObject::connect(grab, &KivGrabWidget::signalGrabFinished, result, [result](QPixmap picture) {
            // Fits the grab into the preview without distortion: 720 by 220 becomes 360 by 110.
            // Smaller grabs are enlarged.
            result->setPixmap(picture.scaled(kPreview, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        });
        // Started after the connection is made, so the finished signal finds its receiver.
        grab->grabWindowScreen();
    });
    return box;
});
