/*
 * Checks the avatar store that is reached through a single shared manager: lookups by user number
 * or cluster id, the fallback to a default picture, the change signals and the request counters.
 * Since the manager outlives each test, it is cleared before every one. Pictures are compared by
 * cache key, which copies of a pixmap share, so a match means the very same picture and not a
 * similar one.
 */
#include "AvatarManager.h"

#include <QSignalSpy>
#include <QtTest>

using KivEngine::ClusterID;

class TestAvatarManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unknownUserGetsDefaultAvatar();
    void givenAvatarsComeBack();
    void requestsAreCounted();
    void nullPictureRestoresDefault();
    void clusterIdIsAValueKey();
};

static QPixmap filled(QColor color, int size = 8)
{
    QPixmap picture(size, size);
    picture.fill(color);
    return picture;
}

void TestAvatarManager::init()
{
    // Must reset the counters too, as requestsAreCounted() expects to start from zero.
    AvatarManager::instance()->clear();
}

void TestAvatarManager::unknownUserGetsDefaultAvatar()
{
    AvatarManager *manager = AvatarManager::instance();
    const QPixmap picture = manager->getUserAvatar(42);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.cacheKey(), manager->defaultAvatar().cacheKey());
    QVERIFY(!manager->getClusterAvatar(ClusterID(7)).isNull());
}

void TestAvatarManager::givenAvatarsComeBack()
{
    AvatarManager *manager = AvatarManager::instance();
    QSignalSpy userSpy(manager, &AvatarManager::userAvatarChanged);
    QSignalSpy clusterSpy(manager, &AvatarManager::clusterAvatarChanged);
    const QPixmap red = filled(Qt::red);
    const QPixmap blue = filled(Qt::blue, 16);
    manager->setUserAvatar(42, red);
    // The kind of group is part of the key, so number 7 as a Class and number 7 as a Team are
    // separate entries.
    manager->setClusterAvatar(ClusterID(7, ClusterID::Class), blue);

    QCOMPARE(manager->getUserAvatar(42).cacheKey(), red.cacheKey());
    QCOMPARE(manager->getClusterAvatar(ClusterID(7, ClusterID::Class), false).cacheKey(), blue.cacheKey());
    // Same number, other kind of group: not the same cluster.
    QCOMPARE(manager->getClusterAvatar(ClusterID(7, ClusterID::Team)).cacheKey(),
             manager->defaultAvatar().cacheKey());
    QCOMPARE(userSpy.count(), 1);
    QCOMPARE(userSpy.at(0).at(0).toULongLong(), 42ULL);
    QCOMPARE(clusterSpy.count(), 1);
}

void TestAvatarManager::requestsAreCounted()
{
    AvatarManager *manager = AvatarManager::instance();
    QCOMPARE(manager->userAvatarRequests(), 0);
    // Neither user has an avatar, yet both lookups count: the counters record requests, not hits.
    manager->getUserAvatar(1);
    manager->getUserAvatar(2);
    manager->getClusterAvatar(ClusterID(3), false);
    QCOMPARE(manager->userAvatarRequests(), 2);
    QCOMPARE(manager->clusterAvatarRequests(), 1);
    manager->resetRequestCounts();
    QCOMPARE(manager->userAvatarRequests(), 0);
    QCOMPARE(manager->clusterAvatarRequests(), 0);
}

void TestAvatarManager::nullPictureRestoresDefault()
{
    AvatarManager *manager = AvatarManager::instance();
    manager->setUserAvatar(5, filled(Qt::green));
    // A null pixmap takes the entry away, so the lookup falls back to the default picture.
    manager->setUserAvatar(5, QPixmap());
    QCOMPARE(manager->getUserAvatar(5).cacheKey(), manager->defaultAvatar().cacheKey());
    // Null is not kept as the default, or unknown users would end up with no picture at all.
    manager->setDefaultAvatar(QPixmap());
    QVERIFY(!manager->defaultAvatar().isNull());
}

void TestAvatarManager::clusterIdIsAValueKey()
{
    const ClusterID none;
    QVERIFY(!none.isValid());
    QCOMPARE(none.type(), ClusterID::Unknown);
    ClusterID id(99, ClusterID::Team);
    ClusterID copy;
    copy = id;
    QVERIFY(copy == id);
    QVERIFY(copy != ClusterID(99, ClusterID::Group));
    // Equal ids must hash alike, or a lookup in a QHash would miss an entry stored under a copy.
    QCOMPARE(qHash(copy), qHash(id));
    // The text is the kind as a number, a colon and the id.
    QCOMPARE(id.toString(), QStringLiteral("3:99"));
    const QVariant carried = QVariant::fromValue(id);
    QVERIFY(carried.value<ClusterID>() == id);
}

QTEST_MAIN(TestAvatarManager)
#include "tst_avatarmanager.moc"
