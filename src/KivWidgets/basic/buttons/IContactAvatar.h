#pragma once

#include "kivwidgets_global.h"

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <memory>

class QLabel;

// Anything that stands for one user.
class KIVWIDGETS_EXPORT IContactUid
{
public:
    explicit IContactUid(quint64 uid);
    // Virtual so that a contact deleted through this interface is destroyed whole.
    virtual ~IContactUid();
    IContactUid(const IContactUid &) = default;
    IContactUid(IContactUid &&) = default;
    IContactUid &operator=(const IContactUid &) = default;
    IContactUid &operator=(IContactUid &&) = default;

    virtual quint64 getUid();
    virtual QString getUidString();

private:
    quint64 m_uid = 0;
};

// A user with an online flag and a 32 x 32 avatar label, grey while offline.
// Copies share one label. The label belongs to whatever widget it is placed
// in; one that was never placed goes with the last copy of the interface.
class KIVWIDGETS_EXPORT IContactAvatar : public IContactUid
{
public:
    IContactAvatar(quint64 uid, bool online);
    ~IContactAvatar() override;
    IContactAvatar(const IContactAvatar &) = default;
    IContactAvatar(IContactAvatar &&) = default;
    IContactAvatar &operator=(const IContactAvatar &) = default;
    IContactAvatar &operator=(IContactAvatar &&) = default;

    virtual void setOnline(bool online);
    virtual void updateData();

    bool isOnline() const { return m_online; }
    // Null once the widget holding the label has deleted it.
    QLabel *avatarLabel() const;

private:
    bool m_online = false;
    std::shared_ptr<QPointer<QLabel>> m_avatarLabel;
};
