#include "FakeWebView.h"
#include "KivTestUtils.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "clouddisk/KivSaveFileToCloudDlg.h"
#include "clouddisk/SaveToCloudDiskWidget.h"
#include "web/GlobalWebBridge.h"
#include "web/PageFileSaver.h"

#include "CoreEngine.h"
#include "KivUtilsWeb.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {

QString replyScript(int code, const QString &message)
{
    const QJsonObject reply { { QStringLiteral("type"), QStringLiteral("basicCapacity_saveFile") },
        { QStringLiteral("cbId"), QString() },
        { QStringLiteral("data"),
            QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("message"), message } } } };
    const QString json = QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
    return KivUtils::catchedJs(KivUtils::catchedJs(
        QStringLiteral("window.widget.onMessage('%1')").arg(GlobalWebBridge::escapeForScript(json))));
}

QString request(const QJsonObject &data)
{
    const QJsonObject envelope { { QStringLiteral("type"), QStringLiteral("basicCapacity_saveFile") },
        { QStringLiteral("cbId"), QStringLiteral("c1") }, { QStringLiteral("data"), data } };
    return QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact));
}

// The files the saver left in the temporary folder.
QStringList leftOvers()
{
    QStringList found;
    QDirIterator it(QStandardPaths::writableLocation(QStandardPaths::TempLocation),
        QStringList { QStringLiteral("kivsavefile-*") }, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext())
        found << it.next();
    return found;
}

SaveToCloudDiskWidget *shownPanel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *panel = qobject_cast<SaveToCloudDiskWidget *>(widget))
            return panel;
    }
    return nullptr;
}

class TestBridge : public GlobalWebBridge
{
public:
    using GlobalWebBridge::GlobalWebBridge;
    using GlobalWebBridge::postMessageImpl;
};

} // namespace

class TestPageSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusedRequests_data();
    void refusedRequests();
    void plainFileNames_data();
    void plainFileNames();
    void tempFileHoldsTheText();
    void cancelSendsNothing();
    void goneBridgeSavesNothing();
    void uploadOutcome_data();
    void uploadOutcome();

private:
    LocalHttpServer m_server;
};

void TestPageSaveFile::initTestCase()
{
    QVERIFY(m_server.listen());
}

void TestPageSaveFile::init()
{
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), m_server.baseUrl(), m_server.baseUrl());
    KivEngine::CoreEngine::instance()->setCurrentUserId(4242);
    SaveToCloudDiskWidget::m_upLoadCount = 0;
}

void TestPageSaveFile::cleanup()
{
    QVERIFY(leftOvers().isEmpty());
}

void TestPageSaveFile::refusedRequests_data()
{
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<QString>("message");
    const QString suffix = QStringLiteral("fileSuffix");
    const QString content = QStringLiteral("content");
    QTest::newRow("no suffix") << QJsonObject { { content, QStringLiteral("x") } }
                               << QStringLiteral("fileSuffix is empty");
    QTest::newRow("empty suffix") << QJsonObject { { suffix, QString() } } << QStringLiteral("fileSuffix is empty");
    QTest::newRow("climbing suffix") << QJsonObject { { suffix, QStringLiteral("/../../etc/x") } }
                                     << QStringLiteral("fileSuffix is invalid");
    QTest::newRow("backslash suffix") << QJsonObject { { suffix, QStringLiteral("a\\b") } }
                                      << QStringLiteral("fileSuffix is invalid");
    QTest::newRow("blank suffix") << QJsonObject { { suffix, QStringLiteral("  ") } }
                                  << QStringLiteral("fileSuffix is invalid");
    QTest::newRow("object content") << QJsonObject { { suffix, QStringLiteral("txt") }, { content, QJsonObject() } }
                                    << QStringLiteral("content is not a text");
    QTest::newRow("oversized content") << QJsonObject { { suffix, QStringLiteral("txt") },
        { content, QString(PageFileSaver::kMaxContentBytes / 2 + 1, QChar(0x00e9)) } }
                                       << QStringLiteral("content is too large");
}

void TestPageSaveFile::refusedRequests()
{
    QFETCH(QJsonObject, data);
    QFETCH(QString, message);
    FakeWebView view;
    TestBridge bridge(&view);
    bool dialogShown = false;
    KivTest::whenModal<KivSaveFileToCloudDlg>(&bridge, [&dialogShown](KivSaveFileToCloudDlg *dialog) {
        dialogShown = true;
        dialog->reject();
    });
    MessageCapture capture;
    QVERIFY(bridge.postMessageImpl(request(data)));
    KivTest::spinEventLoop(30);
    QVERIFY(!dialogShown);
    QCOMPARE(view.scripts, QStringList { replyScript(-1, message) });
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("[saveFile] error: ") + message));
}

void TestPageSaveFile::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("plain");
    QTest::newRow("plain") << "report"
                           << "txt" << true;
    QTest::newRow("dots in name") << ".."
                                  << "txt" << true;
    QTest::newRow("slash in name") << "../report"
                                   << "txt" << false;
    QTest::newRow("slash in suffix") << "report"
                                     << "txt/../../x" << false;
    QTest::newRow("backslash") << "a\\b"
                               << "txt" << false;
    QTest::newRow("drive") << "c:"
                           << "txt" << false;
    QTest::newRow("control") << QString("a\nb") << "txt" << false;
    QTest::newRow("empty name") << ""
                                << "txt" << false;
    QTest::newRow("empty suffix") << "report"
                                  << "" << false;
}

void TestPageSaveFile::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    QFETCH(bool, plain);
    QCOMPARE(PageFileSaver::isPlainFileName(name, suffix), plain);
}

void TestPageSaveFile::tempFileHoldsTheText()
{
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QByteArray content = QStringLiteral("Grüße 'a' \\ b").toUtf8();
    QString error;
    const QString path = PageFileSaver::writeTempFile(QStringLiteral("report"), QStringLiteral("md"), content, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("report.md"));
    QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).absolutePath(), QFileInfo(temp).absoluteFilePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    file.close();

    // A second file of the same name overwrites nothing.
    const QString second = PageFileSaver::writeTempFile(QStringLiteral("report"), QStringLiteral("md"), "2", &error);
    QVERIFY(!second.isEmpty());
    QVERIFY(second != path);
    PageFileSaver::removeTempFile(second);

    PageFileSaver::removeTempFile(path);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));

    const QString refused
        = PageFileSaver::writeTempFile(QStringLiteral("../evil"), QStringLiteral("txt"), content, &error);
    QVERIFY(refused.isEmpty());
    QVERIFY(error.startsWith(QStringLiteral("Failed to create temp file: ")));
    QVERIFY(!QFileInfo::exists(QDir(temp).filePath(QStringLiteral("../evil.txt"))));
}

void TestPageSaveFile::cancelSendsNothing()
{
    FakeWebView view;
    TestBridge bridge(&view);
    bridge.setSaveFileName(QStringLiteral("lesson"));
    QString presetName;
    QString presetSuffix;
    KivTest::whenModal<KivSaveFileToCloudDlg>(&bridge, [&](KivSaveFileToCloudDlg *dialog) {
        presetName = dialog->getFileName();
        presetSuffix = dialog->getFileSuffix();
        dialog->reject();
    });
    QVERIFY(bridge.postMessageImpl(request(QJsonObject { { QStringLiteral("fileSuffix"), QStringLiteral("txt") },
        { QStringLiteral("content"), QStringLiteral("hello") } })));
    QCOMPARE(presetName, QStringLiteral("lesson"));
    QCOMPARE(presetSuffix, QStringLiteral("txt"));
    KivTest::spinEventLoop(30);
    QVERIFY(view.scripts.isEmpty());
    QVERIFY(leftOvers().isEmpty());
}

void TestPageSaveFile::goneBridgeSavesNothing()
{
    FakeWebView view;
    auto *bridge = new TestBridge(&view);
    QObject owner;
    // The page goes away while the user is still in the dialog.
    KivTest::whenModal<KivSaveFileToCloudDlg>(&owner, [bridge](KivSaveFileToCloudDlg *dialog) {
        delete bridge;
        dialog->accept();
    });
    QVERIFY(bridge->postMessageImpl(request(QJsonObject { { QStringLiteral("fileSuffix"), QStringLiteral("txt") } })));
    KivTest::spinEventLoop(30);
    QVERIFY(view.scripts.isEmpty());
    QVERIFY(!shownPanel());
}

void TestPageSaveFile::uploadOutcome_data()
{
    QTest::addColumn<int>("errNo");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("saved") << 1 << 0 << QString();
    QTest::newRow("failed") << 9 << -1 << QStringLiteral("ID_downloadfailed");
}

void TestPageSaveFile::uploadOutcome()
{
    QFETCH(int, errNo);
    QFETCH(int, code);
    QFETCH(QString, message);
    m_server.clearRequests();
    m_server.onServiceReply("POST", "/cloudspace/api/user/uploadFileMix", errNo, QJsonObject { { "fileId", 73 } });
    FakeWebView view;
    TestBridge bridge(&view);
    bridge.setSaveFileName(QStringLiteral("lesson"));
    KivTest::whenModal<KivSaveFileToCloudDlg>(&bridge, [](KivSaveFileToCloudDlg *dialog) { dialog->accept(); });
    const QString content = QStringLiteral("Ünïcode 'text'");
    QVERIFY(bridge.postMessageImpl(request(QJsonObject {
        { QStringLiteral("fileSuffix"), QStringLiteral("txt") }, { QStringLiteral("content"), content } })));
    QCOMPARE(leftOvers().size(), 1);
    QVERIFY(QFileInfo::exists(QDir(leftOvers().constFirst()).filePath(QStringLiteral("lesson.txt"))));
    SaveToCloudDiskWidget *panel = shownPanel();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QPointer<SaveToCloudDiskWidget> guard(panel);
    QSignalSpy outcome(panel,
        errNo == 1 ? &SaveToCloudDiskWidget::saveToCloudDiskSucess : &SaveToCloudDiskWidget::saveToCloudDiskFailed);
    QVERIFY(outcome.wait(KivTest::kWaitMs));
    KivTest::spinEventLoop(30);
    QCOMPARE(view.scripts, QStringList { replyScript(code, message) });
    QVERIFY(leftOvers().isEmpty());
    QVERIFY(!guard);
    const auto sent = m_server.requests(QStringLiteral("/cloudspace/api/user/uploadFileMix"));
    QCOMPARE(sent.size(), 1);
}

QTEST_MAIN(TestPageSaveFile)
#include "tst_pagesavefile.moc"
