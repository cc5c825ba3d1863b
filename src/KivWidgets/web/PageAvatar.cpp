#include "PageAvatar_p.h"

#include "AvatarManager.h"

#include <QUrl>

QString pageAvatarAddress(quint64 uid)
{
    const QString address = AvatarManager::instance()->getUserAvatarUrl(uid).toString();
    return QString::fromLatin1(QUrl::toPercentEncoding(address));
}
