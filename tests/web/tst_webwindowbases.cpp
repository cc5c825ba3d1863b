/*
 * Qt Test cases for the frameless web window, dialog and embedded web widget bases, run against a
 * local HTTP server instead of a real service. Small subclasses expose protected members and
 * override the creation hooks, so a test sets plain fields first and then calls init(), which
 * builds the bars and web widget from them. Pages answer after fixed delays and report through the
 * web channel that they have loaded, which drives when windows appear and when the close button
 * shows. The server and its routes are shared by the tests, while windows are built fresh inside
 * the test that uses them.
 */
#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "web/KivWebBridge.h"
#include "web/KivWebDialogBase.h"
#include "web/KivWebView.h"
#include "web/KivWebWidgetBase.h"
#include "web/KivWebWindowBase.h"

#include "CoreEngine.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <private/qframe_p.h>

namespace {

// Tells the client it has loaded, as the service's pages do.
const QByteArray kLoadingPage = "<html><head><script src='/qwebchannel.js'></script></head><body>page<script>"
                                "new QWebChannel(qt.webChannelTransport, function (c) {"
                                "  c.objects.widget.pageLoadFinished();"
                                "});"
                                "</script></body></html>";

// A height of zero or less gives null, which the window base takes as "no bar": its layout then
// holds one item fewer. The widget is made without a parent; being added to the window's layout is
// what gives it an owner.
QWidget *bar(int height)
{
    if (height <= 0)
        return nullptr;
    auto *widget = new QWidget;
    widget->setFixedHeight(height);
    return widget;
}

class TestWindow : public KivWebWindowBase
{
public:
    // These fields are read by the create hooks while init() runs, so set them before init();
    // later changes have no effect on what was built.
    int titleHeight = 0;
    int bottomHeight = 0;
    // Left empty, the web widget is created but not initialised, so size, layout and painting
    // tests run without loading a page.
    QString url;
    bool closeButton = false;

    KivWebWidgetBase *webWidget() const { return m_webWidget; }
    QWidget *titleBar() const { return m_titleBar; }
    QWidget *bottomBar() const { return m_bottomBar; }

protected:
    QWidget *createTitleBar() override { return bar(titleHeight); }
    QWidget *createBottomBar() override { return bar(bottomHeight); }
    KivWebWidgetBase *createWebWidget() override
    {
        KivWebWidgetBase *widget = KivWebWindowBase::createWebWidget();
        if (!url.isEmpty()) {
            // Must come before init(), because the widget creates its button during init() and not
            // afterwards.
            widget->setCloseButtonEnable(closeButton);
            widget->init(url, QStringLiteral("testWindow"));
        }
        return widget;
    }
};

class TestDialog : public KivWebDialogBase
{
public:
    QString url;

protected:
    KivWebWidgetBase *createWebWidget() override
    {
        // Calls the window base's factory by qualified name, then starts the load at once, so a
        // dialog needs its url set before init().
        KivWebWidgetBase *widget = KivWebWindowBase::createWebWidget();
        widget->init(url, QStringLiteral("testDialog"));
        return widget;
    }
};

// Built on a private part of its own, as further subclasses may be.
class PrivatelyBuiltWindow : public KivWebWindowBase
{
public:
    // Goes through the constructor that takes a private data object. By Qt's d-pointer convention
    // the QObject at the root takes ownership of it, so the bare new needs no matching delete
    // here.
    PrivatelyBuiltWindow() : KivWebWindowBase(*new QFramePrivate, nullptr, Qt::WindowFlags()) { }
    int radius() const { return m_radius; }
    bool shadow() const { return m_shadowEnabled; }
    bool empty() const { return !m_webWidget && !m_titleBar && !m_bottomBar; }
};

class PrivatelyBuiltWidget : public KivWebWidgetBase
{
public:
    PrivatelyBuiltWidget() : KivWebWidgetBase(*new QFramePrivate, nullptr, Qt::WindowFlags()) { }
    bool empty() const { return !m_webView && !m_bridge && !m_closeButton && !m_closeButtonEnabled; }
};

class PrivatelyBuiltDialog : public KivWebDialogBase
{
public:
    PrivatelyBuiltDialog() : KivWebDialogBase(*new QFramePrivate, nullptr, Qt::WindowFlags()) { }
};

class OwnBridgeWidget : public KivWebWidgetBase
{
public:
    // Not owned: the shared pointer returned to the widget keeps the bridge alive, so use this
    // only while the widget exists. It stays null until the widget asks for its bridge.
    KivWebBridge *made = nullptr;

protected:
    std::shared_ptr<KivWebBridge> createWebBridge() override
    {
        std::shared_ptr<KivWebBridge> bridge = KivWebWidgetBase::createWebBridge();
        made = bridge.get();
        return bridge;
    }
};

} // namespace

// Q_OBJECT in a source file is why the generated moc file is included at the end. Qt Test runs the
// private slots in declaration order, with initTestCase() once at the start and init() before each
// test function and data row.
class TestWebWindowBases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowSize_data();
    void windowSize();
    void sizeBeforeInitDoesNothing();
    void whiteBodyInsideTheShadowMargins();
    void barsAroundTheWebWidget();
    void constructorsOnlySetFields();
    void windowFlags();
    void moveToCenterOverTopLevel();
    void moveToCenterOverChild();
    void dialogShowsWhenItsPageLoads();
    void execReturnsWhenDeleted();
    void slowPageGetsTheCloseButton();
    void closeButtonEnabledAfterInitMakesNone();
    void bridgeCloseReachesTheWidget();

private:
    QString pageUrl(const QString &path) const;
    LocalHttpServer m_server;
};

void TestWebWindowBases::initTestCase()
{
    // Listening comes first, since init() and pageUrl() both build on the server's base address.
    QVERIFY(m_server.listen());
    KivTest::serveWebChannelScript(m_server);
    // Registers /page0.html, /page300.html and /page2000.html, the number being the delay in
    // milliseconds. The handler captures the response by value, so each route keeps its own delay
    // after the loop moves on.
    for (int delay : { 0, 300, 2000 }) {
        LocalHttpServer::Response response
            = LocalHttpServer::reply(200, kLoadingPage, LocalHttpServer::Delivery::Whole, "text/html");
        response.delayMs = delay;
        m_server.on("GET", QStringLiteral("/page%1.html").arg(delay),
            [response](const LocalHttpServer::Request &) { return response; });
    }
}

void TestWebWindowBases::init()
{
    // Set again before each test, so that no test depends on addresses left behind by an earlier
    // one.
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), QUrl(), QUrl());
}

QString TestWebWindowBases::pageUrl(const QString &path) const
{
    return m_server.baseUrl().resolved(QUrl(path)).toString();
}

void TestWebWindowBases::windowSize_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<int>("bottomHeight");
    QTest::addColumn<QSize>("expected");
    // The shadow adds its 50 px margin on both sides: 400 + 2 * 50 = 500 wide and 300 + 2 * 50 =
    // 400 high. Bars add to the height alone, so a 40 px title bar gives 440.
    QTest::newRow("shadow") << true << 0 << 0 << QSize(500, 400);
    QTest::newRow("no shadow") << false << 0 << 0 << QSize(400, 300);
    QTest::newRow("shadow and title bar") << true << 40 << 0 << QSize(500, 440);
    QTest::newRow("both bars, no shadow") << false << 40 << 20 << QSize(400, 360);
}

void TestWebWindowBases::windowSize()
{
    QFETCH(bool, shadow);
    QFETCH(int, titleHeight);
    QFETCH(int, bottomHeight);
    QFETCH(QSize, expected);
    TestWindow window;
    window.titleHeight = titleHeight;
    window.bottomHeight = bottomHeight;
    // Has to precede init(), which decides whether the graphics effect is installed.
    window.setShadowEanbel(shadow);
    window.init();
    QCOMPARE(window.graphicsEffect() != nullptr, shadow);
    window.setWebWidgetSize(400, 300);
    QCOMPARE(window.size(), expected);
    // Equal minimum and maximum mean the window is fixed at the computed size and the user can't
    // resize it.
    QCOMPARE(window.minimumSize(), expected);
    QCOMPARE(window.maximumSize(), expected);
    QCOMPARE(window.webWidget()->size(), QSize(400, 300));
    // Sizing must not reveal anything; windows stay hidden until a page load is reported.
    QVERIFY(window.webWidget()->isHidden());
    QVERIFY(!window.isVisible());
}

void TestWebWindowBases::sizeBeforeInitDoesNothing()
{
    TestWindow window;
    const QSize before = window.size();
    // Without init() there is no web widget to size or centre, so both calls must return quietly
    // and leave the window unconstrained.
    window.setWebWidgetSize(400, 300);
    window.moveToCenter(nullptr);
    QCOMPARE(window.size(), before);
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TestWebWindowBases::whiteBodyInsideTheShadowMargins()
{
    TestWindow window;
    // With the effect off, pixels outside the body are fully transparent and can be compared
    // exactly. The body is still inset by the margins, because painting does not depend on the
    // shadow setting.
    window.setShadowEanbel(false);
    window.init();
    window.setFixedSize(500, 400);
    // grab() renders the widget without showing it.
    const QImage image = window.grab().toImage();
    QCOMPARE(image.size(), QSize(500, 400));
    const auto alpha = [&image](int x, int y) { return image.pixelColor(x, y).alpha(); };
    // 50 px of margin less the 8 px radius: the body starts 42 px in.
    for (const QPoint &inside :
        { QPoint(42, 200), QPoint(457, 200), QPoint(250, 42), QPoint(250, 357), QPoint(250, 200), QPoint(50, 50) }) {
        // The last body pixels are 500 - 42 - 1 = 457 across and 400 - 42 - 1 = 357 down; one
        // pixel further in either direction must already be clear.
        QCOMPARE(image.pixelColor(inside), QColor(Qt::white));
    }
    for (const QPoint &outside :
        { QPoint(41, 200), QPoint(458, 200), QPoint(250, 41), QPoint(250, 358), QPoint(0, 0), QPoint(499, 399) }) {
        QCOMPARE(alpha(outside.x(), outside.y()), 0);
    }
    // Rounded corners: the corner pixel of the body rectangle stays clear.
    QCOMPARE(alpha(42, 42), 0);
    QCOMPARE(alpha(457, 357), 0);
}

void TestWebWindowBases::barsAroundTheWebWidget()
{
    TestWindow window;
    window.titleHeight = 40;
    window.bottomHeight = 30;
    window.init();
    QLayout *layout = window.layout();
    QVERIFY(layout);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget(), window.titleBar());
    // The web widget sits between the bars. With neither bar it is the layout's single item, as
    // checked below.
    QCOMPARE(layout->itemAt(1)->widget(), static_cast<QWidget *>(window.webWidget()));
    QCOMPARE(layout->itemAt(1)->alignment(), Qt::AlignCenter);
    QCOMPARE(layout->itemAt(2)->widget(), window.bottomBar());
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->spacing(), 0);

    TestWindow bare;
    bare.init();
    QCOMPARE(bare.layout()->count(), 1);
}

void TestWebWindowBases::constructorsOnlySetFields()
{
    // Subclasses may pass in their own private data, so construction must create no children,
    // layout or bars; that work belongs to init(). The same holds for modality, which a dialog
    // gains later.
    PrivatelyBuiltWindow window;
    QCOMPARE(window.radius(), 8);
    QVERIFY(window.shadow());
    QVERIFY(window.empty());
    QVERIFY(!window.layout());
    QCOMPARE(KivWebWindowBase::SHADOW_MARGINS, QMargins(50, 50, 50, 50));
    PrivatelyBuiltWidget widget;
    QVERIFY(widget.empty());
    PrivatelyBuiltDialog dialog;
    QVERIFY(!dialog.layout());
    KivWebDialogBase plainDialog;
    KivWebWidgetBase plainWidget;
    QVERIFY(!plainDialog.isModal() && !plainWidget.layout());
}

void TestWebWindowBases::windowFlags()
{
    TestWindow window;
    window.init();
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(window.windowType(), Qt::Tool);
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));

    TestDialog dialog;
    dialog.url = pageUrl(QStringLiteral("/page0.html"));
    dialog.init();
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    // Modality is set up by init(): a dialog that has merely been constructed is not modal.
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
}

void TestWebWindowBases::moveToCenterOverTopLevel()
{
    QWidget reference;
    reference.setGeometry(100, 120, 800, 600);
    TestWindow window;
    window.init();
    window.setWebWidgetSize(400, 300);
    window.moveToCenter(&reference);
    // The window is 500 x 400 with its shadow, so the offsets are (800 - 500) / 2 = 150 and (600 -
    // 400) / 2 = 100.
    QCOMPARE(window.pos(), QPoint(100 + 150, 120 + 100));
}

void TestWebWindowBases::moveToCenterOverChild()
{
    QWidget top;
    top.setGeometry(100, 120, 1000, 800);
    QWidget child(&top);
    child.setGeometry(40, 60, 701, 501);
    TestWindow window;
    window.init();
    window.setWebWidgetSize(400, 300);
    // The child's global origin is (100 + 40, 120 + 60) = (140, 180). Odd sizes round down: (701 -
    // 500) / 2 = 100 and (501 - 400) / 2 = 50.
    window.moveToCenter(&child);
    // The child's own position counts once.
    QCOMPARE(window.pos(), QPoint(140 + 100, 180 + 50));
}

void TestWebWindowBases::dialogShowsWhenItsPageLoads()
{
    TestDialog dialog;
    dialog.url = pageUrl(QStringLiteral("/page300.html"));
    dialog.setShadowEanbel(false);
    dialog.init();
    dialog.setWebWidgetSize(300, 200);
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1;
    // exec() blocks this function, so visibility is polled from a timer inside its event loop. The
    // first sighting is recorded and the dialog closed 50 ms later; the 10 second branch keeps a
    // dialog that never shows from hanging the run.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &dialog, [&] {
        if (shownAt < 0 && dialog.isVisible()) {
            shownAt = clock.elapsed();
            QTimer::singleShot(50, &dialog, &QWidget::close);
        }
        if (clock.elapsed() > 10000)
            dialog.close();
    });
    watch.start(10);
    QCOMPARE(dialog.exec(), 0);
    // The page is held back for 300 ms, so an earlier sighting would mean exec() itself had shown
    // the dialog.
    QVERIFY2(shownAt >= 300, qPrintable(QString::number(shownAt)));
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!dialog.isVisible());
}

void TestWebWindowBases::execReturnsWhenDeleted()
{
    // On the heap because the timer deletes it while exec() is still running. After that the raw
    // pointer dangles, and the checks go through the guard.
    auto *dialog = new TestDialog;
    dialog->url = pageUrl(QStringLiteral("/page2000.html"));
    dialog->init();
    QPointer<TestDialog> guard(dialog);
    QTimer::singleShot(200, [dialog] { delete dialog; });
    QElapsedTimer clock;
    clock.start();
    // Fallback that ends exec() if the deletion did not. It fires well past the 3000 ms limit
    // checked below, so a run rescued this way still fails.
    QTimer::singleShot(5000, [guard] {
        if (guard)
            guard->close();
    });
    QCOMPARE(dialog->exec(), 0);
    QVERIFY(!guard);
    QVERIFY(clock.elapsed() < 3000);
}

void TestWebWindowBases::slowPageGetsTheCloseButton()
{
    TestWindow window;
    window.url = pageUrl(QStringLiteral("/page2000.html"));
    window.closeButton = true;
    window.setShadowEanbel(false);
    window.init();
    window.setWebWidgetSize(300, 200);
    auto *button = window.webWidget()->findChild<QPushButton *>(QStringLiteral("btn_close"));
    QVERIFY(button);
    QVERIFY(button->isHidden());
    QElapsedTimer clock;
    clock.start();
    // The page needs 2000 ms, so a signal within 1800 ms can't come from it: the widget gives up
    // waiting by itself, no sooner than 900 ms, and shows the window with the close button.
    QVERIFY(KivTest::waitForSignal(window.webWidget(), &KivWebWidgetBase::sigPageLoadFinish, 1800));
    QVERIFY(clock.elapsed() >= 900);
    QVERIFY(window.isVisible());
    QVERIFY(window.webWidget()->isVisible());
    QVERIFY(button->isVisible());
    // Right-aligned with an 11 px gap: x = 300 - 30 - 11 = 259.
    QCOMPARE(button->geometry(), QRect(300 - 30 - 11, 12, 30, 24));
    QSignalSpy closing(window.webWidget(), &KivWebWidgetBase::sigClose);
    // This second signal is the page's own late report. It hides the button again, and hiding must
    // not count as a close request.
    QVERIFY(KivTest::waitForSignal(window.webWidget(), &KivWebWidgetBase::sigPageLoadFinish, 5000));
    QVERIFY(button->isHidden());
    QVERIFY(closing.isEmpty());
    window.webWidget()->setCloseButtonVisible(true);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(closing.count(), 1);
}

void TestWebWindowBases::closeButtonEnabledAfterInitMakesNone()
{
    KivWebWidgetBase widget;
    widget.init(pageUrl(QStringLiteral("/page0.html")), QStringLiteral("late"));
    // Enabling after init() comes too late to create a button, and asking to show the missing one
    // must be harmless, both before and after the page loads.
    widget.setCloseButtonEnable(true);
    widget.setCloseButtonVisible(true);
    QVERIFY(!widget.findChild<QPushButton *>());
    QVERIFY(KivTest::waitForSignal(&widget, &KivWebWidgetBase::sigPageLoadFinish, 5000));
    QVERIFY(!widget.findChild<QPushButton *>());
}

void TestWebWindowBases::bridgeCloseReachesTheWidget()
{
    OwnBridgeWidget widget;
    widget.init(pageUrl(QStringLiteral("/page0.html")), QStringLiteral("closer"));
    QVERIFY(widget.made);
    QSignalSpy closing(&widget, &KivWebWidgetBase::sigClose);
    // Emits the bridge's signal directly, standing in for a page that asks to close; the widget
    // must pass it on exactly once.
    emit widget.made->sigClose();
    QCOMPARE(closing.count(), 1);
}

KIV_WEB_TEST_MAIN(TestWebWindowBases)
#include "tst_webwindowbases.moc"
