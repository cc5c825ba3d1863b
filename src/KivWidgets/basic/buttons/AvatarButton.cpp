/*
 * Paints a button as an avatar whose state sits in an AvatarLabelPrivate record: the setters
 * change the record and paintEvent draws from it, without the usual button face. EditAvatarButton
 * puts its own record in the same place, adding an edit flag and a cover picture that replaces the
 * avatar while set. The flag decides whether mouse presses count and whether the camera mark is
 * painted on top.
 */
#include "basic/buttons/AvatarButton.h"

#include "basic/PictureCache_p.h"
#include "basic/buttons/AvatarLabel_p.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kEditMarkSide = 22;

// The cast holds because the EditAvatarButton constructors all end in the one that creates an
// EditAvatarButtonPrivate.
EditAvatarButtonPrivate *editRecord(AvatarLabelPrivate *d)
{
    return static_cast<EditAvatarButtonPrivate *>(d);
}

QRect shrunk(const QRect &rect, const QMargins &margins)
{
    return rect.marginsRemoved(margins);
}

} // namespace

AvatarButton::AvatarButton(QWidget *parent) : AvatarButton(*new AvatarLabelPrivate, parent) { }

AvatarButton::AvatarButton(quint64 uid, const QSize &size, QWidget *parent) : AvatarButton(parent)
{
    d_ptr->setUser(uid, size);
}

AvatarButton::AvatarButton(const KivEngine::ClusterID &id, const QSize &size, QWidget *parent) : AvatarButton(parent)
{
    d_ptr->setCluster(id, size);
}

AvatarButton::AvatarButton(AvatarLabelPrivate &dd, QWidget *parent) : QPushButton(parent), d_ptr(&dd)
{
    // The other constructors delegate to this one, so the record has its owner before setUser or
    // setCluster runs.
    d_ptr->owner = this;
}

// Defined here, where the record's type is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
AvatarButton::~AvatarButton() = default;

void AvatarButton::setMargins(QMargins margins)
{
    d_ptr->margins = margins;
}

void AvatarButton::updateAvatar(qulonglong uid, QSize size)
{
    d_ptr->setUser(uid, size);
    update();
}

void AvatarButton::updateAvatar(KivEngine::ClusterID id, QSize size)
{
    d_ptr->setCluster(id, size);
    update();
}

void AvatarButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (d_ptr->kind == AvatarLabelPrivate::NoAvatar)
        return;
    QPainter painter(this);
    d_ptr->draw(painter, shrunk(rect(), d_ptr->margins));
}

EditAvatarButton::EditAvatarButton(QWidget *parent) : AvatarButton(*new EditAvatarButtonPrivate, parent) { }

EditAvatarButton::EditAvatarButton(quint64 uid, const QSize &size, QWidget *parent) : EditAvatarButton(parent)
{
    d_func()->setUser(uid, size);
}

EditAvatarButton::EditAvatarButton(const KivEngine::ClusterID &id, const QSize &size, QWidget *parent)
    : EditAvatarButton(parent)
{
    d_func()->setCluster(id, size);
}

EditAvatarButton::~EditAvatarButton() = default;

void EditAvatarButton::setIsEdit(bool edit)
{
    editRecord(d_func())->editing = edit;
}

void EditAvatarButton::setCoverPixmap(const QPixmap &pixmap)
{
    editRecord(d_func())->coverPixmap = pixmap;
    update();
}

void EditAvatarButton::clear()
{
    d_func()->clear();
    update();
}

void EditAvatarButton::setMargins(QMargins margins)
{
    AvatarButton::setMargins(margins);
}

void EditAvatarButton::mousePressEvent(QMouseEvent *event)
{
    // Outside edit mode the event ends here: it stays accepted, so no click results and the parent
    // does not receive it.
    if (editRecord(d_func())->editing)
        AvatarButton::mousePressEvent(event);
}

void EditAvatarButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (editRecord(d_func())->editing)
        AvatarButton::mouseReleaseEvent(event);
}

void EditAvatarButton::enterEvent(QEvent *event)
{
    Q_UNUSED(event)
    update();
}

void EditAvatarButton::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    update();
}

void EditAvatarButton::paintEvent(QPaintEvent *event)
{
    EditAvatarButtonPrivate *d = editRecord(d_func());
    // The base opens and closes its own painter, so it must finish before the one below starts on
    // the same widget.
    if (d->coverPixmap.isNull())
        AvatarButton::paintEvent(event);
    QPainter painter(this);
    prepareAvatarPainter(painter);
    if (!d->coverPixmap.isNull())
        painter.drawPixmap(shrunk(rect(), d->margins), d->coverPixmap);
    // In an 80x80 button the mark covers 22x22 pixels from (58, 58), the bottom right corner,
    // whatever the margins.
    if (d->editing)
        renderSvgFile(painter, QString::fromLatin1(kAvatarCameraSvg),
            rect().adjusted(width() - kEditMarkSide, height() - kEditMarkSide, 0, 0));
}
