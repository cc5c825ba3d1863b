/*
 * Keeps the pictures of users and groups in memory and answers lookups with a drawn placeholder
 * when none is stored. The setters change the table first and then signal, so a listener that asks
 * again at once gets the new picture. Both getters count their calls, whether or not a picture was
 * found.
 */
#include "AvatarManager.h"

#include <QPainter>

namespace {

constexpr int kDefaultAvatarSize = 64;

QPixmap makeDefaultAvatar()
{
    QPixmap picture(kDefaultAvatarSize, kDefaultAvatarSize);
    picture.fill(QColor(0xC9, 0xCD, 0xD4));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xF3, 0xF5));
    // A head and shoulders.
    painter.drawEllipse(QRectF(20, 10, 24, 24));
    // The ellipse reaches from y 38 to 78, past the 64-pixel edge, so only its upper part shows.
    painter.drawEllipse(QRectF(8, 38, 48, 40));
    return picture;
}

} // namespace

AvatarManager::AvatarManager()
    : m_defaultAvatar(makeDefaultAvatar())
{
}

AvatarManager *AvatarManager::instance()
{
    // The first call draws a QPixmap, so the QGuiApplication must exist by then.
    static AvatarManager manager;
    return &manager;
}

QPixmap AvatarManager::getUserAvatar(quint64 uid)
{
    ++m_userRequests;
    return m_userAvatars.value(uid, m_defaultAvatar);
}

QPixmap AvatarManager::getClusterAvatar(const KivEngine::ClusterID &id, bool original)
{
    ++m_clusterRequests;
    return m_clusterAvatars.value(id, m_defaultAvatar);
}

void AvatarManager::setUserAvatar(quint64 uid, const QPixmap &picture)
{
    // A null picture drops the entry, which brings the default back for this user.
    if (picture.isNull())
        m_userAvatars.remove(uid);
    else
        m_userAvatars.insert(uid, picture);
    emit userAvatarChanged(uid);
}

void AvatarManager::setClusterAvatar(const KivEngine::ClusterID &id, const QPixmap &picture)
{
    if (picture.isNull())
        m_clusterAvatars.remove(id);
    else
        m_clusterAvatars.insert(id, picture);
    emit clusterAvatarChanged(id);
}

void AvatarManager::setDefaultAvatar(const QPixmap &picture)
{
    m_defaultAvatar = picture.isNull() ? makeDefaultAvatar() : picture;
}

QPixmap AvatarManager::defaultAvatar() const
{
    return m_defaultAvatar;
}

void AvatarManager::clear()
{
    // Picture URLs are kept, and no change signal is sent.
    m_userAvatars.clear();
    m_clusterAvatars.clear();
    m_defaultAvatar = makeDefaultAvatar();
    resetRequestCounts();
}

void AvatarManager::resetRequestCounts()
{
    m_userRequests = 0;
    m_clusterRequests = 0;
}

QUrl AvatarManager::getUserAvatarUrl(quint64 uid) const
{
    return m_userAvatarUrls.value(uid);
}

void AvatarManager::setUserAvatarUrl(quint64 uid, const QUrl &url)
{
    m_userAvatarUrls.insert(uid, url);
}
