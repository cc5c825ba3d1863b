/*
 * Checks how LocationDataManager reads a JSON file of countries, names its entries in a chosen
 * language and reports files it can't use. A test sets a path, asks for the data and only then
 * looks at lastError. Good input comes from location_fixture.json; broken input is written by
 * writeFile into a temporary directory that the tests share. The failure tests also count logged
 * messages through MessageCapture.
 */
#include "LocationDataManager.h"

#include "MessageCapture.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

class TestLocationDataManager : public QObject
{
    Q_OBJECT

private slots:
    void readsFixture();
    void namesFollowLanguage();
    void readsOnceUntilPathChanges();
    void badFileGivesEmptyDataAndWarning_data();
    void badFileGivesEmptyDataAndWarning();
    void missingFileGivesEmptyData();

private:
    QString writeFile(const QByteArray &content);
    QTemporaryDir m_dir;
    // Raised before each use, so the files are location1.json, location2.json and so on, and no
    // test overwrites the file of another.
    int m_files = 0;
};

QString TestLocationDataManager::writeFile(const QByteArray &content)
{
    const QString path = m_dir.filePath(QStringLiteral("location%1.json").arg(++m_files));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    // The destructor of file flushes and closes it on return, so a reader finds the whole content.
    return path;
}

void TestLocationDataManager::readsFixture()
{
    LocationDataManager manager;
    manager.setDataFilePath(QFINDTESTDATA("location_fixture.json"));
    const QJsonObject data = manager.getLocationDataJsonObject();
    QVERIFY2(manager.lastError().isEmpty(), qPrintable(manager.lastError()));
    const QJsonArray countries = data.value(QStringLiteral("CountryRegion")).toArray();
    QCOMPARE(countries.size(), 4);
    const QJsonObject china = countries.at(0).toObject();
    QCOMPARE(china.value(QStringLiteral("Code")).toString(), QStringLiteral("CN"));
    // The fixture has State as an array, as a single object and not at all. All three shapes must
    // come through unchanged, so code that walks the data has to handle each of them.
    QVERIFY(china.value(QStringLiteral("State")).isArray());
    QCOMPARE(china.value(QStringLiteral("State")).toArray().at(0).toObject().value(QStringLiteral("City")).toArray().size(), 2);
    QVERIFY(countries.at(1).toObject().value(QStringLiteral("State")).isObject());
    QVERIFY(!countries.at(2).toObject().contains(QStringLiteral("State")));
    QVERIFY(LocationDataManager::instance());
}

void TestLocationDataManager::namesFollowLanguage()
{
    LocationDataManager manager;
    manager.setDataFilePath(QFINDTESTDATA("location_fixture.json"));
    const QJsonArray countries = manager.getLocationDataJsonObject().value(QStringLiteral("CountryRegion")).toArray();
    const QJsonObject china = countries.at(0).toObject();
    QCOMPARE(manager.locationObjectToString(china), QStringLiteral("China"));
    // The language changes after the data was fetched, yet the same object now gives another name:
    // the name is chosen at the call, not while loading.
    manager.setLanguage(QStringLiteral("zh"));
    QCOMPARE(manager.locationObjectToString(china), QString::fromUtf8("中国"));
    // No name in the language: the plain name; no name at all: the code.
    QCOMPARE(manager.locationObjectToString(countries.at(1).toObject()), QStringLiteral("Singapore"));
    QCOMPARE(manager.locationObjectToString(countries.at(3).toObject()), QStringLiteral("840"));
    QCOMPARE(manager.locationObjectToString(QJsonObject()), QString());
}

void TestLocationDataManager::readsOnceUntilPathChanges()
{
    const QString path = writeFile("{\"CountryRegion\":[{\"Code\":\"A\"}]}");
    LocationDataManager manager;
    manager.setDataFilePath(path);
    QCOMPARE(manager.getLocationDataJsonObject().value(QStringLiteral("CountryRegion")).toArray().size(), 1);
    // With the file gone, the second call can only answer from what was kept of the first read.
    QFile::remove(path);
    QCOMPARE(manager.getLocationDataJsonObject().value(QStringLiteral("CountryRegion")).toArray().size(), 1);
    // A new path must drop the kept data: the count goes from 1 to the 4 countries of the fixture.
    manager.setDataFilePath(QFINDTESTDATA("location_fixture.json"));
    QCOMPARE(manager.getLocationDataJsonObject().value(QStringLiteral("CountryRegion")).toArray().size(), 4);
}

void TestLocationDataManager::badFileGivesEmptyDataAndWarning_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("truncated") << QByteArray("{\"CountryRegion\":[{\"Code\":\"CN\",\"St") << QStringLiteral("malformed");
    QTest::newRow("garbage") << QByteArray("\x01\x02 not json") << QStringLiteral("malformed");
    // This is valid JSON of the wrong shape, so it gets an error of its own and not the parser's.
    QTest::newRow("array root") << QByteArray("[{\"Code\":\"CN\"}]") << QStringLiteral("root is not an object");
    QTest::newRow("countries not array") << QByteArray("{\"CountryRegion\":{\"Code\":\"CN\"}}")
                                         << QStringLiteral("is not an array");
    // Zero bytes are not a JSON document, so an empty file is an error and not merely a file
    // without countries.
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("malformed");
}

void TestLocationDataManager::badFileGivesEmptyDataAndWarning()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, errorPart);
    // Created ahead of the manager, so that it is in place when the warning is logged.
    MessageCapture capture;
    LocationDataManager manager;
    manager.setDataFilePath(writeFile(content));
    QVERIFY(manager.getLocationDataJsonObject().isEmpty());
    QVERIFY2(manager.lastError().contains(errorPart), qPrintable(manager.lastError()));
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("LocationDataManager: ")));
    // One bad file gives one message: the warning matched above and nothing beside it.
    QCOMPARE(capture.problems().size(), 1);
}

void TestLocationDataManager::missingFileGivesEmptyData()
{
    MessageCapture capture;
    LocationDataManager manager;
    // The name doesn't fit the pattern used by writeFile, so no other test can have created it.
    manager.setDataFilePath(m_dir.filePath(QStringLiteral("absent.json")));
    QVERIFY(manager.getLocationDataJsonObject().isEmpty());
    QVERIFY(manager.lastError().startsWith(QStringLiteral("cannot read location data")));
    QCOMPARE(capture.problems().size(), 1);
    // A later good file clears the error.
    manager.setDataFilePath(QFINDTESTDATA("location_fixture.json"));
    QVERIFY(!manager.getLocationDataJsonObject().isEmpty());
    QVERIFY(manager.lastError().isEmpty());
}

QTEST_MAIN(TestLocationDataManager)
#include "tst_locationdatamanager.moc"
