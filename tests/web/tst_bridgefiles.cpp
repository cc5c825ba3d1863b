/*
 * Drives the bridge's file, picture and clipboard requests from start to end, with a fake web view
 * in place of the page. A save request blocks in a modal file dialog, so a DialogAnswer has to be
 * created before the call and works from a timer inside the dialog's own event loop. Results are
 * read from the signals handed on, the files written, the clipboard, the settings and the number
 * of visible notices. Settings, clipboard, server addresses and the current Model are global, so
 * init and cleanup set them anew around every data row.
 */
#include "FakeWebView.h"
#include "MessageCapture.h"
#include "web/GlobalWebBridge.h"
#include "web/PageFileSaver.h"

#include "CoreEngine.h"
#include "FileTransferState.h"
#include "KivNetworkAccessManager.h"
#include "KivSettings.h"
#include "Model.h"
#include "tips/SimpleMessagePopup.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Width and height differ, so a test that checks the size also notices when the two are swapped.
QString base64Png(int width = 4, int height = 3)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    return QString::fromLatin1(pngOf(image).toBase64());
}

// Computes the CRC-32 that PNG chunks carry, bit by bit. The inner mask 0u - (crc & 1u) is all
// ones when the lowest bit is set and zero otherwise, so the polynomial is applied only in the
// first case.
quint32 crc32Of(const char *data, int size)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The start value of all ones and this final inversion both belong to the PNG checksum;
    // leaving out either gives a different number.
    return ~crc;
}

// A tiny PNG whose header declares width x height pixels.
QString declaringPng(quint32 width, quint32 height)
{
    // Starts from a real picture of one pixel, so everything but the declared size stays well
    // formed and the data stays small.
    QByteArray png = pngOf(QImage(1, 1, QImage::Format_ARGB32));
    // Signature (8), length (4), "IHDR" (4), then width and height.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The checksum covers the chunk type and its 13 bytes of data, 4 + 13 = 17 bytes from offset
    // 12, and is stored right after them at 12 + 17 = 29. With the old checksum a decoder could
    // refuse the picture for that reason and not for its size.
    const quint32 crc = crc32Of(png.constData() + 12, 17);
    qToBigEndian(crc, png.data() + 29);
    return QString::fromLatin1(png.toBase64());
}

// The bridge takes its requests as JSON text, the way a page would send them.
QString request(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Counts only bubbles that are windows of their own. That works here because these tests show no
// window that could become a bubble's parent.
int popupCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<SimpleMessagePopup *>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

// Answers the next save dialog as a user would: records what it offers, then
// types the name (a relative name goes into folder) or cancels.
class DialogAnswer : public QObject
{
public:
    DialogAnswer(const QString &folder, const QString &chosen) : m_folder(folder), m_chosen(chosen)
    {
        // Runs while the bridge call is still waiting in the dialog; code after that call would
        // come too late to answer it.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // No dialog yet: the timer keeps running and looks again 20 ms later.
            if (!dialog)
                return;
            // Each object answers one dialog only; a second one in the same test would need its
            // own.
            m_timer.stop();
            shown = true;
            offered = dialog->selectedFiles().value(0);
            filter = dialog->nameFilters().join(QStringLiteral(";;"));
            caption = dialog->windowTitle();
            if (m_chosen.isEmpty()) {
                dialog->reject();
                return;
            }
            // fileNameEdit is the name of the input field in Qt's own file dialog, so this needs
            // the non-native dialog. An absolute name would be kept as it is, without the folder.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QDir(m_folder).filePath(m_chosen));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs and can add its checks.
            static_cast<QDialog *>(dialog)->accept();
        });
        m_timer.start(20);
    }

    // Still false after the bridge call means that no dialog was answered, which the refusal tests
    // rely on.
    bool shown = false;
    QString offered;
    QString filter;
    QString caption;

private:
    // Being a member, the timer stops with the object, so an unused answer can't reach into a
    // later test's dialog.
    QTimer m_timer;
    QString m_folder;
    QString m_chosen;
};

} // namespace

class TestBridgeFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void download_data();
    void download();
    void downloadRefusesOtherSchemes_data();
    void downloadRefusesOtherSchemes();
    void plainFileName_data();
    void plainFileName();
    void clipboardMarker_data();
    void clipboardMarker();
    void brokenPictures_data();
    void brokenPictures();
    void saveBase64Picture_data();
    void saveBase64Picture();
    void insertIntoTheClassroom();

private:
    QTemporaryDir m_dir;
    QString m_saveFolder;
    QString m_target;
};

void TestBridgeFiles::init()
{
    // Relative addresses in the download rows are expected to resolve against the second of these,
    // the static server.
    KivEngine::CoreEngine::instance()->setServerAddresses(
        QUrl(QStringLiteral("https://api.class.test")), QUrl(QStringLiteral("https://static.class.test/")), QUrl());
    // Gives each data row its own pair of folders, since m_dir lives as long as the test object:
    // saveas1 and target1, then saveas2 and target2.
    static int round = 0;
    ++round;
    m_saveFolder = m_dir.filePath(QStringLiteral("saveas%1").arg(round));
    m_target = m_dir.filePath(QStringLiteral("target%1").arg(round));
    // Only the target folder is created. The save folder is left missing on purpose for
    // saveBase64Picture, which expects the bridge to make it.
    QDir().mkpath(m_target);
    KivSettings::instance()->setSaveAsFilesPath(m_saveFolder);
    QGuiApplication::clipboard()->clear();
}

void TestBridgeFiles::cleanup()
{
    // The models in these tests live on the stack, so the global pointer must not be carried into
    // the next test.
    Model::setInstance(nullptr);
    // Bubbles stay up for a while after a test; removing them lets popupCount start from zero in
    // every row.
    for (QWidget *widget : QApplication::topLevelWidgets())
        delete widget;
}

void TestBridgeFiles::download_data()
{
    QTest::addColumn<QString>("url");
    // Files to create beforehand, written with saveas/ or target/ in front, which download()
    // replaces with the row's real folders.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("address");
    // The name comes from the query value n, not from the path. As report.pdf is already in the
    // save folder, report(1).pdf is offered.
    QTest::newRow("named by the query, made unique")
        << QStringLiteral("/file/get?id=7&n=report.pdf") << QStringList { QStringLiteral("saveas/report.pdf") }
        << QStringLiteral("saveas/report(1).pdf") << QStringLiteral("mine.pdf") << QStringLiteral("mine.pdf")
        << QStringLiteral("https://static.class.test/file/get?id=7&n=report.pdf");
    // A suffix of digits is not taken as a file type: the filter becomes the general one and x is
    // saved without .1 added.
    QTest::newRow("numeric suffix") << QStringLiteral("https://cos.storage.test/a/file.1") << QStringList()
                                    << QStringLiteral("saveas/file.1") << QStringLiteral("x") << QStringLiteral("x")
                                    << QStringLiteral("https://cos.storage.test/a/file.1");
    // Only the offered file name loses its folders; the address is requested with the query
    // unchanged.
    QTest::newRow("name leaving the folder")
        << QStringLiteral("/f?n=../../x.pdf") << QStringList() << QStringLiteral("saveas/x.pdf")
        << QStringLiteral("x.pdf") << QStringLiteral("x.pdf")
        << QStringLiteral("https://static.class.test/f?n=../../x.pdf");
    QTest::newRow("suffix added") << QStringLiteral("/d/report.pdf") << QStringList()
                                  << QStringLiteral("saveas/report.pdf") << QStringLiteral("report")
                                  << QStringLiteral("report.pdf")
                                  << QStringLiteral("https://static.class.test/d/report.pdf");
    // A different suffix is not replaced, the expected one is added after it: report.txt becomes
    // report.txt.pdf.
    QTest::newRow("other suffix kept") << QStringLiteral("/d/report.pdf") << QStringList()
                                       << QStringLiteral("saveas/report.pdf") << QStringLiteral("report.txt")
                                       << QStringLiteral("report.txt.pdf")
                                       << QStringLiteral("https://static.class.test/d/report.pdf");
    // The user agreed to report.txt, not to the name with the added suffix. If that one is taken,
    // a number goes in before the last suffix and the file already there stays untouched.
    QTest::newRow("appended name taken") << QStringLiteral("/d/report.pdf")
                                         << QStringList { QStringLiteral("target/report.txt.pdf") }
                                         << QStringLiteral("saveas/report.pdf") << QStringLiteral("report.txt")
                                         << QStringLiteral("report.txt(1).pdf")
                                         << QStringLiteral("https://static.class.test/d/report.pdf");
    QTest::newRow("http") << QStringLiteral("http://files.test/b.zip") << QStringList()
                          << QStringLiteral("saveas/b.zip") << QStringLiteral("b.zip") << QStringLiteral("b.zip")
                          << QStringLiteral("http://files.test/b.zip");
    // An empty choice makes DialogAnswer cancel, and an empty saved name means that no download
    // may be handed on.
    QTest::newRow("cancelled") << QStringLiteral("/d/report.pdf") << QStringList()
                               << QStringLiteral("saveas/report.pdf") << QString() << QString() << QString();
}

void TestBridgeFiles::download()
{
    QFETCH(QString, url);
    QFETCH(QStringList, existing);
    QFETCH(QString, offered);
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QFETCH(QString, address);
    // Takes the path by value because QString::replace changes the string it is called on.
    const auto place = [this](QString relative) {
        return relative.replace(QStringLiteral("saveas/"), m_saveFolder + QLatin1Char('/'))
            .replace(QStringLiteral("target/"), m_target + QLatin1Char('/'));
    };
    QDir().mkpath(m_saveFolder);
    for (const QString &file : existing) {
        QFile made(place(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
        // Known content, so that the end of the test can tell whether the file was overwritten.
        made.write("kept");
    }
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    QSignalSpy handed(FileTransferState::instance(), &FileTransferState::signalAddDownloadFile);
    DialogAnswer answer(m_target, chosen);
    // Returns only after the dialog is closed. The second argument appears in no expected value,
    // so it must not influence the offered name.
    bridge.download(url, QStringLiteral("ignored"));
    QVERIFY(answer.shown);
    QCOMPARE(answer.offered, place(offered));
    QCOMPARE(answer.caption, QStringLiteral("Save File"));
    // suffix() is the part after the last dot, so file.1 gives 1 and picks the filter without a
    // type.
    const QString suffix = QFileInfo(place(offered)).suffix();
    QCOMPARE(answer.filter,
        suffix == QLatin1String("1") ? QStringLiteral("Files (*);;All Files (*)")
                                     : QStringLiteral("%1 Files (*.%1);;All Files (*)").arg(suffix));
    if (saved.isEmpty()) {
        QCOMPARE(handed.count(), 0);
        return;
    }
    QCOMPARE(handed.count(), 1);
    const QList<QVariant> arguments = handed.constFirst();
    QCOMPARE(arguments.at(0).toString(), address);
    QCOMPARE(arguments.at(1).toString(), QDir(m_target).filePath(saved));
    QCOMPARE(arguments.at(2).toString(), QString());
    QCOMPARE(arguments.at(3).toInt(), 0);
    // An address that is handed on must also pass the network manager's own check, or the transfer
    // would be turned down later.
    QVERIFY(KivNetworkAccessManager::isWhiteUrl(address));
    // A download moves the remembered folder to the one the user chose; saving a picture, tested
    // further down, leaves it alone.
    QCOMPARE(KivSettings::instance()->getSaveAsFilesPath(), m_target);
    for (const QString &file : existing) {
        QFile kept(place(file));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }
}

void TestBridgeFiles::downloadRefusesOtherSchemes_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("data") << QStringLiteral("data:text/plain,hi");
    QTest::newRow("ftp") << QStringLiteral("ftp://files.test/a.pdf");
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)");
}

void TestBridgeFiles::downloadRefusesOtherSchemes()
{
    QFETCH(QString, url);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    QSignalSpy handed(FileTransferState::instance(), &FileTransferState::signalAddDownloadFile);
    MessageCapture capture;
    // Set up although no dialog is expected: if one did open, it would be answered and the test
    // would fail on shown instead of hanging.
    DialogAnswer answer(m_target, QStringLiteral("x"));
    bridge.download(url, QString());
    QVERIFY(!answer.shown);
    QCOMPARE(handed.count(), 0);
    // The network manager has to agree with the bridge here, so an address that got past one would
    // still be stopped by the other.
    QVERIFY(!KivNetworkAccessManager::isWhiteUrl(url));
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("GlobalWebBridge: download refused")));
}

void TestBridgeFiles::plainFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plain");
    QTest::newRow("plain") << QStringLiteral("a b.pdf") << QStringLiteral("a b.pdf");
    QTest::newRow("up") << QStringLiteral("../../x.pdf") << QStringLiteral("x.pdf");
    // Backslashes separate folders on every platform, also where the file system would allow them
    // in a name.
    QTest::newRow("backslash") << QStringLiteral("..\\..\\y.txt") << QStringLiteral("y.txt");
    // A drive prefix has no slash after it, so cutting at separators alone would leave it in the
    // name.
    QTest::newRow("drive") << QStringLiteral("C:evil.exe") << QStringLiteral("evil.exe");
    QTest::newRow("control") << QStringLiteral("a\nb.txt") << QStringLiteral("ab.txt");
    // The last part would be the parent folder and not a file, so the result is empty, as it is
    // for a path that ends in a slash.
    QTest::newRow("dot dot") << QStringLiteral("a/..") << QString();
    QTest::newRow("folder") << QStringLiteral("a/") << QString();
}

void TestBridgeFiles::plainFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, plain);
    QCOMPARE(PageFileSaver::plainFileName(name), plain);
}

void TestBridgeFiles::clipboardMarker_data()
{
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QJsonValue>("clientIgnore");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("marked");
    QTest::newRow("image, marked") << QStringLiteral("image/png") << QJsonValue(QStringLiteral("1")) << true << true;
    // A page may send the flag as a number or as a string; both forms of 1 set the marker, while 0
    // and a missing key do not.
    QTest::newRow("image, number 1") << QStringLiteral("image/png") << QJsonValue(1) << true << true;
    QTest::newRow("image, 0") << QStringLiteral("image/png") << QJsonValue(0) << true << false;
    QTest::newRow("image, absent") << QStringLiteral("image/png") << QJsonValue(QJsonValue::Undefined) << true << false;
    QTest::newRow("text, marked") << QStringLiteral("text/plain") << QJsonValue(QStringLiteral("1")) << true << true;
    QTest::newRow("json") << QStringLiteral("application/json") << QJsonValue(QStringLiteral("1")) << false << false;
    // The type is compared with regard to case, so this row copies nothing.
    QTest::newRow("upper case") << QStringLiteral("Image/png") << QJsonValue(QStringLiteral("1")) << false << false;
}

void TestBridgeFiles::clipboardMarker()
{
    QFETCH(QString, mimeType);
    QFETCH(QJsonValue, clientIgnore);
    QFETCH(bool, copied);
    QFETCH(bool, marked);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    // Every request carries a picture as well as a text, so the mimeType alone decides which of
    // the two reaches the clipboard.
    QJsonObject data { { QStringLiteral("mimeType"), mimeType }, { QStringLiteral("base64Data"), base64Png() },
        { QStringLiteral("text"), QStringLiteral("copied 'text'") } };
    // Undefined stands for a request without the key, which is a different case from the value 0.
    if (!clientIgnore.isUndefined())
        data.insert(QStringLiteral("clientIgnore"), clientIgnore);
    bridge.writeToClipboard(request(data));
    const QMimeData *content = QGuiApplication::clipboard()->mimeData();
    const bool image = mimeType.startsWith(QLatin1String("image"));
    // init cleared the clipboard, so anything found here was put there by this call.
    QCOMPARE(content && (content->hasImage() || content->hasText()), copied);
    // A copy is confirmed by one notice, whereas a refused type shows none.
    QCOMPARE(popupCount(), copied ? 1 : 0);
    if (!copied)
        return;
    QCOMPARE(content->hasImage(), image);
    if (image)
        QCOMPARE(qvariant_cast<QImage>(content->imageData()).size(), QSize(4, 3));
    else
        QCOMPARE(content->text(), QStringLiteral("copied 'text'"));
    QCOMPARE(content->hasFormat(GlobalWebBridge::kClipboardMarkerFormat), marked);
    if (marked)
        QCOMPARE(content->data(GlobalWebBridge::kClipboardMarkerFormat), GlobalWebBridge::kClipboardMarker);
    QCOMPARE(GlobalWebBridge::kClipboardMarker.size(), 15);
}

void TestBridgeFiles::brokenPictures_data()
{
    QTest::addColumn<QString>("base64");
    QTest::addColumn<QString>("warning");
    QTest::newRow("broken") << QStringLiteral("bm90IGEgcGljdHVyZQ==")
                            << QStringLiteral("Failed to load image from Base64 data");
    // 40 * 1024 * 1024 = 41943040 characters, the number quoted in the warning. The message names
    // the Base64 length, so the refusal is about the text and not about decoded pixels.
    QTest::newRow("40 MiB") << QString(40 * 1024 * 1024, QLatin1Char('A'))
                            << QStringLiteral("GlobalWebBridge: refused a picture of 41943040 Base64 characters");
    // The data itself is tiny and passes the length limit; only the declared size gives it away.
    // At 4 bytes a pixel, 40000 x 40000 would take 6.4 billion bytes.
    QTest::newRow("declares 40000 x 40000")
        << declaringPng(40000, 40000) << QStringLiteral("GlobalWebBridge: refused a picture of QSize(40000, 40000)");
}

// Sends the same bad picture through all three entry points in turn, so the counts below add up
// from one call to the next.
void TestBridgeFiles::brokenPictures()
{
    QFETCH(QString, base64);
    QFETCH(QString, warning);
    Model model;
    Model::setInstance(&model);
    QSignalSpy inserted(&model, &Model::signalInsertImageToClassroom);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    DialogAnswer answer(m_target, QStringLiteral("x.png"));
    MessageCapture capture;
    const QString data = request({ { QStringLiteral("mimeType"), QStringLiteral("image/png") },
        { QStringLiteral("base64Data"), base64 }, { QStringLiteral("fileName"), QStringLiteral("x.png") } });
    bridge.writeToClipboard(data);
    const QMimeData *content = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!content || !content->hasImage());
    // A failed copy is silent for the user and only logged, unlike a failed save or insert, which
    // each add a notice.
    QCOMPARE(popupCount(), 0);
    bridge.writeBase64ToLocal(data);
    // The picture is checked before the user is asked for a name.
    QVERIFY(!answer.shown);
    QCOMPARE(popupCount(), 1);
    bridge.insertBase64ToClassroom(data);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(popupCount(), 2);
    // One warning for each of the three calls; the total of three problems after it shows that
    // nothing else was logged.
    QCOMPARE(capture.messages(QtWarningMsg).count(warning), 3);
    QCOMPARE(capture.problems().size(), 3);
}

void TestBridgeFiles::saveBase64Picture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    // As with downloads, the picture's suffix is added after a foreign one: b.jpg becomes
    // b.jpg.png, and the content stays PNG.
    QTest::newRow("other suffix") << QStringLiteral("a.png") << QStringLiteral("b.jpg") << QStringLiteral("b.jpg.png");
    QTest::newRow("same suffix") << QStringLiteral("a.png") << QStringLiteral("b.png") << QStringLiteral("b.png");
    QTest::newRow("name from elsewhere") << QStringLiteral("../../a.png") << QStringLiteral("c")
                                         << QStringLiteral("c.png");
    QTest::newRow("cancelled") << QStringLiteral("a.png") << QString() << QString();
}

void TestBridgeFiles::saveBase64Picture()
{
    QFETCH(QString, fileName);
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    DialogAnswer answer(m_target, chosen);
    MessageCapture capture;
    bridge.writeBase64ToLocal(request({ { QStringLiteral("mimeType"), QStringLiteral("image/png") },
        { QStringLiteral("base64Data"), base64Png(5, 2) }, { QStringLiteral("fileName"), fileName } }));
    QVERIFY(answer.shown);
    // All rows offer a.png in the save folder, also the one whose name tries to climb out with
    // ../.
    QCOMPARE(answer.offered, QDir(m_saveFolder).filePath(QStringLiteral("a.png")));
    // The folder did not exist before the call, so the bridge has created it, even when the user
    // then cancels.
    QVERIFY(QFileInfo(m_saveFolder).isDir());
    if (saved.isEmpty()) {
        QCOMPARE(popupCount(), 0);
        return;
    }
    const QString path = QDir(m_target).filePath(saved);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    // 5 x 2 is not the default size of base64Png, so the file must hold the picture from this
    // request.
    QCOMPARE(reader.size(), QSize(5, 2));
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("Save image to ") + path));
    // The file went to the target folder, yet the remembered folder stays the same, unlike after a
    // download.
    QCOMPARE(KivSettings::instance()->getSaveAsFilesPath(), m_saveFolder);
    QCOMPARE(popupCount(), 1);
}

void TestBridgeFiles::insertIntoTheClassroom()
{
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    const QString data = request(
        { { QStringLiteral("mimeType"), QStringLiteral("image/png") }, { QStringLiteral("base64Data"), base64Png() } });
    // Outside a classroom there is no board: a failure notice.
    bridge.insertBase64ToClassroom(data);
    QCOMPARE(popupCount(), 1);
    Model model;
    // From here on there is a classroom to insert into; cleanup takes the pointer back.
    Model::setInstance(&model);
    QSignalSpy inserted(&model, &Model::signalInsertImageToClassroom);
    bridge.insertBase64ToClassroom(data);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(qvariant_cast<QPixmap>(inserted.constFirst().at(0)).size(), QSize(4, 3));
    // The data is a good picture, but the declared type is not an image, and that alone must stop
    // the insertion.
    bridge.insertBase64ToClassroom(request({ { QStringLiteral("mimeType"), QStringLiteral("text/plain") },
        { QStringLiteral("base64Data"), base64Png() } }));
    QCOMPARE(inserted.count(), 1);
    // One notice was there before the model existed, so the two calls since then add one between
    // them.
    QCOMPARE(popupCount(), 2);
}

QTEST_MAIN(TestBridgeFiles)
#include "tst_bridgefiles.moc"
