#pragma once

#include "ClusterID.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QUrl>

// Hands out the avatar pictures of users and groups. The host (or a test)
// fills it with setUserAvatar / setClusterAvatar; anyone without a picture
// gets the default avatar.
class AvatarManager : public QObject
{
    Q_OBJECT

public:
    static AvatarManager *instance();

    QPixmap getUserAvatar(quint64 uid);
    // original asks for the full-size picture instead of the thumbnail; both
    // are the same picture here.
    QPixmap getClusterAvatar(const KivEngine::ClusterID &id, bool original = false);

    // Where the user's picture is kept on the service; empty when unknown.
    QUrl getUserAvatarUrl(quint64 uid) const;
    void setUserAvatarUrl(quint64 uid, const QUrl &url);

    void setUserAvatar(quint64 uid, const QPixmap &picture);
    void setClusterAvatar(const KivEngine::ClusterID &id, const QPixmap &picture);
    void setDefaultAvatar(const QPixmap &picture);
    QPixmap defaultAvatar() const;
    // Forgets every picture and every count.
    void clear();

    int userAvatarRequests() const { return m_userRequests; }
    int clusterAvatarRequests() const { return m_clusterRequests; }
    void resetRequestCounts();

signals:
    void userAvatarChanged(quint64 uid);
    void clusterAvatarChanged(const KivEngine::ClusterID &id);

private:
    AvatarManager();

    QHash<quint64, QPixmap> m_userAvatars;
    QHash<KivEngine::ClusterID, QPixmap> m_clusterAvatars;
    QHash<quint64, QUrl> m_userAvatarUrls;
    QPixmap m_defaultAvatar;
    int m_userRequests = 0;
    int m_clusterRequests = 0;
};
