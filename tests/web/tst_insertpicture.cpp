#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "web/KivWebView.h"
#include "web/KivWebViewCapabilities_p.h"

#include "ClassroomControlCenter.h"
#include "PrScrnProxy.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QUrl kPageUrl(QStringLiteral("qrc:/kivtest/web/insertpicture.html"));

QJsonObject objectOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The replies about pictures the page got, as their "data".
class PictureReplies : public QObject
{
public:
    explicit PictureReplies(KivWebView *view)
    {
        connect(
            view, &KivWebView::postMessage, this, [this](const QString &type, const QString &, const QString &data) {
                if (type == QLatin1String("ready"))
                    ready = true;
                if (type != QLatin1String("seen"))
                    return;
                const QJsonObject reply = objectOf(objectOf(data).value(QStringLiteral("text")).toString());
                if (reply.value(QStringLiteral("type")).toString() == QLatin1String("basicCapacity_insertPicture")) {
                    cbIds.append(reply.value(QStringLiteral("cbId")).toString());
                    replies.append(reply.value(QStringLiteral("data")).toObject());
                }
            });
    }

    bool waitFor(int count, int timeoutMs = 10000)
    {
        return KivTest::waitUntil([this, count] { return replies.size() >= count; }, timeoutMs);
    }

    bool ready = false;
    QList<QJsonObject> replies;
    QStringList cbIds;
};

QJsonObject failure(qint64 id, const QString &message)
{
    return QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("code"), -1 },
        { QStringLiteral("message"), message } };
}

} // namespace

class TestInsertPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void captureTypes_data();
    void captureTypes();
    void emptyUploadAddress();
    void cameraPhotoForThisViewOnly();
    void cameraPhotoThatNeverComes();
    void uploadsThePictureAsPng();
    void secondGrabWaitsForTheFirstUpload();
    void failedUploads_data();
    void failedUploads();
    void localFiles_data();
    void localFiles();

private:
    LocalHttpServer m_server;
    bool openPage(KivWebView &view, PictureReplies &replies);
    void request(KivWebView &view, qint64 id, int type, const QString &url = QString());
};

void TestInsertPicture::initTestCase()
{
    qRegisterMetaType<KivWebView::HideTypeSnapshot>();
    QVERIFY(m_server.listen());
    m_server.on("PUT", QStringLiteral("/up/ok"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, "{\"etag\":\"e1\"}", LocalHttpServer::Delivery::Whole, "application/json");
    });
    m_server.on("PUT", QStringLiteral("/up/slow"), [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response
            = LocalHttpServer::reply(200, "", LocalHttpServer::Delivery::Whole, "text/plain");
        response.delayMs = 1500;
        return response;
    });
    m_server.on("PUT", QStringLiteral("/up/broken"), [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response = LocalHttpServer::reply(
            200, "<Error>InternalError</Error>", LocalHttpServer::Delivery::Whole, "application/xml");
        response.status = 500;
        return response;
    });
}

void TestInsertPicture::init()
{
    PrScrnProxy::instance()->setCancelled(false);
    KivPageCapabilities::setCameraPhotoTimeoutMs(KivPageCapabilities::kCameraPhotoTimeoutMs);
}

void TestInsertPicture::cleanup()
{
    PrScrnProxy::instance()->setCancelled(false);
}

bool TestInsertPicture::openPage(KivWebView &view, PictureReplies &replies)
{
    view.resize(400, 300);
    view.show();
    return KivTest::loadAndWait(&view, kPageUrl, KivTest::replyEchoPage())
        && KivTest::waitUntil([&replies] { return replies.ready; });
}

void TestInsertPicture::request(KivWebView &view, qint64 id, int type, const QString &url)
{
    const QJsonObject data { { QStringLiteral("id"), id }, { QStringLiteral("type"), type },
        { QStringLiteral("uploadUrl"), url } };
    emit view.getSignalHelper()->postMessage(
        QStringLiteral("basicCapacity_insertPicture"), QStringLiteral("m"), compact(data));
}

void TestInsertPicture::captureTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("delayMs");
    QTest::newRow("0 direct") << 0 << 0 << 0;
    QTest::newRow("1 page hidden") << 1 << 1 << 300;
    QTest::newRow("2 classroom hidden") << 2 << 2 << 500;
    QTest::newRow("7 unknown") << 7 << 0 << 300;
}

void TestInsertPicture::captureTypes()
{
    QFETCH(int, type);
    QFETCH(int, hidden);
    QFETCH(int, delayMs);
    KivWebView view;
    PictureReplies replies(&view);
    QVERIFY(openPage(view, replies));
    PrScrnProxy::instance()->setCancelled(true);
    QSignalSpy hide(&view, &KivWebView::signalHideWebViewBySnapshot);
    QSignalSpy show(&view, &KivWebView::signalShowWebViewBySnapshot);
    qint64 startedAfter = -1;
    int hiddenAtStart = -1;
    QElapsedTimer timer;
    QObject context;
    connect(PrScrnProxy::instance(), &PrScrnProxy::captureStarted, &context, [&](const QString &name) {
        QCOMPARE(name, QStringLiteral("WebInsertPicture"));
        startedAfter = timer.elapsed();
        hiddenAtStart = hide.count();
    });
    MessageCapture capture;
    timer.start();
    request(view, 41, type);
    QVERIFY(replies.waitFor(1));
    QCOMPARE(replies.replies.constFirst(), failure(41, QStringLiteral("Screenshot failed or cancelled")));
    QCOMPARE(replies.cbIds.constFirst(), QString());
    QVERIFY2(startedAfter >= delayMs && startedAfter < delayMs + 1500, qPrintable(QString::number(startedAfter)));
    QCOMPARE(hiddenAtStart, hidden ? 1 : 0);
    QCOMPARE(hide.count(), hidden ? 1 : 0);
    QCOMPARE(show.count(), hidden ? 1 : 0);
    if (hidden) {
        QCOMPARE(
            hide.constFirst().constFirst().value<KivWebView::HideTypeSnapshot>(), KivWebView::HideTypeSnapshot(hidden));
        QCOMPARE(
            show.constFirst().constFirst().value<KivWebView::HideTypeSnapshot>(), KivWebView::HideTypeSnapshot(hidden));
    }
    QCOMPARE(capture.contains(QtWarningMsg, QStringLiteral("Unknown screenshot type: 7 for id: 41")), type == 7);
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("Screenshot request enqueued, id: 41 queue size: 1")));
}

void TestInsertPicture::emptyUploadAddress()
{
    KivWebView view;
    PictureReplies replies(&view);
    QVERIFY(openPage(view, replies));
    request(view, 5, 0);
    request(view, 6, 1);
    QVERIFY(replies.waitFor(2));
    QCOMPARE(replies.replies.at(0), failure(5, QStringLiteral("Upload URL is empty")));
    QCOMPARE(replies.replies.at(1), failure(6, QStringLiteral("Upload URL is empty")));
}

void TestInsertPicture::cameraPhotoForThisViewOnly()
{
    KivWebView view;
    KivWebView other;
    PictureReplies replies(&view);
    QVERIFY(openPage(view, replies));
    QSignalSpy asked(ClassroomControlCenter::instance(), &ClassroomControlCenter::signalAuxiliaryCameraPhotoRequested);
    request(view, 9, 3);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.constFirst().constFirst().value<QObject *>(), &view);
    QPixmap photo(64, 48);
    photo.fill(Qt::red);
    emit ClassroomControlCenter::instance()->signalAuxiliaryCameraPhotoFinished(&other, photo);
    KivTest::spinEventLoop(300);
    QVERIFY(replies.replies.isEmpty());
    emit ClassroomControlCenter::instance()->signalAuxiliaryCameraPhotoFinished(&view, photo);
    QVERIFY(replies.waitFor(1));
    // No address to upload to: the photo itself was taken.
    QCOMPARE(replies.replies.constFirst(), failure(9, QStringLiteral("Upload URL is empty")));
    // Nothing waits for a photo any more.
    emit ClassroomControlCenter::instance()->signalAuxiliaryCameraPhotoFinished(&view, photo);
    KivTest::spinEventLoop(300);
    QCOMPARE(replies.replies.size(), 1);
}

void TestInsertPicture::cameraPhotoThatNeverComes()
{
    KivPageCapabilities::setCameraPhotoTimeoutMs(400);
    KivWebView view;
    PictureReplies replies(&view);
    QVERIFY(openPage(view, replies));
    PrScrnProxy::instance()->setCancelled(true);
    QElapsedTimer timer;
    timer.start();
    request(view, 1, 3);
    request(view, 2, 0);
    QVERIFY(replies.waitFor(2));
    QVERIFY(timer.elapsed() >= 380);
    QCOMPARE(replies.replies.at(0), failure(1, QStringLiteral("Screenshot failed or cancelled")));
    QCOMPARE(replies.replies.at(1), failure(2, QStringLiteral("Screenshot failed or cancelled")));

    // The late photo of the first request is not taken for the next one.
    request(view, 3, 3);
    QPixmap photo(8, 8);
    photo.fill(Qt::blue);
    emit ClassroomControlCenter::instance()->signalAuxiliaryCameraPhotoFinished(&view, photo);
    KivTest::spinEventLoop(100);
    QCOMPARE(replies.replies.size(), 2);
    emit ClassroomControlCenter::instance()->signalAuxiliaryCameraPhotoFinished(&view, photo);
    QVERIFY(replies.waitFor(3));
    QCOMPARE(replies.replies.at(2), failure(3, QStringLiteral("Upload URL is empty")));
}

void TestInsertPicture::uploadsThePictureAsPng()
{
    // A window of a colour nothing else has, at a known place of the screen.
    QWidget marker(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    marker.setAutoFillBackground(true);
    QPalette palette = marker.palette();
    palette.setColor(QPalette::Window, QColor(250, 0, 200));
    marker.setPalette(palette);
    marker.setGeometry(100, 120, 160, 90);
    marker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&marker));
    KivWebView view;
    view.move(600, 500);
    PictureReplies replies(&view);
    QVERIFY(openPage(view, replies));
    m_server.clearRequests();
    MessageCapture capture;
    const QString url = m_server.baseUrl().toString() + QStringLiteral("/up/ok?X-Signature=secret123&e=1");
    request(view, 77, 0, url);
    QVERIFY(replies.waitFor(1));
    QCOMPARE(replies.replies.constFirst(),
        QJsonObject({ { QStringLiteral("id"), 77 }, { QStringLiteral("code"), 0 },
            { QStringLiteral("response"), QJsonObject { { QStringLiteral("etag"), QStringLiteral("e1") } } } }));
    const QList<LocalHttpServer::Request> puts = m_server.requests(QStringLiteral("/up/ok"));
    QCOMPARE(puts.size(), 1);
    QCOMPARE(puts.constFirst().query.queryItemValue(QStringLiteral("X-Signature")), QStringLiteral("secret123"));
    QCOMPARE(puts.constFirst().headers.value("content-type"), QByteArray("application/octet-stream"));
    QImage picture;
    QVERIFY(picture.loadFromData(puts.constFirst().body, "PNG"));
    const qreal ratio = picture.width() / qreal(QGuiApplication::primaryScreen()->geometry().width());
    QCOMPARE(picture.pixelColor(QPoint(180 * ratio, 165 * ratio)), QColor(250, 0, 200));
    QVERIFY(picture.pixelColor(QPoint(20 * ratio, 20 * ratio)) != QColor(250, 0, 200));
    QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("Upload succeeded for id: 77")));
    for (const MessageCapture::Entry &entry : capture.entries())
        QVERIFY2(!entry.text.contains(QLatin1String("secret123")), qPrintable(entry.text));
}

void TestInsertPicture::secondGrabWaitsForTheFirstUpload()
{
    KivWebView view;
    PictureReplies replies(&view);
    QVERIFY(openPage(view, replies));
    m_server.clearRequests();
    QElapsedTimer timer;
    QList<qint64> starts;
    QObject context;
    connect(PrScrnProxy::instance(), &PrScrnProxy::captureStarted, &context, [&] { starts.append(timer.elapsed()); });
    timer.start();
    const QString url = m_server.baseUrl().toString() + QStringLiteral("/up/slow?n=");
    request(view, 1, 0, url + QLatin1Char('1'));
    request(view, 2, 0, url + QLatin1Char('2'));
    QVERIFY(replies.waitFor(2));
    QCOMPARE(starts.size(), 2);
    // The second grab came once the first picture was on its way, long before its answer.
    QVERIFY2(starts.at(1) < 1500, qPrintable(QString::number(starts.at(1))));
    const QList<LocalHttpServer::Request> puts = m_server.requests(QStringLiteral("/up/slow"));
    QCOMPARE(puts.size(), 2);
    QCOMPARE(puts.at(0).query.queryItemValue(QStringLiteral("n")), QStringLiteral("1"));
    QCOMPARE(puts.at(1).query.queryItemValue(QStringLiteral("n")), QStringLiteral("2"));
    for (const QJsonObject &reply : replies.replies)
        QCOMPARE(reply.value(QStringLiteral("code")).toInt(), 0);
}

void TestInsertPicture::failedUploads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("local");
    QTest::newRow("500") << QStringLiteral("/up/broken") << false;
    QTest::newRow("no route") << QStringLiteral("/up/missing") << false;
    QTest::newRow("file address") << QString() << true;
}

void TestInsertPicture::failedUploads()
{
    QFETCH(QString, path);
    QFETCH(bool, local);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("overwritten.txt"));
    const QString url = local ? QUrl::fromLocalFile(target).toString() + QStringLiteral("?sig=secret456")
                              : m_server.baseUrl().toString() + path + QStringLiteral("?sig=secret456");
    KivWebView view;
    PictureReplies replies(&view);
    QVERIFY(openPage(view, replies));
    MessageCapture capture;
    request(view, 13, 0, url);
    QVERIFY(replies.waitFor(1));
    const QJsonObject reply = replies.replies.constFirst();
    QCOMPARE(reply.value(QStringLiteral("id")).toInt(), 13);
    QCOMPARE(reply.value(QStringLiteral("code")).toInt(), -1);
    QVERIFY2(reply.value(QStringLiteral("message")).toString().startsWith(QLatin1String("Upload failed: ")),
        qPrintable(reply.value(QStringLiteral("message")).toString()));
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("Upload failed for id: 13 Error:")));
    for (const MessageCapture::Entry &entry : capture.entries())
        QVERIFY2(!entry.text.contains(QLatin1String("secret456")), qPrintable(entry.text));
}

// A BMP header that declares a picture far too large, and no pixels.
QByteArray hugeBmpHeader()
{
    QByteArray bmp;
    QDataStream out(&bmp, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(54) << quint32(0) << quint32(54);
    out << quint32(40) << qint32(100000) << qint32(100000) << quint16(1) << quint16(24) << quint32(0) << quint32(0)
        << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    return bmp;
}

void TestInsertPicture::localFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << QString() << QStringLiteral("/up/ok")
                               << QStringLiteral("User cancelled file selection");
    QTest::newRow("too large") << QStringLiteral("huge.bmp") << QStringLiteral("/up/ok")
                               << QStringLiteral("Failed to load image file");
    QTest::newRow("not a picture") << QStringLiteral("notes.txt") << QStringLiteral("/up/ok")
                                   << QStringLiteral("Failed to load image file");
    QTest::newRow("no address") << QStringLiteral("small.png") << QString() << QStringLiteral("Upload URL is empty");
    QTest::newRow("uploaded") << QStringLiteral("small.png") << QStringLiteral("/up/ok") << QString();
}

void TestInsertPicture::localFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, path);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QImage small(30, 20, QImage::Format_RGB32);
    small.fill(QColor(10, 200, 30));
    QVERIFY(small.save(dir.filePath(QStringLiteral("small.png"))));
    QFile huge(dir.filePath(QStringLiteral("huge.bmp")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write(hugeBmpHeader());
    huge.close();
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();

    KivWebView view;
    PictureReplies replies(&view);
    QVERIFY(openPage(view, replies));
    m_server.clearRequests();
    bool dialogSeen = false;
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, &view, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        dialogSeen = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Image"));
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(dir.filePath(file));
        static_cast<QDialog *>(dialog)->accept();
    });
    answer.start();
    const QString url = path.isEmpty() ? QString() : m_server.baseUrl().toString() + path;
    request(view, 21, 4, url);
    // The file step runs from the queue's own timer; the next request waits for the dialog only.
    request(view, 22, 7);
    QVERIFY(replies.waitFor(2));
    QVERIFY(dialogSeen);
    QJsonObject reply;
    for (const QJsonObject &r : replies.replies) {
        if (r.value(QStringLiteral("id")).toInt() == 21)
            reply = r;
    }
    if (message.isEmpty()) {
        QCOMPARE(reply.value(QStringLiteral("code")).toInt(), 0);
        const QList<LocalHttpServer::Request> puts = m_server.requests(QStringLiteral("/up/ok"));
        QCOMPARE(puts.size(), 1);
        QImage uploaded;
        QVERIFY(uploaded.loadFromData(puts.constFirst().body, "PNG"));
        QCOMPARE(uploaded.size(), QSize(30, 20));
        QCOMPARE(uploaded.pixelColor(5, 5), QColor(10, 200, 30));
    } else {
        QCOMPARE(reply, failure(21, message));
    }
}

KIV_WEB_TEST_MAIN(TestInsertPicture)
#include "tst_insertpicture.moc"
