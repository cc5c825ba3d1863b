#include "screenshare/input/RemoteInputPacket.h"
#include "screenshare/mirror/KivMirrorControl.h"
#include "screenshare/mirror/MirrorFullScreenPlayer.h"
#include "screenshare/mirror/QtDesktopSharePlayer.h"

#include "AISignals.h"
#include "MessageCapture.h"
#include "Model.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

QImage filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QtDesktopSharePlayer *frameViewOf(MirrorFullScreenPlayer &window)
{
    for (QWidget *child : window.findChildren<QWidget *>()) {
        if (auto *view = dynamic_cast<QtDesktopSharePlayer *>(child))
            return view;
    }
    return nullptr;
}

QList<QPushButton *> buttonsOf(MirrorFullScreenPlayer &window)
{
    return window.findChildren<QPushButton *>();
}

QPushButton *buttonWithImage(MirrorFullScreenPlayer &window, const QString &image)
{
    for (QPushButton *b : buttonsOf(window)) {
        if (b->styleSheet().contains(image))
            return b;
    }
    return nullptr;
}

} // namespace

class TestMirrorPlayers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void viewWithoutFrameIsBlack();
    void frameOfViewSizeIsDrawnUnscaled();
    void displayRect_data();
    void displayRect();
    void widerFrameIsLetterboxed();
    void playerFitsPicture();
    void refitsOnlyOnNewSize();
    void extendedCommandSetsSize_data();
    void extendedCommandSetsSize();
    void emptySizeKeepsView();
    void escapeEqualsBackToWindow_data();
    void escapeEqualsBackToWindow();
    void closeButtonAsksHostLater();
    void lastSenderLeavingClosesWindow();
    void controlsShowOnMoveAndHideLater();
    void resizePlacesButtonsAndOutput();
    void pictureInputGoesToControl();
    void voiceAssistantLeavesFullScreen();
    void framesFromWorkerThreadMidPaint();

private:
    Model m_model;
};

void TestMirrorPlayers::initTestCase()
{
    Model::setInstance(&m_model);
}

void TestMirrorPlayers::cleanup()
{
    KivMirrorControl::instance()->deInit();
}

void TestMirrorPlayers::viewWithoutFrameIsBlack()
{
    QtDesktopSharePlayer view;
    view.resize(64, 48);
    const QImage shot = view.grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(63, 47), QColor(Qt::black));
}

void TestMirrorPlayers::frameOfViewSizeIsDrawnUnscaled()
{
    QtDesktopSharePlayer view;
    view.resize(64, 48);
    QImage frame = filled(QSize(64, 48), Qt::red);
    frame.setPixelColor(10, 10, Qt::green);
    view.drawImage(frame);
    const QImage shot = view.grab().toImage();
    QCOMPARE(shot.pixelColor(10, 10), QColor(Qt::green));
    QCOMPARE(shot.pixelColor(11, 10), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(63, 47), QColor(Qt::red));
}

void TestMirrorPlayers::displayRect_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("wide into tall") << QSize(1280, 1024) << QSize(1920, 1080) << QRect(0, 152, 1280, 720);
    QTest::newRow("tall into wide") << QSize(400, 200) << QSize(100, 100) << QRect(100, 0, 200, 200);
    QTest::newRow("same size") << QSize(320, 240) << QSize(320, 240) << QRect(0, 0, 320, 240);
    QTest::newRow("invalid") << QSize(320, 240) << QSize() << QRect(0, 0, 320, 240);
}

void TestMirrorPlayers::displayRect()
{
    QFETCH(QSize, view);
    QFETCH(QSize, image);
    QFETCH(QRect, expected);
    QtDesktopSharePlayer player;
    player.resize(view);
    QCOMPARE(player.imageDisplayRect(image), expected);
}

void TestMirrorPlayers::widerFrameIsLetterboxed()
{
    QtDesktopSharePlayer view;
    view.resize(100, 100);
    view.drawImage(filled(QSize(200, 100), Qt::blue));
    const QImage shot = view.grab().toImage();
    QCOMPARE(shot.pixelColor(50, 5), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(50, 50), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(50, 95), QColor(Qt::black));
}

void TestMirrorPlayers::playerFitsPicture()
{
    MessageCapture capture;
    MirrorFullScreenPlayer window;
    window.resize(1280, 1024);
    window.setImageSize(1920, 1080);
    QtDesktopSharePlayer *view = frameViewOf(window);
    QVERIFY(view);
    QCOMPARE(view->geometry(), QRect(0, 152, 1280, 720));
    QVERIFY(capture.containsPart(QtInfoMsg, "changePlayerSize"));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestMirrorPlayers::refitsOnlyOnNewSize()
{
    MirrorFullScreenPlayer window;
    window.resize(800, 600);
    MessageCapture capture;
    const auto fits = [&capture] {
        int n = 0;
        for (const QString &m : capture.messages(QtInfoMsg))
            n += m.startsWith("changePlayerSize view") ? 1 : 0;
        return n;
    };
    KivMirrorControl *control = KivMirrorControl::instance();
    emit control->imageReady(filled(QSize(400, 300), Qt::red));
    QCOMPARE(fits(), 1);
    emit control->imageReady(filled(QSize(400, 300), Qt::green));
    QCOMPARE(fits(), 1);
    emit control->imageReady(filled(QSize(300, 300), Qt::green));
    QCOMPARE(fits(), 2);
    QCOMPARE(frameViewOf(window)->size(), QSize(600, 600));
}

void TestMirrorPlayers::extendedCommandSetsSize_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("view");
    // 1920 x 1080 in an 800 x 600 window.
    QTest::newRow("four bytes") << QByteArray::fromHex("07800438") << QSize(800, 450);
    // 1920 x 1024: the missing fourth byte counts as 0.
    QTest::newRow("three bytes") << QByteArray::fromHex("078004") << QSize(800, 426);
}

void TestMirrorPlayers::extendedCommandSetsSize()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, view);
    MirrorFullScreenPlayer window;
    window.resize(800, 600);
    MessageCapture capture;
    emit KivMirrorControl::instance()->recvExtendedCmd(data, "sender-1");
    QCOMPARE(frameViewOf(window)->size(), view);
    QVERIFY(capture.containsPart(QtInfoMsg, "recvExtendedCmd"));
}

void TestMirrorPlayers::emptySizeKeepsView()
{
    MirrorFullScreenPlayer window;
    window.resize(800, 600);
    window.setImageSize(1600, 1200);
    QtDesktopSharePlayer *view = frameViewOf(window);
    const QRect before = view->geometry();
    MessageCapture capture;
    emit KivMirrorControl::instance()->recvExtendedCmd(QByteArray(), "sender-1");
    window.setImageSize(1920, 0);
    QCOMPARE(view->geometry(), before);
    QVERIFY(capture.contains(QtInfoMsg, "changePlayerSize skipped for an empty size"));
    // Input still maps through the last usable scale.
    QSignalSpy sent(KivMirrorControl::instance(), &KivMirrorControl::sendRemoteCtrlCmd);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    QVERIFY(!sent.isEmpty());
    RemoteInputPacket packet;
    QCOMPARE(packet.read(sent.at(0).at(0).toByteArray(), 0, false), RemoteInputPacket::ReadResult::Ok);
    QCOMPARE(packet.pos, QPoint(200, 100));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestMirrorPlayers::escapeEqualsBackToWindow_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("button") << false;
}

void TestMirrorPlayers::escapeEqualsBackToWindow()
{
    QFETCH(bool, escape);
    KivMirrorControl *control = KivMirrorControl::instance();
    MirrorFullScreenPlayer window;
    window.show();
    QSignalSpy exit(control, &KivMirrorControl::exitFullScreen);
    QSignalSpy shown(control, &KivMirrorControl::sigShowWindow);
    QSignalSpy full(control, &KivMirrorControl::fullScreenChanged);
    QSignalSpy sent(control, &KivMirrorControl::sendRemoteCtrlCmd);
    if (escape)
        QTest::keyClick(frameViewOf(window), Qt::Key_Escape);
    else
        buttonWithImage(window, "to_window.svg")->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(exit.count(), 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(full.count(), 1);
    QCOMPARE(full.at(0).at(0).toBool(), false);
    QVERIFY(sent.isEmpty());
}

void TestMirrorPlayers::closeButtonAsksHostLater()
{
    KivMirrorControl *control = KivMirrorControl::instance();
    MirrorFullScreenPlayer window;
    window.show();
    QSignalSpy closeWindow(control, &KivMirrorControl::sigCloseWindow);
    QElapsedTimer clock;
    clock.start();
    buttonWithImage(window, "close.svg")->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(closeWindow.count(), 0);
    QVERIFY(closeWindow.wait(2000));
    QVERIFY(clock.elapsed() >= 90);
    QCOMPARE(closeWindow.count(), 1);
}

void TestMirrorPlayers::lastSenderLeavingClosesWindow()
{
    MirrorFullScreenPlayer window;
    window.show();
    emit KivMirrorControl::instance()->sigNoConnect();
    QVERIFY(!window.isVisible());
}

void TestMirrorPlayers::controlsShowOnMoveAndHideLater()
{
    MirrorFullScreenPlayer window;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton *close = buttonWithImage(window, "close.svg");
    QVERIFY(close->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    QVERIFY(!close->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(close->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!close->isVisible(), MirrorFullScreenPlayer::kHideDelayMs + 2000);
}

void TestMirrorPlayers::resizePlacesButtonsAndOutput()
{
    KivMirrorControl *control = KivMirrorControl::instance();
    control->init(11, true, false);
    KivAirPlayer *player = KivAirPlayer::latest();
    QVERIFY(player);
    MirrorFullScreenPlayer window;
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(buttonWithImage(window, "to_window.svg")->pos(), QPoint(928, 648));
    QCOMPARE(buttonWithImage(window, "close.svg")->pos(), QPoint(964, 648));
    QCOMPARE(player->output().width, quint16(1000));
    QCOMPARE(player->output().height, quint16(700));
}

void TestMirrorPlayers::pictureInputGoesToControl()
{
    KivMirrorControl *control = KivMirrorControl::instance();
    MirrorFullScreenPlayer window;
    window.resize(1280, 1024);
    window.setImageSize(1920, 1080);
    QSignalSpy sent(control, &KivMirrorControl::sendRemoteCtrlCmd);
    QTest::mouseClick(frameViewOf(window), Qt::RightButton, Qt::NoModifier, QPoint(100, 40));
    QCOMPARE(sent.count(), 2);
    RemoteInputPacket packet;
    QCOMPARE(packet.read(sent.at(0).at(0).toByteArray(), 0, false), RemoteInputPacket::ReadResult::Ok);
    QCOMPARE(packet.type, qint32(RemoteInputPacket::MousePress));
    QCOMPARE(packet.pos, QPoint(150, 60));
    QCOMPARE(packet.button, int(Qt::RightButton));
}

void TestMirrorPlayers::voiceAssistantLeavesFullScreen()
{
    KivMirrorControl *control = KivMirrorControl::instance();
    MirrorFullScreenPlayer window;
    window.show();
    QSignalSpy exit(control, &KivMirrorControl::exitFullScreen);
    bool handled = false;
    QString message = "untouched";
    emit AISignals::instance().controlMirrorFullScreen(true, handled, message);
    QVERIFY(window.isVisible());
    emit AISignals::instance().controlMirrorFullScreen(false, handled, message);
    QVERIFY(!window.isVisible());
    QCOMPARE(exit.count(), 1);
    QCOMPARE(handled, false);
    QCOMPARE(message, QString("untouched"));
}

void TestMirrorPlayers::framesFromWorkerThreadMidPaint()
{
    QtDesktopSharePlayer view;
    view.resize(160, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    std::atomic_bool stop { false };
    QThread *worker = QThread::create([&view, &stop] {
        int i = 0;
        while (!stop) {
            view.drawImage(filled(QSize(320 + (i % 3) * 16, 200), QColor::fromHsv((i * 7) % 360, 255, 255)));
            ++i;
        }
    });
    worker->start();
    for (int i = 0; i < 50; ++i) {
        view.repaint();
        QCoreApplication::processEvents();
    }
    stop = true;
    worker->wait();
    delete worker;
    view.drawImage(filled(QSize(160, 120), Qt::yellow));
    QTRY_COMPARE(view.grab().toImage().pixelColor(80, 60), QColor(Qt::yellow));
}

QTEST_MAIN(TestMirrorPlayers)
#include "tst_mirrorplayers.moc"
