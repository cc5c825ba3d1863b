#pragma once

#include "kivwidgets_global.h"

#include "ClusterID.h"

#include <QMargins>
#include <QPushButton>
#include <QSize>

#include <memory>

class AvatarLabelPrivate;

// A push button that is nothing but a user's or a group's avatar.
class KIVWIDGETS_EXPORT AvatarButton : public QPushButton
{
    Q_OBJECT

public:
    explicit AvatarButton(QWidget *parent = nullptr);
    AvatarButton(quint64 uid, const QSize &size, QWidget *parent);
    AvatarButton(const KivEngine::ClusterID &id, const QSize &size, QWidget *parent);
    ~AvatarButton() override;

    // Insets of the avatar inside the button.
    void setMargins(QMargins margins);

public slots:
    void updateAvatar(qulonglong uid, QSize size);
    void updateAvatar(KivEngine::ClusterID id, QSize size);

protected:
    // Adopts a record a subclass made (and extended).
    AvatarButton(AvatarLabelPrivate &dd, QWidget *parent);
    AvatarLabelPrivate *d_func() const { return d_ptr.get(); }

    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<AvatarLabelPrivate> d_ptr;
};

// An avatar button that reacts only in edit mode, and then shows a camera mark.
class KIVWIDGETS_EXPORT EditAvatarButton : public AvatarButton
{
    Q_OBJECT

public:
    explicit EditAvatarButton(QWidget *parent = nullptr);
    EditAvatarButton(quint64 uid, const QSize &size, QWidget *parent);
    EditAvatarButton(const KivEngine::ClusterID &id, const QSize &size, QWidget *parent);
    ~EditAvatarButton() override;

    void setIsEdit(bool edit);
    void setCoverPixmap(const QPixmap &pixmap);
    // Removes the avatar; a cover picture stays.
    void clear();
    void setMargins(QMargins margins);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
