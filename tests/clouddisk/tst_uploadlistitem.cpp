/*
 * Runs single upload rows against a local HTTP server and checks the form that arrives, the row's
 * status and labels, and the success or failure signal. Replies are registered and spies attached
 * before an upload starts, and results then come through the event loop. A service code of 1
 * counts as success, the other codes used here as failure. Some tests emit progress or status
 * signals of the transfer managers themselves, which rows match by task id. Server addresses and
 * the idle timeout are shared by the process, so changes to them must be undone between tests.
 */
#include "CloudDiskTestSupport.h"
#include "KivNetworkAccessManager.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"

#include "clouddisk/UploadListItem.h"

#include "ClusterInfo.h"
#include "ContactsEngine.h"
#include "CoreEngine.h"
#include "FileTransferManager.h"
#include "FileUploadManager.h"
#include "KivNetworkConfig.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace CloudDiskTest;

class TestUploadListItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void uploadSendsSignedForm_data();
    void uploadSendsSignedForm();
    void successReportsUserFileIdAndRefreshesDisk();
    void percentInFileNameArrivesUnchanged();
    void serverFailureShowsFailedRow();
    void unreadableFileFailsTheRow();
    void transferThatCannotStartFailsTheRow();
    void rowsActOnlyOnTheirOwnTask();
    void progressWithoutBytesChangesNothing();
    void uploadWithoutLoginSendsTemporaryForm();
    void attachmentSave_data();
    void attachmentSave();
    void attachmentSaveOnDeadNetworkFails();
    void silentServerFailsRowAfterIdleBound();
    void lateCallbackOfDeletedRowIsDropped();
    void editRowReportsSuccessWithoutFileId();
    void lifetimeLinesStopAtBudget();

private:
    QSharedPointer<CosUploadPathPrefixPod> prefix() const
    {
        return QSharedPointer<CosUploadPathPrefixPod>::create(
            QStringLiteral("00"), 6, false, QString(), QString(), QString());
    }

    // Several tests answer the same upload path differently, so each one registers its reply
    // before it starts a row.
    LocalHttpServer m_server;
    QTemporaryDir m_dir;
    QString m_file;
};

void TestUploadListItem::initTestCase()
{
    // QSignalSpy stores arguments as variants, so this type must be registered for
    // successReportsUserFileIdAndRefreshesDisk to read it back.
    qRegisterMetaType<CLOUD_DISK_TYPE>("CLOUD_DISK_TYPE");
    QCoreApplication::setApplicationVersion(QStringLiteral("5.1.0"));
    QVERIFY(m_server.listen());
    QVERIFY(m_dir.isValid());
    m_file = writeFile(m_dir, QStringLiteral("lesson notes.txt"), QByteArray("hello cloud"));
    KivNetworkConfig::setToken(QStringLiteral("token-for-tests"));
    // Class 77 gets the number 3003, which the class row of uploadSendsSignedForm expects in the
    // sid field after setFromData(true, 77).
    KivEngine::ContactsEngine::instance()->setClusterInfo(
        KivEngine::ClusterInfo(KivEngine::ClusterID(77, KivEngine::ClusterID::Class), QStringLiteral("7A"), 3003));
}

void TestUploadListItem::init()
{
    // Also undoes the setServerAddresses calls of earlier tests, which point uploads at an empty
    // or dead address.
    useServer(m_server);
    m_server.clearRequests();
}

void TestUploadListItem::uploadSendsSignedForm_data()
{
    QTest::addColumn<bool>("isClass");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("isOrg");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("sid");

    // Names are listed in sending order: these three first, then the others sorted with capitals
    // before small letters, and sign last.
    const QStringList head { "source", "version", "ignoreSign" };
    QTest::newRow("personal") << false << 0 << false << "/cloudspace/api/user/uploadFileMix"
                              << head
            + QStringList { "UID", "fileName", "filePath", "fileSize", "fileType", "folderId", "timeStamp", "sign" }
                              << QString();
    QTest::newRow("class") << true << 0 << false << "/clouddisk/api/course/uploadFiles"
                           << head
            + QStringList { "UID", "courseId", "fileName", "filePath", "fileSize", "fileType", "folderId", "sid",
                  "timeStamp", "sign" }
                           << "3003";
    const QStringList orgFields
        = head + QStringList { "UID", "fileName", "filePath", "fileSize", "folderId", "sid", "timeStamp", "sign" };
    // With the flag set, sid is the last argument of setFromData, 9009; with kind 8 and no flag it
    // is the third, 5005.
    QTest::newRow("organisation flag") << false << 0 << true << "/cloudspace/api/organization/file/upload" << orgFields
                                       << "9009";
    QTest::newRow("kind 8") << false << 8 << false << "/cloudspace/api/organization/file/upload" << orgFields << "5005";
}

void TestUploadListItem::uploadSendsSignedForm()
{
    QFETCH(bool, isClass);
    QFETCH(int, kind);
    QFETCH(bool, isOrg);
    QFETCH(QString, path);
    QFETCH(QStringList, fields);
    QFETCH(QString, sid);

    m_server.onServiceReply("POST", path, 1, QJsonObject { { "fileId", 12 } });
    UploadListItem row;
    // Each data row sets all the ids, so the personal row also proves that unused ones stay out of
    // the form: no courseId and no sid.
    row.setFromData(isClass, 77);
    row.setFromData(kind, 0, 5005, isOrg, 9009);
    QSignalSpy success(&row, &UploadListItem::uploadSucess);
    row.startUpload(m_file, 31, prefix());
    // Checked before the test waits: 2 is the status of a started file upload, replaced by 16 on
    // success or 4 on failure.
    QCOMPARE(row.uploadStatus(), 2);
    QVERIFY(success.wait());

    const auto requests = m_server.requests(path);
    QCOMPARE(requests.size(), 1);
    const auto sent = requests.first().textParts();
    QCOMPARE(names(sent), fields);
    QCOMPARE(value(sent, "source"), QStringLiteral("1"));
    QCOMPARE(value(sent, "version"), QStringLiteral("5.1.0"));
    QCOMPARE(value(sent, "ignoreSign"), QStringLiteral("source,version,fileData"));
    QCOMPARE(value(sent, "UID"), QStringLiteral("4242"));
    QCOMPARE(value(sent, "folderId"), QStringLiteral("31"));
    QCOMPARE(value(sent, "fileName"), QStringLiteral("lesson notes.txt"));
    QCOMPARE(value(sent, "fileSize"), QStringLiteral("11"));
    QVERIFY(value(sent, "filePath").startsWith(QStringLiteral("00/")));
    QCOMPARE(value(sent, "sid"), sid);
    if (isClass)
        QCOMPARE(value(sent, "courseId"), QStringLiteral("77"));

    // Rebuilds the signature from what the server received. The form's own ignoreSign names
    // source, version and fileData; ignoreSign itself and sign are left out too. The personal form
    // thus signs seven fields, UID to timeStamp. The QMap sorts them by name, so arrival order
    // does not matter.
    QMap<QString, QString> signedFields;
    for (const auto &f : sent) {
        if (f.first != "source" && f.first != "version" && f.first != "ignoreSign" && f.first != "sign")
            signedFields.insert(f.first, f.second);
    }
    QCOMPARE(value(sent, "sign"), KivNetworkConfig::getSignKey(signedFields));
    const LocalHttpServer::Part *file = requests.first().part("fileData");
    QVERIFY(file);
    QCOMPARE(file->fileName, QStringLiteral("lesson notes.txt"));
    QCOMPARE(file->body, QByteArray("hello cloud"));
}

void TestUploadListItem::successReportsUserFileIdAndRefreshesDisk()
{
    m_server.onServiceReply("POST", "/cloudspace/api/user/uploadFileMix", 1,
        QJsonObject { { "userFileId", 880 }, { "fileId", 12 }, { "fileName", "lesson notes.txt" } });
    MessageCapture log;
    UploadListItem row;
    QSignalSpy success(&row, &UploadListItem::uploadSucess);
    QSignalSpy refresh(KivEngine::CoreEngine::instance(), &KivEngine::CoreEngine::signalRefreshCloudDisk);
    row.startUpload(m_file, 0, prefix());
    QVERIFY(success.wait());
    // The reply carries both ids; userFileId (880) wins over fileId (12).
    QCOMPARE(success.first().at(0).toULongLong(), 880ull);
    QCOMPARE(success.first().at(1).toString(), QStringLiteral("lesson notes.txt"));
    QCOMPARE(row.uploadStatus(), 16);
    // One finished upload asks for two refreshes, with type 6 first and 7 second.
    QCOMPARE(refresh.size(), 2);
    QCOMPARE(refresh.at(0).at(0).value<CLOUD_DISK_TYPE>(), CLOUD_DISK_TYPE(6));
    QCOMPARE(refresh.at(1).at(0).value<CLOUD_DISK_TYPE>(), CLOUD_DISK_TYPE(7));
    QVERIFY(row.findChild<QLabel *>("progressLabel")->isHidden());
    QVERIFY(row.findChild<QPushButton *>("statusButton")->styleSheet().contains("success.svg"));
    QCOMPARE(row.findChild<QLabel *>("fileNameLabel")->text(), QStringLiteral("lesson notes.txt"));
    QCOMPARE(row.findChild<QLabel *>("fileSizeLabel")->text(), QStringLiteral("11B"));
    QVERIFY(log.containsPart(QtInfoMsg, "[ZPK Upload] UploadListItem::startUpload, localFilePath:"));
    QVERIFY(log.containsPart(QtInfoMsg, "[ZPK Upload] UploadListItem::startUpload, uploadUrl:"));
    QVERIFY(log.containsPart(QtInfoMsg, "business: \"云盘文件\""));
    QVERIFY(log.containsPart(QtInfoMsg, "jsonData----->"));
    KIV_VERIFY_NO_PROBLEMS(log);
}

void TestUploadListItem::percentInFileNameArrivesUnchanged()
{
    m_server.onServiceReply("POST", "/cloudspace/api/user/uploadFileMix", 1, QJsonObject());
    // The text %41 can be misread in two ways: percent-decoding would turn it into "A", and
    // QString::arg would take it for a place marker. The name must arrive untouched, both alone
    // and as the end of filePath.
    const QString path = writeFile(m_dir, QStringLiteral("score 100%41 & more.txt"), QByteArray("x"));
    UploadListItem row;
    QSignalSpy success(&row, &UploadListItem::uploadSucess);
    row.startUpload(path, 0, prefix());
    QVERIFY(success.wait());
    const auto sent = m_server.requests("/cloudspace/api/user/uploadFileMix").value(0).textParts();
    QCOMPARE(value(sent, "fileName"), QStringLiteral("score 100%41 & more.txt"));
    QVERIFY(value(sent, "filePath").endsWith(QStringLiteral("/score 100%41 & more.txt")));
}

void TestUploadListItem::serverFailureShowsFailedRow()
{
    m_server.onServiceReply("POST", "/cloudspace/api/user/uploadFileMix", 5, QJsonObject { { "fileId", 61 } },
        QStringLiteral("quota exceeded"));
    UploadListItem row;
    QSignalSpy failed(&row, &UploadListItem::uploadFailed);
    row.startUpload(m_file, 0, prefix());
    QVERIFY(failed.wait());
    // The id from the reply travels with the failure too. The server's message "quota exceeded"
    // does not: the signal's second argument stays empty, and the tooltip shows the code 5.
    QCOMPARE(failed.first().at(0).toULongLong(), 61ull);
    QCOMPARE(failed.first().at(1).toString(), QString());
    QCOMPARE(row.uploadStatus(), 4);
    QVERIFY(row.findChild<QLabel *>("progressLabel")->text().contains("ID_UploadFailed"));
    const QPushButton *status = row.findChild<QPushButton *>("statusButton");
    QVERIFY(status->styleSheet().contains("failed.svg"));
    QVERIFY(status->toolTip().contains("5"));
}

void TestUploadListItem::unreadableFileFailsTheRow()
{
    UploadListItem row;
    QSignalSpy failed(&row, &UploadListItem::uploadFailed);
    row.startUpload(m_dir.filePath("missing.txt"), 0, prefix());
    // wait only sees signals emitted after it starts, so the failure must come after startUpload
    // has returned; one sent from inside it would end in a timeout here.
    QVERIFY(failed.wait());
    QCOMPARE(row.uploadStatus(), 4);
    QVERIFY(m_server.requests().isEmpty());
}

void TestUploadListItem::transferThatCannotStartFailsTheRow()
{
    // No API server: the upload address is not absolute.
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), QUrl(), QUrl());
    UploadListItem row;
    QSignalSpy failed(&row, &UploadListItem::uploadFailed);
    row.startUpload(m_file, 0, prefix());
    QVERIFY(failed.wait());
    QCOMPARE(row.uploadStatus(), 4);
}

void TestUploadListItem::rowsActOnlyOnTheirOwnTask()
{
    m_server.onServiceReply("POST", "/cloudspace/api/user/uploadFileMix", 1, QJsonObject(), QString(), 2000);
    UploadListItem first;
    UploadListItem second;
    QSignalSpy firstDone(&first, &UploadListItem::uploadSucess);
    QSignalSpy secondDone(&second, &UploadListItem::uploadSucess);
    first.startUpload(m_file, 0, prefix());
    second.startUpload(m_file, 0, prefix());
    QVERIFY(!first.taskId().isEmpty());
    QVERIFY(first.taskId() != second.taskId());

    // 50 of 200 bytes is 25 percent. The signals are emitted by hand and reach both rows, so a row
    // must compare the task id before it changes anything.
    emit FileTransferManager::instance()->updateProcess(first.taskId(), QString(), QString(), 50, 200);
    QCOMPARE(first.findChild<QProgressBar *>("progressBar")->value(), 25);
    QCOMPARE(first.findChild<QLabel *>("progressLabel")->text(), QStringLiteral("25%"));
    QCOMPARE(second.findChild<QProgressBar *>("progressBar")->value(), 0);

    // The other manager drives the bar as well: 3 of 4 is 75 percent, and the first row keeps its
    // 25.
    emit FileUploadManager::instance()->uploadProgress(second.taskId(), 3, 4);
    QCOMPARE(second.findChild<QProgressBar *>("progressBar")->value(), 75);
    QCOMPARE(first.findChild<QProgressBar *>("progressBar")->value(), 25);

    // The row handles this inside emit, so the spies can be checked without a wait.
    emit FileTransferManager::instance()->updateStatus(
        second.taskId(), FileTransferStatus_Finished, QJsonObject { { "fileId", 3 } }, 0, 1);
    QCOMPARE(secondDone.size(), 1);
    QCOMPARE(firstDone.size(), 0);
    QCOMPARE(first.uploadStatus(), 2);
}

void TestUploadListItem::progressWithoutBytesChangesNothing()
{
    UploadListItem row;
    row.startUpload(m_dir.filePath("missing-too.txt"), 0, prefix());
    const QString id = row.taskId();
    auto *bar = row.findChild<QProgressBar *>("progressBar");
    // Neither 0 bytes sent nor a total of 0 may move the bar or write a label; a percentage would
    // have to divide by that total.
    emit FileTransferManager::instance()->updateProcess(id, QString(), QString(), 0, 100);
    emit FileTransferManager::instance()->updateProcess(id, QString(), QString(), 10, 0);
    emit FileUploadManager::instance()->uploadProgress(id, 10, 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(row.findChild<QLabel *>("progressLabel")->text(), QString());
}

void TestUploadListItem::uploadWithoutLoginSendsTemporaryForm()
{
    const QString path = "/cloudspace/api/base/uploadTempFile";
    m_server.onServiceReply("POST", path, 1, QJsonObject { { "fileId", 4 } });
    MessageCapture log;
    UploadListItem row;
    QSignalSpy success(&row, &UploadListItem::uploadSucess);
    // In this place startUpload takes the folder id, but 99 has no field in this form: folderId is
    // absent from the expected names. UID is 1000084 in place of the 4242 that the other uploads
    // send.
    row.startUploadWithoutLogin(m_file, 99, prefix());
    QVERIFY(success.wait());
    const auto sent = m_server.requests(path).value(0).textParts();
    QCOMPARE(names(sent),
        QStringList(
            { "source", "version", "ignoreSign", "UID", "fileName", "filePath", "fileSize", "timeStamp", "sign" }));
    QCOMPARE(value(sent, "UID"), QStringLiteral("1000084"));
    QVERIFY(!log.containsPart(QtInfoMsg, "[ZPK Upload]"));
    QVERIFY(log.containsPart(QtInfoMsg, "stage= start_without_login"));
    QVERIFY(log.containsPart(QtInfoMsg, "stage= callback_without_login"));
}

void TestUploadListItem::attachmentSave_data()
{
    QTest::addColumn<int>("errNo");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("saved") << 1 << true;
    QTest::newRow("refused") << 3 << false;
}

void TestUploadListItem::attachmentSave()
{
    QFETCH(int, errNo);
    QFETCH(bool, succeeds);
    m_server.onServiceReply("POST", "/cloudspace/api/appendix/saveFile", errNo, QJsonObject(), "no room");
    MessageCapture log;
    UploadListItem row;
    // With kind 4, startUpload sends no file: the path is empty and the second argument here,
    // 5566, goes out as originId in a plain form.
    row.setFromData(4, 5566, 0, false, 0);
    QSignalSpy success(&row, &UploadListItem::uploadSucess);
    QSignalSpy failed(&row, &UploadListItem::uploadFailed);
    row.startUpload(QString(), 12, prefix());
    // Waits only for the expected outcome, so the opposite signal ends in a timeout and fails the
    // test.
    QVERIFY(succeeds ? success.wait() : failed.wait());
    QSignalSpy &outcome = succeeds ? success : failed;
    QCOMPARE(outcome.first().at(0).toULongLong(), 5566ull);
    QCOMPARE(outcome.first().at(1).toString(), QString());
    // This way of saving leaves the status at 2 whether it succeeds or fails, unlike a file
    // upload, which goes to 16 or 4.
    QCOMPARE(row.uploadStatus(), 2);
    const QUrlQuery form = m_server.requests("/cloudspace/api/appendix/saveFile").value(0).form();
    QCOMPARE(form.queryItemValue("UID"), QStringLiteral("4242"));
    QCOMPARE(form.queryItemValue("originId"), QStringLiteral("5566"));
    QCOMPARE(form.queryItemValue("folderId"), QStringLiteral("12"));
    QCOMPARE(log.contains(QtInfoMsg, "networkError=0, errorNo=3, errorString=no room"), !succeeds);
}

void TestUploadListItem::attachmentSaveOnDeadNetworkFails()
{
    // A port that was free a moment ago: nobody answers there.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    // The port must be read before close, after which serverPort returns 0.
    const QUrl address(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
    probe.close();
    KivEngine::CoreEngine::instance()->setServerAddresses(address, address, address);
    UploadListItem row;
    row.setFromData(4, 7, 0, false, 0);
    QSignalSpy failed(&row, &UploadListItem::uploadFailed);
    row.startUpload(QString(), 0, prefix());
    QVERIFY(failed.wait());
    QCOMPARE(failed.first().at(0).toULongLong(), 7ull);
}

void TestUploadListItem::silentServerFailsRowAfterIdleBound()
{
    KivNetworkAccessManager::setUploadIdleTimeout(300);
    // The request is accepted but never answered, so only the idle timeout can end the upload.
    m_server.on("POST", "/cloudspace/api/user/uploadFileMix", [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response;
        response.delivery = LocalHttpServer::Delivery::Never;
        return response;
    });
    UploadListItem row;
    QSignalSpy failed(&row, &UploadListItem::uploadFailed);
    QSignalSpy succeeded(&row, &UploadListItem::uploadSucess);
    row.startUpload(m_file, 0, prefix());
    QTRY_COMPARE(m_server.requests("/cloudspace/api/user/uploadFileMix").size(), 1);
    // Compares the count instead of using wait, because the failure may already have come while
    // the line above ran the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, KivTest::kWaitMs);
    QCOMPARE(succeeded.count(), 0);
    QCOMPARE(row.uploadStatus(), 4);
    QTRY_COMPARE(m_server.openRequests(), 0);
    // The timeout is static and would otherwise apply to rows of later tests.
    KivNetworkAccessManager::setUploadIdleTimeout(0);
}

void TestUploadListItem::lateCallbackOfDeletedRowIsDropped()
{
    MessageCapture log;
    auto *row = new UploadListItem;
    row->startUpload(m_file, 0, prefix());
    // The test has not waited since startUpload, so the row dies before its callback arrives. The
    // callback must notice that, log the warning and send nothing; touching the row would use
    // freed memory.
    delete row;
    QTRY_VERIFY(log.containsPart(QtWarningMsg, "oops the upload list item func gone"));
    QVERIFY(m_server.requests().isEmpty());
}

void TestUploadListItem::editRowReportsSuccessWithoutFileId()
{
    m_server.onServiceReply("POST", "/cloudspace/api/user/editFileOnline", 1, QJsonObject());
    MessageCapture log;
    UploadAsEditListItem row;
    QSignalSpy success(&row, &UploadListItem::uploadSucess);
    // The edit row has its own startUpload, whose second argument is a file id and not a folder
    // id: 321 arrives as fileId.
    row.startUpload(m_file, 321, 8);
    QVERIFY(success.wait());
    // The reply has no id, and that still counts as success: the signal then carries 0 and an
    // empty name.
    QCOMPARE(success.first().at(0).toULongLong(), 0ull);
    QCOMPARE(success.first().at(1).toString(), QString());
    QVERIFY(log.containsPart(QtInfoMsg, "[ZPK Upload] UploadAsEditListItem::startUpload, localFilePath:"));
    const auto sent = m_server.requests("/cloudspace/api/user/editFileOnline").value(0).textParts();
    QCOMPARE(value(sent, "fileId"), QStringLiteral("321"));
}

void TestUploadListItem::lifetimeLinesStopAtBudget()
{
    const int before = UploadListItem::lifetimeLinesWritten();
    // The counter covers the whole process, so this test needs the rows that tests before it
    // created.
    QVERIFY(before > 0);
    MessageCapture log;
    // Two lines per row (created, destroyed); one more row than the budget allows.
    const int rows = (UploadListItem::kLifetimeLineBudget - before) / 2 + 2;
    // Each pass creates and destroys a row. With 9 lines left, 9 / 2 + 2 gives 6 rows, which ask
    // for 12 lines, and just 9 may be written.
    for (int i = 0; i < rows; ++i) {
        UploadListItem row;
    }
    const QStringList lines = log.messages(QtInfoMsg).filter("[UPLOAD_LIFETIME] stage=");
    QCOMPARE(lines.size(), UploadListItem::kLifetimeLineBudget - before);
    QCOMPARE(UploadListItem::lifetimeLinesWritten(), UploadListItem::kLifetimeLineBudget);
    QVERIFY(lines.first().contains(" object_address= "));
    QVERIFY(lines.first().contains(" thread= "));
}

QTEST_MAIN(TestUploadListItem)
#include "tst_uploadlistitem.moc"
