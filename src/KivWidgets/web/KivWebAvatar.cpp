/*
 * Asks AvatarManager for the user's address and percent-encodes it into plain ASCII.
 */
#include "KivWebAvatar.h"

#include "AvatarManager.h"

QString kivPageAvatarUrl(quint64 uid)
{
    const QByteArray text = AvatarManager::instance()->getUserAvatarUrl(uid).toString().toUtf8();
    return QString::fromLatin1(text.toPercentEncoding());
}
