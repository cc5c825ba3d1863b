/*
 * Checks across a process boundary that text and marker written by the bridge can be fetched by
 * another clipboard client. The bridge writes once, then xclip is started anew for each format
 * asked for. It needs the xclip program and a clipboard that both processes share.
 */
#include "FakeWebView.h"
#include "web/GlobalWebBridge.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTimer>
#include <QtTest>

namespace {

// Runs xclip in a second process and returns what it printed. The wait is a
// running event loop: this process owns the clipboard and must answer xclip.
QByteArray xclip(const QStringList &arguments)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    // A program that can't be started never emits finished, so without this the loop would run
    // until the timeout.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // With the loop as context the timer dies with it, so a quick answer leaves no late call
    // behind.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral("xclip"),
        QStringList { QStringLiteral("-selection"), QStringLiteral("clipboard") } + arguments
            + QStringList { QStringLiteral("-o") });
    loop.exec();
    // Still running means that the ten seconds passed; the process has to be gone before its
    // QProcess is destroyed.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return process.readAllStandardOutput();
}

} // namespace

class TestBridgeClipboard : public QObject
{
    Q_OBJECT

private slots:
    void anotherProcessReadsTheTextAndTheMarker();
};

void TestBridgeClipboard::anotherProcessReadsTheTextAndTheMarker()
{
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    bridge.writeToClipboard(
        QStringLiteral("{\"mimeType\":\"text/plain\",\"text\":\"copied \\u8bfe \\\"x\\\"\",\"clientIgnore\":\"1\"}"));
    QVERIFY(QGuiApplication::clipboard()->ownsClipboard());
    QCOMPARE(QString::fromUtf8(xclip({ QStringLiteral("-t"), QStringLiteral("UTF8_STRING") })),
        QStringLiteral("copied 课 \"x\""));
    // TARGETS asks for the list of offered formats, which xclip prints one to a line.
    const QList<QByteArray> targets = xclip({ QStringLiteral("-t"), QStringLiteral("TARGETS") }).split('\n');
    QVERIFY2(targets.contains(GlobalWebBridge::kClipboardMarkerFormat.toLatin1()), targets.join(' ').constData());
    QCOMPARE(
        xclip({ QStringLiteral("-t"), GlobalWebBridge::kClipboardMarkerFormat }), GlobalWebBridge::kClipboardMarker);
}

QTEST_MAIN(TestBridgeClipboard)
#include "tst_bridgeclipboard.moc"
