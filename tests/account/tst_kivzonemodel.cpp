/*
 * Checks how KivZoneModel loads the country code list from disk, groups and sorts it, picks its
 * default row and refreshes it from a local HTTP server. Each test starts in Chinese with no
 * cached, version or installed file, writes what it needs and then builds the model, which reads
 * the list as it is made. Network tests call serve first, so the engine points at the local server
 * before request() runs. They then wait for a signal, a log line or a request count, and compare
 * file bytes where they must show whether a download replaced anything.
 */
#include "account/KivZoneModel.h"
#include "basic/TrId.h"

#include "CoreEngine.h"
#include "KivSettings.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString kVersionPath = QStringLiteral("/client/json/phonecountrycode/config.json");
const QString kDataPath = QStringLiteral("/client/json/phonecountrycode/data.json");
const QString kAreaPath = QStringLiteral("/usercenter/v2/app/user-info/getAreaCodeByIP");

QString dataFile()
{
    return KivZoneModel::dataDirPath() + QStringLiteral("/countrycode/data.json");
}

QString versionFile()
{
    return KivZoneModel::dataDirPath() + QStringLiteral("/countrycode/version.json");
}

// Lies beside the test program, not in the data folder, so it can stand in for the list that comes
// with an installation.
QString installedFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/countrycode.json");
}

void writeFile(const QString &path, const QByteArray &content)
{
    // Tests write files before a model exists, so the folder may not be there yet. The file is
    // closed when the function ends, before a model reads it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Returns an empty array when the file cannot be opened; initTestCase checks for that once, so the
// tests can use the result directly.
QByteArray shippedList()
{
    QFile file(QStringLiteral(KIV_COUNTRYCODE_JSON));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList names(const KivZoneModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.index(row).data(Qt::UserRole).toString());
    return out;
}

QStringList headers(const KivZoneModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!model.index(row).data(Qt::DisplayRole).isValid())
            out.append(model.index(row).data(Qt::UserRole).toString());
    }
    return out;
}

// The header that leads the group holding the name.
QString groupOf(const KivZoneModel &model, const QString &name)
{
    QString header;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        if (!index.data(Qt::DisplayRole).isValid())
            header = index.data(Qt::UserRole).toString();
        else if (index.data(Qt::UserRole).toString() == name && row > 8)
            return header;
    }
    return QStringLiteral("<none>");
}

} // namespace

// The files on disk, the settings and the engine's server addresses outlive a single test. init
// removes the files and resets the language; a network test sets the addresses again through
// serve.
class TestKivZoneModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dataFolderRule();
    void noFileGivesNoRows();
    void installedFileIsTheFallback();
    void malformedCacheGivesNoRows_data();
    void malformedCacheGivesNoRows();
    void chineseGrouping();
    void chineseGroupsSortByReading();
    void traditionalShowsItsNamesInChineseGroups();
    void englishGroupsPutAccentedLettersLast();
    void rowsAndRoles();
    void defaultRowFollowsTheLanguage_data();
    void defaultRowFollowsTheLanguage();
    void requestDownloadsWhenNothingLoaded();
    void equalVersionsFetchNothing();
    void badDataKeepsFilesAndRows_data();
    void badDataKeepsFilesAndRows();
    void versionTransportErrorStops();
    void areaCodeMovesTheDefaultRow_data();
    void areaCodeMovesTheDefaultRow();

private:
    void serve(LocalHttpServer &server, int version, const QByteArray &data, int dataStatus = 200);

    std::unique_ptr<MessageCapture> m_capture;
};

void TestKivZoneModel::initTestCase()
{
    // Collation in groups follows the default locale; keep it fixed.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QVERIFY(!shippedList().isEmpty());
}

void TestKivZoneModel::init()
{
    m_capture = std::make_unique<MessageCapture>();
    QFile::remove(dataFile());
    QFile::remove(versionFile());
    QFile::remove(installedFile());
    KivSettings::instance(QString())->setUiLang(QStringLiteral("zh"));
}

void TestKivZoneModel::cleanup()
{
    // Removed before the check, which returns on failure.
    QFile::remove(installedFile());
    const QStringList problems = m_capture->problems();
    m_capture.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestKivZoneModel::dataFolderRule()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The data folder is a sibling of Qt's own location: cdUp drops the last part of the path, and
    // the fixed name is added to the rest.
    QDir parent(location);
    QVERIFY(parent.cdUp());
    QCOMPARE(KivZoneModel::dataDirPath(), parent.filePath(QStringLiteral("TemBrix")));
    auto model = createKivZoneModelForTest();
    QVERIFY(QFileInfo(KivZoneModel::dataDirPath() + QStringLiteral("/countrycode")).isDir());
}

// No list is a normal state: no rows, not even a header, and -1 as the default row. It is logged
// at info level, which cleanup does not count as a problem.
void TestKivZoneModel::noFileGivesNoRows()
{
    auto model = createKivZoneModelForTest();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->defaultRow(), -1);
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("open countrycode file error")));
}

void TestKivZoneModel::installedFileIsTheFallback()
{
    writeFile(installedFile(), shippedList());
    auto model = createKivZoneModelForTest();
    QVERIFY(model->rowCount() > 100);

    // A cached list wins over the installed one.
    writeFile(dataFile(), "{\"all\": [{\"code\": \"FJ\", \"name\": {\"zh\": \"\u6590\u6d4e\"}, \"num\": \"679\"}]}");
    auto cached = createKivZoneModelForTest();
    // One country gives three rows: the common header, the header F and the country. The common
    // header is there although the file has no most list.
    QCOMPARE(cached->rowCount(), 3);
    QCOMPARE(cached->index(1).data(Qt::UserRole).toString(), QStringLiteral("F"));
}

void TestKivZoneModel::malformedCacheGivesNoRows_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("no all") << QByteArray("{\"most\": []}");
    QTest::newRow("not json") << QByteArray("all");
    QTest::newRow("cut short") << QByteArray("{\"all\": [{\"code\": \"CN\"");
}

void TestKivZoneModel::malformedCacheGivesNoRows()
{
    QFETCH(QByteArray, content);
    // A good installed list is present, so zero rows prove that a cached file which cannot be used
    // does not lead to the fallback.
    writeFile(installedFile(), shippedList());
    writeFile(dataFile(), content);
    auto model = createKivZoneModelForTest();
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("json format error")));
}

void TestKivZoneModel::chineseGrouping()
{
    writeFile(dataFile(), shippedList());
    auto model = createKivZoneModelForTest();
    QCOMPARE(model->index(0).data(Qt::UserRole).toString(), trId("ID_CommonCountriesRegions"));
    QCOMPARE(model->index(1).data(Qt::UserRole).toString(), QStringLiteral("\u4e2d\u56fd"));
    // The first character of Peru's name is usually read with an M, but in this name with a B.
    QCOMPARE(groupOf(*model, QStringLiteral("\u79d8\u9c81")), QStringLiteral("B")); // Peru
    QCOMPARE(groupOf(*model, QStringLiteral("\u7459\u9c81")), QStringLiteral("N")); // Nauru
    QCOMPARE(groupOf(*model, QStringLiteral("\u6590\u6d4e")), QStringLiteral("F")); // Fiji
    QCOMPARE(groupOf(*model, QStringLiteral("\u5580\u9ea6\u9686")), QStringLiteral("K")); // Cameroon
    // A level-2 character other than the three named ones has no initial.
    QCOMPARE(groupOf(*model, QStringLiteral("\u68b5\u8482\u5188")), QString(QChar(0))); // Vatican
    const QStringList groups = headers(*model);
    // The group without an initial is headed by the character U+0000, not by an empty string. Its
    // code is below that of A, so it follows directly after the common header.
    QCOMPARE(groups.at(1), QString(QChar(0)));
    QCOMPARE(groups.at(2), QStringLiteral("A"));
    // No Chinese syllable in pinyin begins with I.
    QVERIFY(!groups.contains(QStringLiteral("I")));
    // The common header stands outside the alphabetical order, so it is left out of the
    // comparison.
    QStringList sorted = groups.mid(1);
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(groups.mid(1), sorted);
}

void TestKivZoneModel::chineseGroupsSortByReading()
{
    writeFile(dataFile(), shippedList());
    auto model = createKivZoneModelForTest();
    const QStringList all = names(*model);
    // bi li shi, then Peru read bi lu, then bing dao.
    const int belgium = all.lastIndexOf(QStringLiteral("\u6bd4\u5229\u65f6"));
    const int peru = all.lastIndexOf(QStringLiteral("\u79d8\u9c81"));
    const int iceland = all.lastIndexOf(QStringLiteral("\u51b0\u5c9b"));
    QVERIFY(belgium < peru);
    QVERIFY(peru < iceland);
}

// The names differ from the simplified ones, and Nauru's even begins with another character, yet
// the rows stay under the letters that chineseGrouping expects: B for Peru and N for Nauru.
void TestKivZoneModel::traditionalShowsItsNamesInChineseGroups()
{
    KivSettings::instance(QString())->setUiLang(QStringLiteral("zh-tw"));
    writeFile(dataFile(), shippedList());
    auto model = createKivZoneModelForTest();
    QCOMPARE(model->index(1).data(Qt::UserRole).toString(), QStringLiteral("\u4e2d\u570b"));
    QCOMPARE(groupOf(*model, QStringLiteral("\u79d8\u9b6f")), QStringLiteral("B"));
    QCOMPARE(groupOf(*model, QStringLiteral("\u8afe\u9b6f")), QStringLiteral("N"));
}

void TestKivZoneModel::englishGroupsPutAccentedLettersLast()
{
    KivSettings::instance(QString())->setUiLang(QStringLiteral("en"));
    writeFile(dataFile(), shippedList());
    auto model = createKivZoneModelForTest();
    QCOMPARE(model->index(1).data(Qt::UserRole).toString(), QStringLiteral("China"));
    const QStringList groups = headers(*model);
    // The accented letter gets a group of its own and is not filed under A. Its code, U+00C5, is
    // above that of Z, so the group comes last.
    QCOMPARE(groups.last(), QStringLiteral("\u00c5"));
    QCOMPARE(groups.at(groups.size() - 2), QStringLiteral("Z"));
    QCOMPARE(groupOf(*model, QStringLiteral("\u00c5land Islands")), QStringLiteral("\u00c5"));
    QCOMPARE(groupOf(*model, QStringLiteral("Peru")), QStringLiteral("P"));
}

void TestKivZoneModel::rowsAndRoles()
{
    writeFile(dataFile(),
        "{\"most\": [{\"code\": \"CN\", \"name\": {\"zh\": \"A1\"}, \"num\": \"86\"}],"
        " \"all\": [{\"code\": \"X\", \"name\": {\"zh\": \"b2\"}, \"num\": 7}]}");
    auto model = createKivZoneModelForTest();
    // Two countries make four rows: the common header, A1, the header B and b2. The header letter
    // is in upper case although the name starts with a small b.
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(1).data(Qt::DisplayRole).toString(), QStringLiteral("+86"));
    QCOMPARE(model->index(1).data(Qt::UserRole).toString(), QStringLiteral("A1"));
    QCOMPARE(model->index(1).data(Qt::ToolTipRole), QVariant());
    // A header: no text, its letter by name.
    QCOMPARE(model->index(2).data(Qt::DisplayRole), QVariant());
    QCOMPARE(model->index(2).data(Qt::UserRole).toString(), QStringLiteral("B"));
    // A number given as a JSON number reads as 0, a header row.
    QCOMPARE(model->index(3).data(Qt::DisplayRole), QVariant());
    // Row 4 is past the end, so index() returns an invalid index, which has no data.
    QCOMPARE(model->index(4).data(Qt::UserRole), QVariant());
    // The model is a flat list: a row used as a parent has no children.
    QCOMPARE(model->rowCount(model->index(0)), 0);
}

void TestKivZoneModel::defaultRowFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("code");
    QTest::newRow("zh") << QStringLiteral("zh") << QStringLiteral("+86");
    // Traditional Chinese shares the default of English, not that of simplified Chinese.
    QTest::newRow("zh-tw") << QStringLiteral("zh-tw") << QStringLiteral("+1");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("+1");
    QTest::newRow("locale name zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("+86");
    QTest::newRow("locale name en_US") << QStringLiteral("en_US") << QStringLiteral("+1");
}

void TestKivZoneModel::defaultRowFollowsTheLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, code);
    KivSettings::instance(QString())->setUiLang(lang);
    writeFile(dataFile(), shippedList());
    auto model = createKivZoneModelForTest();
    const int row = model->defaultRow();
    // Row 0 is a header and cannot be the default. The upper bound keeps the choice near the top,
    // so the same country's row in a letter group does not pass.
    QVERIFY(row > 0 && row < 10);
    QCOMPARE(model->index(row).data().toString(), code);
}

// Points all three engine addresses at one server and registers the replies the model asks for.
// The handlers capture their bodies by value, since they run after this function has returned.
void TestKivZoneModel::serve(LocalHttpServer &server, int version, const QByteArray &data, int dataStatus)
{
    QVERIFY(server.listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(server.baseUrl(), server.baseUrl(), server.baseUrl());
    const QByteArray versionBody = QStringLiteral("{\"version\": %1}").arg(version).toUtf8();
    server.on("GET", kVersionPath,
        [versionBody](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, versionBody); });
    server.on("GET", kDataPath,
        [data, dataStatus](const LocalHttpServer::Request &) { return LocalHttpServer::reply(dataStatus, data); });
    // The empty object names no area, so the default row stays put. A test that needs another
    // reply registers it after calling serve.
    server.onServiceReply("POST", kAreaPath, 1, QJsonObject());
}

void TestKivZoneModel::requestDownloadsWhenNothingLoaded()
{
    LocalHttpServer server;
    serve(server, 3, shippedList());
    auto model = createKivZoneModelForTest();
    QCOMPARE(model->rowCount(), 0);
    // The versions agree, but a model without rows downloads anyway.
    writeFile(versionFile(), "{\"version\": 3}");
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    model->request();
    QTRY_COMPARE(reset.count(), 1);
    QVERIFY(model->rowCount() > 100);
    QFile data(dataFile());
    QVERIFY(data.open(QIODevice::ReadOnly));
    // The file must hold the served bytes unchanged, not a rewritten form of the JSON.
    QCOMPARE(data.readAll(), shippedList());
}

void TestKivZoneModel::equalVersionsFetchNothing()
{
    LocalHttpServer server;
    serve(server, 3, shippedList());
    writeFile(dataFile(), shippedList());
    writeFile(versionFile(), "{\"version\":3}");
    auto model = createKivZoneModelForTest();
    model->request();
    QTRY_COMPARE(server.requests(kVersionPath).size(), 1);
    // Nothing signals a download that does not happen, so the test gives a wrong one time to
    // arrive.
    QTest::qWait(200);
    QCOMPARE(server.requests(kDataPath).size(), 0);
    QFile version(versionFile());
    QVERIFY(version.open(QIODevice::ReadOnly));
    // The file was written without the space that the server's reply has, so a rewrite would show
    // even though the version is the same.
    QCOMPARE(version.readAll(), QByteArray("{\"version\":3}"));
}

void TestKivZoneModel::badDataKeepsFilesAndRows_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("log");
    // The log holds Qt's network error code, not the HTTP status: 404 is reported as 203, and 500
    // in versionTransportErrorStops as 401.
    QTest::newRow("404") << 404 << QByteArray("{}") << QStringLiteral("request data file error: 203");
    QTest::newRow("array") << 200 << QByteArray("[{\"all\": []}]") << QStringLiteral("reply is invalid");
    QTest::newRow("no all") << 200 << QByteArray("{\"most\": []}") << QStringLiteral("reply is invalid");
    QTest::newRow("empty all") << 200 << QByteArray("{\"all\": []}") << QStringLiteral("reply is invalid");
    QTest::newRow("not json") << 200 << QByteArray("<html>") << QStringLiteral("reply is invalid");
}

void TestKivZoneModel::badDataKeepsFilesAndRows()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, log);
    LocalHttpServer server;
    serve(server, 4, body, status);
    writeFile(dataFile(), shippedList());
    // Version 3 here against 4 on the server makes the model fetch the data. When that is
    // rejected, the file must stay at 3, so that the versions still differ at the next request.
    writeFile(versionFile(), "{\"version\": 3}");
    auto model = createKivZoneModelForTest();
    const int rows = model->rowCount();
    model->request();
    QTRY_VERIFY(m_capture->contains(QtInfoMsg, log));
    QCOMPARE(model->rowCount(), rows);
    QFile data(dataFile());
    QVERIFY(data.open(QIODevice::ReadOnly));
    QCOMPARE(data.readAll(), shippedList());
    QFile version(versionFile());
    QVERIFY(version.open(QIODevice::ReadOnly));
    QCOMPARE(version.readAll(), QByteArray("{\"version\": 3}"));
}

void TestKivZoneModel::versionTransportErrorStops()
{
    LocalHttpServer server;
    serve(server, 4, shippedList());
    // Replaces the reply that serve registered. No version file is written, so only the failed
    // version request keeps the model from fetching the data.
    server.on("GET", kVersionPath,
        [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(500, QByteArray("{}")); });
    writeFile(dataFile(), shippedList());
    auto model = createKivZoneModelForTest();
    model->request();
    QTRY_VERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("request countrycode version error: 401")));
    QTest::qWait(100);
    QCOMPARE(server.requests(kDataPath).size(), 0);
}

void TestKivZoneModel::areaCodeMovesTheDefaultRow_data()
{
    QTest::addColumn<QString>("ip");
    QTest::newRow("no ip set") << QString();
    QTest::newRow("ip set") << QStringLiteral("10.1.2.3");
}

void TestKivZoneModel::areaCodeMovesTheDefaultRow()
{
    QFETCH(QString, ip);
    KivSettings::instance(QString())->setSetting(QStringLiteral("CustomIpConfig"), ip);
    LocalHttpServer server;
    serve(server, 3, shippedList());
    server.onServiceReply("POST", kAreaPath, 1, QJsonObject { { QStringLiteral("areacode"), QStringLiteral("HK") } });
    writeFile(dataFile(), shippedList());
    // Equal versions keep the list from being downloaded, so a changed default row can only come
    // from the area reply.
    writeFile(versionFile(), "{\"version\": 3}");
    auto model = createKivZoneModelForTest();
    QCOMPARE(model->index(model->defaultRow()).data().toString(), QStringLiteral("+86"));
    QSignalSpy changed(model.get(), &KivZoneModel::defValueChanged);
    model->request();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(model->defaultRow(), 2);
    QCOMPARE(model->index(2).data().toString(), QStringLiteral("+852"));
    const QJsonObject sent = QJsonDocument::fromJson(server.requests(kAreaPath).first().body).object();
    // Without a configured address the key must be left out altogether, not sent with an empty
    // value.
    QCOMPARE(sent.contains(QStringLiteral("ip")), !ip.isEmpty());
    if (!ip.isEmpty())
        QCOMPARE(sent.value(QStringLiteral("ip")).toString(), ip);
    // Known now: no second question.
    model->request();
    // A second version request proves that the second call reached the server; only then does an
    // unchanged area count mean something.
    QTRY_COMPARE(server.requests(kVersionPath).size(), 2);
    QTest::qWait(100);
    QCOMPARE(server.requests(kAreaPath).size(), 1);
    // The setting is shared and init does not reset it, so it is emptied here for the tests that
    // follow.
    KivSettings::instance(QString())->setSetting(QStringLiteral("CustomIpConfig"), QString());
}

QTEST_MAIN(TestKivZoneModel)
#include "tst_kivzonemodel.moc"
