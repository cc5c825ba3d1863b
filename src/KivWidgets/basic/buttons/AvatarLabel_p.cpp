/*
 * Records whose avatar a widget shows and turns it into a shaped picture when it is first painted.
 * The setters only note the choice and drop the kept picture; draw() then has picture() fetch and
 * shape a new one.
 */
#include "basic/buttons/AvatarLabel_p.h"

#include "AvatarManager.h"
#include "ImageOp.h"
#include "KivUtils.h"

#include <QPainter>

AvatarLabelPrivate::~AvatarLabelPrivate() = default;

void AvatarLabelPrivate::setUser(quint64 id, const QSize &pictureSize)
{
    kind = UserAvatar;
    uid = id;
    size = pictureSize;
    // The cache test looks at the pixel ratio alone, so a new id or size must empty the cache.
    // Setting the same user again therefore also fetches the avatar afresh.
    cached = QPixmap();
}

void AvatarLabelPrivate::setCluster(const KivEngine::ClusterID &id, const QSize &pictureSize)
{
    kind = ClusterAvatar;
    clusterId = id;
    size = pictureSize;
    cached = QPixmap();
}

void AvatarLabelPrivate::clear()
{
    kind = NoAvatar;
    cached = QPixmap();
}

QPixmap AvatarLabelPrivate::picture(qreal devicePixelRatio)
{
    // A null result never counts as a hit, so it is asked for again at the next paint.
    if (!cached.isNull() && qFuzzyCompare(cached.devicePixelRatioF(), devicePixelRatio))
        return cached;
    QPixmap source;
    if (kind == UserAvatar)
        source = AvatarManager::instance()->getUserAvatar(uid);
    else if (kind == ClusterAvatar)
        source = AvatarManager::instance()->getClusterAvatar(clusterId, false);
    else
        return cached;
    cached = ImageOp::magicAvatarSvg(source, size, KivUtils::screenDeviceRatio(owner));
    return cached;
}

void AvatarLabelPrivate::draw(QPainter &painter, const QRect &target)
{
    if (kind == NoAvatar)
        return;
    prepareAvatarPainter(painter);
    painter.drawPixmap(target, picture(painter.device()->devicePixelRatioF()));
}

void prepareAvatarPainter(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}
