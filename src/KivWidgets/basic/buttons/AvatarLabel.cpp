/*
 * Paints an avatar over a label's whole area, with a variant that can show a hover picture, a
 * cover picture or a camera mark instead or on top. The widgets hold no avatar data themselves:
 * setters write to one private record, and paintEvent asks that record to draw. The hover variant
 * passes its own larger record to the protected constructor, so both classes work on the same
 * object.
 */
#include "basic/buttons/AvatarLabel.h"

#include "basic/PictureCache_p.h"
#include "basic/buttons/AvatarLabel_p.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kCameraMarkSide = 20;

// The cast is unchecked. It holds because the HoverAvatarLabel constructors all end in the one
// that allocates a HoverAvatarLabelPrivate.
HoverAvatarLabelPrivate *hoverRecord(AvatarLabelPrivate *d)
{
    return static_cast<HoverAvatarLabelPrivate *>(d);
}

} // namespace

AvatarLabel::AvatarLabel(QWidget *parent) : AvatarLabel(*new AvatarLabelPrivate, parent) { }

AvatarLabel::AvatarLabel(quint64 uid, const QSize &size, QWidget *parent) : AvatarLabel(parent)
{
    d_ptr->setUser(uid, size);
}

AvatarLabel::AvatarLabel(const KivEngine::ClusterID &id, const QSize &size, QWidget *parent) : AvatarLabel(parent)
{
    d_ptr->setCluster(id, size);
}

AvatarLabel::AvatarLabel(AvatarLabelPrivate &dd, QWidget *parent) : QLabel(parent), d_ptr(&dd)
{
    // The record takes the screen ratio from its owner when it shapes a picture, so this must be
    // set before the first paint.
    d_ptr->owner = this;
}

AvatarLabel::~AvatarLabel() = default;

void AvatarLabel::setOffsetMargin(const QMargins &margins)
{
    d_ptr->margins = margins;
}

void AvatarLabel::updateAvatar(qulonglong uid, QSize size)
{
    d_ptr->setUser(uid, size);
    update();
}

void AvatarLabel::updateAvatar(KivEngine::ClusterID id, QSize size)
{
    d_ptr->setCluster(id, size);
    update();
}

void AvatarLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (d_ptr->kind == AvatarLabelPrivate::NoAvatar)
        return;
    const QMargins &m = d_ptr->margins;
    QPainter painter(this);
    // The margins are added to all four edges: left 4 and right 4 shift a 40 pixel wide area to x
    // = 4 and keep it 40 wide.
    d_ptr->draw(painter, rect().adjusted(m.left(), m.top(), m.right(), m.bottom()));
}

HoverAvatarLabel::HoverAvatarLabel(QWidget *parent) : AvatarLabel(*new HoverAvatarLabelPrivate, parent)
{
    // Qt sends HoverEnter and HoverLeave only with this attribute, and it also repaints the label
    // on both, which is why the filter below needs no update() of its own.
    setAttribute(Qt::WA_Hover);
    installEventFilter(this);
}

HoverAvatarLabel::HoverAvatarLabel(quint64 uid, const QSize &size, QWidget *parent) : HoverAvatarLabel(parent)
{
    d_func()->setUser(uid, size);
}

HoverAvatarLabel::HoverAvatarLabel(const KivEngine::ClusterID &id, const QSize &size, QWidget *parent)
    : HoverAvatarLabel(parent)
{
    d_func()->setCluster(id, size);
}

HoverAvatarLabel::~HoverAvatarLabel() = default;

void HoverAvatarLabel::setHoverPixmap(const QPixmap &pixmap)
{
    hoverRecord(d_func())->hoverPixmap = pixmap;
    update();
}

void HoverAvatarLabel::setCoverPixmap(const QPixmap &pixmap)
{
    hoverRecord(d_func())->coverPixmap = pixmap;
    update();
}

void HoverAvatarLabel::setNewVersionVisible(bool visible)
{
    hoverRecord(d_func())->cameraShown = visible;
    update();
}

bool HoverAvatarLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && isEnabled()) {
        HoverAvatarLabelPrivate *d = hoverRecord(d_func());
        switch (event->type()) {
        case QEvent::HoverEnter:
            d->hovered = true;
            break;
        case QEvent::HoverLeave:
            d->hovered = false;
            break;
        case QEvent::MouseButtonPress:
            // click() goes out on the press, not on the release.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                emit click();
            break;
        default:
            break;
        }
    }
    return AvatarLabel::eventFilter(watched, event);
}

void HoverAvatarLabel::paintEvent(QPaintEvent *event)
{
    HoverAvatarLabelPrivate *d = hoverRecord(d_func());
    // A shown camera mark switches the hover picture off.
    const bool normalLook = !d->hovered || d->cameraShown;
    // The base class opens and closes its own painter here, so this must come before the painter
    // below: a widget takes one active painter at a time.
    if (normalLook && d->coverPixmap.isNull())
        AvatarLabel::paintEvent(event);
    QPainter painter(this);
    prepareAvatarPainter(painter);
    if (!normalLook)
        painter.drawPixmap(rect(), d->hoverPixmap);
    else if (!d->coverPixmap.isNull())
        painter.drawPixmap(rect(), d->coverPixmap);
    if (d->cameraShown) {
        const QRect r = rect();
        // QRect::right() is the last pixel, not the width: on a 60 x 60 label it is 59, so the
        // mark covers 39 to 58 and leaves one pixel free at the right and bottom.
        renderSvgFile(painter, QString::fromLatin1(kAvatarCameraSvg),
            QRect(r.right() - kCameraMarkSide, r.bottom() - kCameraMarkSide, kCameraMarkSide, kCameraMarkSide));
    }
}
