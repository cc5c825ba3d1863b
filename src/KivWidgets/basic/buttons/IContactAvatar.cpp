/*
 * Gives a contact a label showing its avatar, refreshed by updateData(). The label sits behind a
 * shared guarded pointer, so copies see it vanish together when its parent widget deletes it.
 */
#include "basic/buttons/IContactAvatar.h"

#include "AvatarManager.h"
#include "KivUtilsHelper.h"

#include <QLabel>
#include <QPixmap>

namespace {

constexpr int kAvatarSide = 32;

// Runs when the last copy lets go. A label with a parent is left to that parent; deleting it here
// would pull it out of a live widget.
void deleteUnplacedLabel(QPointer<QLabel> *label)
{
    if (*label && !(*label)->parent())
        delete label->data();
    delete label;
}

} // namespace

IContactUid::IContactUid(quint64 uid) : m_uid(uid) { }

IContactUid::~IContactUid() = default;

quint64 IContactUid::getUid()
{
    return m_uid;
}

QString IContactUid::getUidString()
{
    return QString::number(m_uid, 10);
}

IContactAvatar::IContactAvatar(quint64 uid, bool online)
    : IContactUid(uid), m_online(online), m_avatarLabel(new QPointer<QLabel>(new QLabel), deleteUnplacedLabel)
{ }

IContactAvatar::~IContactAvatar() = default;

QLabel *IContactAvatar::avatarLabel() const
{
    // The shared pointer itself is empty in a moved-from object.
    return m_avatarLabel ? m_avatarLabel->data() : nullptr;
}

void IContactAvatar::setOnline(bool online)
{
    m_online = online;
    updateData();
}

void IContactAvatar::updateData()
{
    QLabel *label = avatarLabel();
    if (!label)
        return;
    // A new label stays blank until this runs, by a direct call or through setOnline().
    QPixmap avatar = AvatarManager::instance()->getUserAvatar(getUid());
    if (!m_online)
        KivUtilsHelper::rgbToGray(avatar);
    label->setPixmap(avatar);
    label->setFixedSize(avatar.size());
    label->setFixedSize(kAvatarSide, kAvatarSide);
    label->setScaledContents(true);
    label->setStyleSheet(QStringLiteral("background:transparent;"));
}
