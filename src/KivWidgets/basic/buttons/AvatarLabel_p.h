#pragma once

#include "ClusterID.h"

#include <QMargins>
#include <QPixmap>
#include <QSize>

class QPainter;
class QRect;
class QWidget;

// The avatar behind AvatarButton and AvatarLabel; subclasses extend it so a
// widget keeps exactly one record.
class AvatarLabelPrivate
{
public:
    enum Kind { NoAvatar = 0, UserAvatar = 1, ClusterAvatar = 2 };

    AvatarLabelPrivate() = default;
    virtual ~AvatarLabelPrivate();

    void setUser(quint64 id, const QSize &pictureSize);
    void setCluster(const KivEngine::ClusterID &id, const QSize &pictureSize);
    void clear();
    // The shaped avatar for a device of that pixel ratio, cached.
    QPixmap picture(qreal devicePixelRatio);
    // Draws the avatar scaled into target; nothing without an avatar.
    void draw(QPainter &painter, const QRect &target);

    int kind = NoAvatar;
    quint64 uid = 0;
    KivEngine::ClusterID clusterId;
    QSize size;
    QPixmap cached;
    QMargins margins;
    QWidget *owner = nullptr;
};

class HoverAvatarLabelPrivate : public AvatarLabelPrivate
{
public:
    bool hovered = false;
    QPixmap hoverPixmap;
    QPixmap coverPixmap;
    bool cameraShown = false;
};

class EditAvatarButtonPrivate : public AvatarLabelPrivate
{
public:
    bool editing = false;
    QPixmap coverPixmap;
};

// Painter hints every avatar widget draws with.
void prepareAvatarPainter(QPainter &painter);

inline constexpr char kAvatarCameraSvg[] = ":/course/images/course/camera2.svg";
