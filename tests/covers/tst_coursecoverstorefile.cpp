#include "covers/CourseCoverManager_p.h"

#include "Database.h"
#include "KivBaseUtils.h"
#include "KivSettings.h"
#include "KivSqlQuery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestCourseCoverStoreFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileNameFollowsKey_data();
    void fileNameFollowsKey();
    void tableListInOrder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCourseCoverStoreFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    KivBaseUtils::setServer2path(m_dir->filePath(QStringLiteral("server1")));
}

void TestCourseCoverStoreFile::cleanup()
{
    KivBaseUtils::setServer2path(QString());
    KivSettings::instance()->setSetting(QLatin1String(CourseCoverManagerPrivate::kKeySetting), QVariant());
}

void TestCourseCoverStoreFile::fileNameFollowsKey_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("plain");
    QTest::newRow("default key") << QVariant() << "CourseCoverS.db" << false;
    QTest::newRow("own key") << QVariant(QStringLiteral("o'key")) << "CourseCoverS.db" << false;
    QTest::newRow("empty key") << QVariant(QString()) << "CourseCover.db" << true;
}

void TestCourseCoverStoreFile::fileNameFollowsKey()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, fileName);
    QFETCH(bool, plain);
    if (setting.isValid())
        KivSettings::instance()->setSetting(QLatin1String(CourseCoverManagerPrivate::kKeySetting), setting);
    {
        CourseCoverManagerPrivate d(nullptr);
        KivSQLite::KivSqlQuery query(d.pool->getConnection());
        QVERIFY2(query.exec(QStringLiteral("CREATE TABLE t (v)")), qPrintable(query.lastError()));
    }
    const QString path = m_dir->filePath(QStringLiteral("server1/history/") + fileName);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(file.read(15) == "SQLite format 3", plain);
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("server1/history"))).entryList(QDir::Files).filter(".db").size(), 1);
}

void TestCourseCoverStoreFile::tableListInOrder()
{
    const auto &tables = CourseCoverManagerPrivate::tables();
    QCOMPARE(int(tables.size()), 4);
    const QStringList names { "TableVersion", "SnapTime", "CourseCoverPackages", "CourseCoverItems" };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tables[i].id, i);
        QCOMPARE(tables[i].version, 0);
        QCOMPARE(QString::fromLatin1(tables[i].name), names[i]);
    }
}

QTEST_GUILESS_MAIN(TestCourseCoverStoreFile)
#include "tst_coursecoverstorefile.moc"
