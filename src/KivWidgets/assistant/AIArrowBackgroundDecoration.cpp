/*
 * Watches the target's events and, at every paint event, draws a bubble before the widget paints
 * itself. The direction given at construction picks one of two layouts, and paintBackground asks
 * the picture cache for the finished bubble. Only when the cache has to paint it does compose
 * assemble the pieces, in device pixels. The decoration is a child of its target and is deleted
 * with it.
 */
#include "AIArrowBackgroundDecoration.h"

#include "basic/PictureCache_p.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

// Measures of one bubble set before scaling; folder is a pattern whose %1 takes m_folder. In both
// sets the arrow is as high as the row it sits in, 28 at the bottom or 27 at the top.
struct AIArrowBackgroundDecoration::Layout {
    const char *folder;
    int topRow;
    int bottomRow;
    int arrowWidth;
    int arrowHeight;
    bool arrowAtBottom;
};

namespace {

constexpr int kSideWidth = 22;

// Rounds down to whole device pixels: 22 units at ratio 1.25 and scale 1 are 27.5 and become 27.
int units(int n, qreal u)
{
    return int(std::floor(n * u));
}

// Keeps the proportions, so the result may be smaller than the box; drawing it into the corner's
// rectangle then stretches it to fill. An unreadable file gives a null image, which draws nothing.
QImage fitted(const QString &path, const QSize &box)
{
    const QImage picture(path);
    if (picture.isNull())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

AIArrowBackgroundDecoration::AIArrowBackgroundDecoration(QWidget *target, double scale, bool above)
    : QObject(target), m_folder(QStringLiteral(":/images/classroom/aivoice/background")), m_scale(scale), m_above(above)
{
    // Without a target there is no parent and nothing to watch, so the object stays idle.
    if (target)
        target->installEventFilter(this);
}

bool AIArrowBackgroundDecoration::eventFilter(QObject *watched, QEvent *event)
{
    // The type check is what makes the cast below valid.
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        QPainter painter(widget);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (m_above)
            paintDownArrowBackground(&painter, widget->rect());
        else
            paintUpArrowBackground(&painter, widget->rect());
        // Ended before the event goes on, because the widget's own paintEvent opens a painter on
        // the same device and only one may be active. The base class returns false, so that
        // painting still happens.
        painter.end();
    }
    return QObject::eventFilter(watched, event);
}

void AIArrowBackgroundDecoration::paintDownArrowBackground(QPainter *painter, const QRect &rect)
{
    static const Layout down { "%1/downarrow", 22, 28, 16, 28, true };
    paintBackground(painter, rect, down);
}

void AIArrowBackgroundDecoration::paintUpArrowBackground(QPainter *painter, const QRect &rect)
{
    static const Layout up { "%1/uparrow", 27, 22, 14, 27, false };
    paintBackground(painter, rect, up);
}

void AIArrowBackgroundDecoration::paintBackground(QPainter *painter, const QRect &rect, const Layout &layout)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    // Every bubble of one set, scale, size and ratio looks the same: composed once for the process.
    const QString key
        = QStringLiteral("aibubble|%1|%2").arg(QString::fromLatin1(layout.folder).arg(m_folder)).arg(m_scale);
    const QPixmap bubble = PictureCache::painted(key, rect.size(), ratio, [&](QPainter &picture, const QRect &target) {
        // Copied pixel for pixel; the widget's painter scales it as before.
        QImage composed = compose(target.size() * ratio, ratio, layout);
        composed.setDevicePixelRatio(ratio);
        picture.drawImage(QPointF(0, 0), composed);
        return true;
    });
    painter->drawPixmap(rect, bubble, bubble.rect());
}

QImage AIArrowBackgroundDecoration::compose(const QSize &deviceSize, qreal ratio, const Layout &layout) const
{
    const QString folder = QString::fromLatin1(layout.folder).arg(m_folder);
    auto file = [&folder](const char *name) { return QStringLiteral("%1/%2").arg(folder, QLatin1String(name)); };
    // Device pixels per layout unit; everything below is computed in device pixels.
    const qreal u = ratio * m_scale;
    const int w = deviceSize.width();
    const int h = deviceSize.height();
    const int corner = units(kSideWidth, u);
    const int side = units(kSideWidth, u);
    const int topRow = units(layout.topRow, u);
    const int bottomRow = units(layout.bottomRow, u);

    QImage image(deviceSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QRect topLeft(0, 0, corner, topRow);
    p.drawImage(topLeft, fitted(file("topleft.png"), topLeft.size()));
    const QRect bottomLeft(0, h - bottomRow, corner, bottomRow);
    p.drawImage(bottomLeft, fitted(file("bottomleft.png"), bottomLeft.size()));
    // The edges get what the corners leave: a height of 230 at u = 1 with rows of 22 and 28 leaves
    // 180. They are drawn without fitted(), since they must stretch along their length.
    const QRect left(0, topLeft.height(), side, h - topLeft.height() - bottomLeft.height());
    p.drawImage(left, QImage(file("left.png")));
    const QRect topRight(w - corner, 0, corner, topRow);
    p.drawImage(topRight, fitted(file("topright.png"), topRight.size()));
    const QRect bottomRight(topRight.left(), bottomLeft.top(), corner, bottomRow);
    p.drawImage(bottomRight, fitted(file("bottomright.png"), bottomRight.size()));
    p.drawImage(QRect(topRight.left(), left.top(), side, left.height()), QImage(file("right.png")));
    const QRect top(topLeft.width(), 0, w - topLeft.width() - topRight.width(), topLeft.height());
    p.drawImage(top, QImage(file("top.png")));
    p.drawImage(QRect(top.left(), left.top(), top.width(), left.height()), QImage(file("center.png")));
    p.drawImage(
        QRect(bottomLeft.width(), bottomLeft.top(), top.width(), bottomLeft.height()), QImage(file("bottom.png")));
    const int arrowWidth = units(layout.arrowWidth, u);
    // Ends where the right-hand corner begins. For a width of 210 at u = 1 the corner starts at
    // 188, so the 16 wide down arrow starts at 172. Drawn last, it lies over the edge piece.
    const QRect arrow = layout.arrowAtBottom
        ? QRect(bottomRight.left() - arrowWidth, bottomRight.top(), arrowWidth, units(layout.arrowHeight, u))
        : QRect(topRight.left() - arrowWidth, 0, arrowWidth, units(layout.arrowHeight, u));
    p.drawImage(arrow, QImage(file("arrow.png")));
    p.end();
    return image;
}
