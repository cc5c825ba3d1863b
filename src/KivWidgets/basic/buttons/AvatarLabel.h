#pragma once

#include "kivwidgets_global.h"

#include "ClusterID.h"

#include <QLabel>
#include <QMargins>
#include <QSize>

#include <memory>

class AvatarLabelPrivate;

// A label that is nothing but a user's or a group's avatar.
class KIVWIDGETS_EXPORT AvatarLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AvatarLabel(QWidget *parent = nullptr);
    AvatarLabel(quint64 uid, const QSize &size, QWidget *parent);
    AvatarLabel(const KivEngine::ClusterID &id, const QSize &size, QWidget *parent);
    ~AvatarLabel() override;

    // Moves the avatar's rectangle right and down (it is not shrunk).
    void setOffsetMargin(const QMargins &margins);

public slots:
    void updateAvatar(qulonglong uid, QSize size);
    void updateAvatar(KivEngine::ClusterID id, QSize size);

protected:
    AvatarLabel(AvatarLabelPrivate &dd, QWidget *parent);
    AvatarLabelPrivate *d_func() const { return d_ptr.get(); }

    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<AvatarLabelPrivate> d_ptr;
};

// An avatar label that shows a hover or a cover picture and can carry a camera mark.
class KIVWIDGETS_EXPORT HoverAvatarLabel : public AvatarLabel
{
    Q_OBJECT

public:
    explicit HoverAvatarLabel(QWidget *parent = nullptr);
    HoverAvatarLabel(quint64 uid, const QSize &size, QWidget *parent);
    HoverAvatarLabel(const KivEngine::ClusterID &id, const QSize &size, QWidget *parent);
    ~HoverAvatarLabel() override;

    void setHoverPixmap(const QPixmap &pixmap);
    void setCoverPixmap(const QPixmap &pixmap);
    void setNewVersionVisible(bool visible);

signals:
    void click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
