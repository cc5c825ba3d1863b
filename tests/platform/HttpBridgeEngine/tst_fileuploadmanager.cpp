/*
 * Exercises the two stages of an upload against a local HTTP server. A file is first prepared,
 * which yields a storage path, and that path then goes into the form field filePath when a
 * transfer is started. A preparation serves one start, even a refused one, so the tests prepare
 * the file anew before each transfer. The manager singletons, the server and the 64 KiB file are
 * shared by all the tests.
 */
#include "HostileHttpServer.h"

#include "CoreEngine.h"
#include "CosUploadPathPrefixPod.h"
#include "FileTransferManager.h"
#include "FileUploadManager.h"
#include "KivReplyLimits.h"

#include <QElapsedTimer>

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Prepared {
    QString taskId;
    int code = 0;
    QString storagePath;
    int size = -1;
};

// Turns the callback of the preparation into a return value by running the event loop until it
// comes. If it does not come within the default wait of qWaitFor, the caller gets a default
// Prepared with code 0 and size -1, which differs from both the success (code 1) and the
// unreadable file (code 2) expected below.
Prepared prepare(const QString &path)
{
    Prepared result;
    QString filled;
    bool done = false;
    FileUploadManager::instance()->requestUploadCloudDiskFile(
        path,
        [&](QString id, int code, QString storagePath, int size) {
            result = { id, code, storagePath, size };
            done = true;
        },
        filled,
        QSharedPointer<CosUploadPathPrefixPod>::create(
            QStringLiteral("00"), 6, false, QString(), QString(), QString()));
    if (!QTest::qWaitFor([&done] { return done; }))
        return {};
    // The task id comes back twice, through the out parameter and through the callback. A mismatch
    // overwrites the code with -1, so a test that compares the code fails.
    if (filled != result.taskId)
        result.code = -1;
    return result;
}

} // namespace

class TestFileUploadManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preparationGivesStoragePath();
    void unreadableFileIsNotPrepared();
    void transferNeedsPreparedFileAndAbsoluteUrl();
    void transferReportsRunningProgressAndResult();
    void hostileAnswerEndsWithinBounds_data();
    void hostileAnswerEndsWithinBounds();

private:
    HostileHttpServer m_server;
    QTemporaryDir m_dir;
    QString m_file;
};

void TestFileUploadManager::initTestCase()
{
    // QSignalSpy can only record an argument whose type is known to the meta-type system, and
    // updateStatus carries this enum.
    qRegisterMetaType<FileTransferStatus>("FileTransferStatus");
    QVERIFY(m_server.listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), QUrl(), QUrl());
    m_file = m_dir.filePath(QStringLiteral("plan.txt"));
    // The destructor closes the file when this function returns, so all 65536 bytes are on disk
    // before the first test reads them.
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64 * 1024, 'x'));
}

void TestFileUploadManager::preparationGivesStoragePath()
{
    const Prepared prepared = prepare(m_file);
    QCOMPARE(prepared.code, 1);
    QCOMPARE(prepared.size, 64 * 1024);
    // Only the two ends are fixed: the "00" that prepare() passes in and the local file name. What
    // stands between them is left open.
    QVERIFY(prepared.storagePath.startsWith(QStringLiteral("00/")));
    QVERIFY(prepared.storagePath.endsWith(QStringLiteral("/plan.txt")));
    QCOMPARE(FileUploadManager::instance()->preparedLocalPath(prepared.storagePath), m_file);
}

void TestFileUploadManager::unreadableFileIsNotPrepared()
{
    // This file was never created. The callback still comes, with size 0 rather than the -1 that
    // would mean no callback.
    const Prepared prepared = prepare(m_dir.filePath(QStringLiteral("gone.txt")));
    QCOMPARE(prepared.code, 2);
    QCOMPARE(prepared.storagePath, QString());
    QCOMPARE(prepared.size, 0);
}

void TestFileUploadManager::transferNeedsPreparedFileAndAbsoluteUrl()
{
    QUrlQuery form;
    // The URL is absolute here, so the refusal can only come from the path, which no preparation
    // handed out.
    form.addQueryItem(QStringLiteral("filePath"), QStringLiteral("00/never/prepared.txt"));
    QString taskId;
    const QUrl url = m_server.baseUrl().resolved(QUrl(QStringLiteral("/up")));
    QCOMPARE(FileTransferManager::instance()->uploadFilePath(url, form, taskId, FileTransferTrackPod()),
        int(FileTransferManager::NotPrepared));
    // Now the path is good and the URL is the bad part: "/up" has neither scheme nor host.
    const Prepared prepared = prepare(m_file);
    QUrlQuery preparedForm;
    preparedForm.addQueryItem(QStringLiteral("filePath"), prepared.storagePath);
    QCOMPARE(FileTransferManager::instance()->uploadFilePath(
                 QUrl(QStringLiteral("/up")), preparedForm, taskId, FileTransferTrackPod()),
        int(FileTransferManager::BadUrl));
    QVERIFY(taskId.isEmpty());
    // The refused start has used up the preparation, so a caller must prepare again before a
    // second attempt.
    QCOMPARE(FileUploadManager::instance()->preparedLocalPath(prepared.storagePath), QString());
    // The list is not cleared in this class, so this covers everything since listen(). Test slots
    // run in the order of declaration, and a test that sends something must therefore stay below
    // this one.
    QVERIFY(m_server.requests().isEmpty());
}

void TestFileUploadManager::transferReportsRunningProgressAndResult()
{
    m_server.onServiceReply("POST", QStringLiteral("/up"), 1, QJsonObject { { QStringLiteral("fileId"), 5 } });
    const Prepared prepared = prepare(m_file);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("fileName"), QStringLiteral("plan & notes.txt"));
    form.addQueryItem(QStringLiteral("filePath"), prepared.storagePath);
    // Both spies are attached before the start, so a signal emitted during the call itself is
    // counted too.
    QSignalSpy status(FileTransferManager::instance(), &FileTransferManager::updateStatus);
    QSignalSpy progress(FileTransferManager::instance(), &FileTransferManager::updateProcess);
    QString taskId;
    QCOMPARE(FileTransferManager::instance()->uploadFilePathWithouLogin(
                 m_server.baseUrl().resolved(QUrl(QStringLiteral("/up"))), form, taskId, FileTransferTrackPod()),
        int(FileTransferManager::Started));
    QVERIFY(!taskId.isEmpty());
    QTRY_COMPARE(status.size(), 2);
    QCOMPARE(status.at(0).at(0).toString(), taskId);
    QCOMPARE(status.at(0).at(1).value<FileTransferStatus>(), FileTransferStatus_Running);
    QCOMPARE(status.at(1).at(1).value<FileTransferStatus>(), FileTransferStatus_Finished);
    // Argument 2 of the final status holds the data object of the service reply, here fileId 5
    // from the route above.
    QCOMPARE(status.at(1).at(2).toJsonObject().value(QStringLiteral("fileId")).toInt(), 5);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toString(), taskId);
    // The two counts of the last report must meet. The number of reports before it is left open.
    QCOMPARE(progress.last().at(3).toLongLong(), progress.last().at(4).toLongLong());

    const LocalHttpServer::Request request = m_server.requests(QStringLiteral("/up")).value(0);
    // The "&" would split the field if the name were sent as raw query text, so the whole name
    // must arrive as one text part.
    QCOMPARE(request.textParts().value(0).second, QStringLiteral("plan & notes.txt"));
    QCOMPARE(request.part(QStringLiteral("fileData"))->body.size(), 64 * 1024);
    QVERIFY(!request.headers.contains("x-kiv-user"));
    // The prepared file is sent once.
    QCOMPARE(FileUploadManager::instance()->preparedLocalPath(prepared.storagePath), QString());
}

void TestFileUploadManager::hostileAnswerEndsWithinBounds_data()
{
    HostileHttpServer::addRows(HostileHttpServer::answerKinds());
}

void TestFileUploadManager::hostileAnswerEndsWithinBounds()
{
    QFETCH(HostileHttpServer::Kind, hostile);
    // Kinds that end by time get a bound of 1.5 seconds, the others 0, the value that is also put
    // back below. Each row sets its own value first and so does not depend on the row before it.
    KivReplyLimits::setTotalTimeout(HostileHttpServer::endsByTime(hostile) ? 1500 : 0);
    m_server.serveHostile(QStringLiteral("/hostile"), hostile, "POST");
    const Prepared prepared = prepare(m_file);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("filePath"), prepared.storagePath);
    QSignalSpy status(FileTransferManager::instance(), &FileTransferManager::updateStatus);
    QString taskId;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(FileTransferManager::instance()->uploadFilePathWithouLogin(
                 m_server.baseUrl().resolved(QUrl(QStringLiteral("/hostile"))), form, taskId, FileTransferTrackPod()),
        int(FileTransferManager::Started));
    QTRY_COMPARE_WITH_TIMEOUT(status.size(), 2, 30000);
    // The wait above is longer than this limit on purpose: an end after 25 seconds is still seen,
    // and then fails here with its time printed.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    KivReplyLimits::setTotalTimeout(0);
    QCOMPARE(status.at(1).at(1).value<FileTransferStatus>(), FileTransferStatus_Failed);
    QCOMPARE(status.at(1).at(3).toInt(), HostileHttpServer::expectedError(hostile));
}

QTEST_MAIN(TestFileUploadManager)
#include "tst_fileuploadmanager.moc"
