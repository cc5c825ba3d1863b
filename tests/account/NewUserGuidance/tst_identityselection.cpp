/*
 * Checks the light and dark identity selection pages: their frames, the buttons built from a JSON
 * list, the names shown per language, the icons fetched over HTTP and the sizes derived from the
 * screen width. The helpers at the top build the JSON and look inside a button. For each test, and
 * each data row, init() starts a fresh message capture and a local server, and cleanup() fails the
 * test if a captured problem is left over. Tests that want icons must point the engine at a server
 * before they build the page, because the downloads start during construction.
 */
#include "GuidanceTestSupport.h"

#include "account/NewUserGuidance/GuidanceFrame.h"
#include "account/NewUserGuidance/IdentitySelectionWidget.h"
#include "account/NewUserGuidance/IdentitySelectionWidgetX.h"
#include "account/NewUserGuidance/IdentitySelection_p.h"
#include "basic/TrId.h"

#include "CoreEngine.h"
#include "FileDownloader.h"
#include "KivTestUtils.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"

#include <QBuffer>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace GuidanceTest;

namespace {

// Builds one list entry. The translations cover only zh-CN and ja and are made from the name, so
// an empty name still leaves the texts " zh" and " ja".
QJsonObject identity(int id, const QString &name, const QString &icon, const QString &description = QString())
{
    QJsonObject names;
    names.insert(QStringLiteral("zh-CN"), name + QStringLiteral(" zh"));
    names.insert(QStringLiteral("ja"), name + QStringLiteral(" ja"));
    return QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("name"), name },
        { QStringLiteral("icon"), icon }, { QStringLiteral("names"), names },
        { QStringLiteral("description"), description } };
}

QJsonObject identities(const QJsonArray &list)
{
    return QJsonObject { { QStringLiteral("identityList"), list } };
}

// Encodes a small opaque picture in memory. The buffer writes into the byte array, so the array is
// declared first and outlives it.
QByteArray pngBody()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Returns the first text found among the inner buttons, in the order they were created. An empty
// name is skipped, so a description would be returned in its place.
QString nameOf(QPushButton *outer)
{
    for (QPushButton *part : outer->findChildren<QPushButton *>()) {
        if (!part->text().isEmpty())
            return part->text();
    }
    return QString();
}

// Gives null when the entry has no icon address, since no icon button is built then.
QPushButton *iconOf(QPushButton *outer)
{
    return outer->findChild<QPushButton *>(QStringLiteral("identityIconBtn"));
}

} // namespace

class TestIdentitySelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lightFrameAndTexts();
    void buttonsFollowTheListInOrder_data();
    void buttonsFollowTheListInOrder();
    void everyPartOfAButtonEmitsOnce();
    void namesFollowThePageLanguage_data();
    void namesFollowThePageLanguage();
    void emptyDescriptionGivesOneLine();
    void onlyWebAddressesAreFetched_data();
    void onlyWebAddressesAreFetched();
    void fetchedIconIsShown_data();
    void fetchedIconIsShown();
    void failedFetchLeavesIconEmptyQuietly();
    void nonPictureBodyIsLogged();
    void pageDeletedBeforeRepliesRunsNoHandler();
    void iconAddressStaysInsideItsRule_data();
    void iconAddressStaysInsideItsRule();
    void darkSizesFollowTheScreen_data();
    void darkSizesFollowTheScreen();
    void darkScaleRounding_data();
    void darkScaleRounding();
    void darkScaleScreenChoice();
    void darkPageDeletesItselfOnClose();
    void closeButtonsEmitSigClose();

private:
    // Changes a process-wide instance, so the address would outlast the test if init() did not set
    // it back to empty.
    void useServer(const QString &base) { KivEngine::CoreEngine::instance()->setServerAddresses({}, QUrl(base), {}); }
    // The page is shown first because Qt gives children their final places and sizes when the
    // layouts run at show. The page stays visible afterwards.
    static QList<QPushButton *> identityButtons(QWidget *page)
    {
        page->show();
        return topButtons(page, true);
    }

    std::unique_ptr<MessageCapture> m_capture;
    std::unique_ptr<LocalHttpServer> m_server;
};

void TestIdentitySelection::initTestCase()
{
    // The grid of the offscreen screen would give another scale.
    MoveScreenSource::setCurrent(nullptr);
}

void TestIdentitySelection::init()
{
    // The capture starts before the server, so messages from the server's start are recorded too.
    m_capture = std::make_unique<MessageCapture>();
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->listen());
    // With an empty base address no icon is fetched, so tests that do not care about icons cause
    // no traffic.
    useServer(QString());
}

void TestIdentitySelection::cleanup()
{
    // The server goes first, while the capture still records, so trouble during its shutdown
    // counts as well.
    m_server.reset();
    QStringList problems = m_capture->problems();
    m_capture.reset();
    // Only this exact text from the platform plugin is tolerated. Any other entry left in the list
    // fails the test, even if its own checks passed.
    problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestIdentitySelection::lightFrameAndTexts()
{
    IdentitySelectionWidget page(QStringLiteral("en"), fixture());
    QVERIFY(page.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(page.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(page.testAttribute(Qt::WA_TranslucentBackground));
    // The light page does not delete itself on close, unlike the dark one, so it may live on the
    // stack.
    QVERIFY(!page.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(page.size(), QSize(570, 532));
    QCOMPARE(page.titleLabel()->text(), trId("ID_SelectYourIdentity"));
    QCOMPARE(page.getCloseBtn()->size(), QSize(24, 24));
    QVERIFY(page.getCloseBtn()->styleSheet().contains(QLatin1String("close_normal.svg")));
    QLabel *subTitle = page.findChild<QLabel *>();
    QVERIFY(subTitle);
    // Searching below the content widget leaves out the title label. The count of 1 also shows
    // that the identity buttons contain no labels of their own.
    const QList<QLabel *> labels = page.contentWidget()->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), trId("ID_SelectYourRealIdentity"));
    QCOMPARE(labels.first()->width(), 522);
}

void TestIdentitySelection::buttonsFollowTheListInOrder_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestIdentitySelection::buttonsFollowTheListInOrder()
{
    QFETCH(bool, dark);
    // Neither the ids 7, 2, 5 nor the names C, A, B are sorted, so sorting by either would give A,
    // B, C and fail the checks below.
    const QJsonObject object = identities({ identity(7, QStringLiteral("C"), QString()),
        identity(2, QStringLiteral("A"), QString()), identity(5, QStringLiteral("B"), QString()) });
    QList<QPushButton *> buttons;
    std::unique_ptr<QWidget> page;
    if (dark) {
        // A width of 1920 gives the scale 1, so the dark page has its unscaled size and the same
        // gap of 12 as the light one.
        ScreenWidth screen(1920);
        auto *p = new IdentitySelectionWidgetX(QStringLiteral("de"), object);
        page.reset(p);
        buttons = identityButtons(p);
        QCOMPARE(p->size(), QSize(960, 648));
        // The attribute and the unique_ptr could both delete the page. That does not happen here
        // because the page is never closed.
        QVERIFY(p->testAttribute(Qt::WA_DeleteOnClose));
    } else {
        auto *p = new IdentitySelectionWidget(QStringLiteral("de"), object);
        page.reset(p);
        buttons = identityButtons(p);
    }
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(nameOf(buttons.at(0)), QStringLiteral("C"));
    QCOMPARE(nameOf(buttons.at(1)), QStringLiteral("A"));
    QCOMPARE(nameOf(buttons.at(2)), QStringLiteral("B"));
    // Both positions are mapped to the page, so the result does not depend on how deeply the
    // buttons are nested. The distance between two tops is one button height plus the spacing of
    // 12.
    const int gap = buttons.at(1)->mapTo(page.get(), QPoint()).y() - buttons.at(0)->mapTo(page.get(), QPoint()).y();
    QCOMPARE(gap, buttons.at(0)->height() + 12);
}

void TestIdentitySelection::everyPartOfAButtonEmitsOnce()
{
    // An ftp base keeps the icon buttons, because the entries have addresses, but starts no
    // download.
    useServer(QStringLiteral("ftp://example.invalid"));
    // The negative id checks the conversion to the unsigned signal argument.
    const QJsonObject object = identities({ identity(1, QStringLiteral("T"), QStringLiteral("/t.png"), "desc"),
        identity(-2, QStringLiteral("S"), QStringLiteral("/s.png"), "desc") });
    IdentitySelectionWidget page(QStringLiteral("en"), object);
    QSignalSpy picked(&page, &IdentitySelectionWidget::sigIdentitySelection);
    const QList<QPushButton *> buttons = identityButtons(&page);
    QCOMPARE(buttons.size(), 2);
    QPushButton *outer = buttons.at(1);
    QList<QPushButton *> parts = outer->findChildren<QPushButton *>();
    // The four inner parts are icon, name, description and arrow. A click on one of them must pick
    // the identity just like a click on the outer button.
    QCOMPARE(parts.size(), 4);
    parts.prepend(outer);
    for (QPushButton *part : parts)
        part->click();
    // Five clicks, one on the outer button and four on its parts, must give five signals. A part
    // that also triggered its parent would raise the count.
    QCOMPARE(picked.count(), 5);
    // The id must be widened with its sign: -2 becomes 18446744073709551614. Going through a
    // 32-bit unsigned value would give 4294967294 instead.
    for (const QList<QVariant> &args : picked)
        QCOMPARE(args.first().value<qulonglong>(), qulonglong(qlonglong(-2)));
}

void TestIdentitySelection::namesFollowThePageLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("T") << QStringLiteral("T ja");
    QTest::newRow("zh-CN") << QStringLiteral("zh-CN") << QStringLiteral("T") << QStringLiteral("T zh");
    // There is no "de" entry among the translations, so the plain name is used. The next row shows
    // that "JA" does not match the key "ja" and ends up the same way.
    QTest::newRow("de gets the default") << QStringLiteral("de") << QStringLiteral("T") << QStringLiteral("T");
    QTest::newRow("case matters") << QStringLiteral("JA") << QStringLiteral("T") << QStringLiteral("T");
    // With neither a translation nor a plain name, the zh-CN text is the last resort. It reads "
    // zh" because the helper appended it to an empty name.
    QTest::newRow("empty default") << QStringLiteral("de") << QString() << QStringLiteral(" zh");
    // Like "de", "ko" has no entry in the translations, yet the expected text is empty and not the
    // plain name. The two languages are therefore handled differently.
    QTest::newRow("unset language") << QStringLiteral("ko") << QStringLiteral("T") << QString();
}

void TestIdentitySelection::namesFollowThePageLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, defaultName);
    QFETCH(QString, shown);
    IdentitySelectionWidget page(lang, identities({ identity(1, defaultName, QString(), "d") }));
    const QList<QPushButton *> buttons = identityButtons(&page);
    QCOMPARE(buttons.size(), 1);
    // The name is the first part created. It is read by position and not with nameOf(), which
    // would skip the empty name of the "ko" row and return the description "d".
    const QList<QPushButton *> parts = buttons.first()->findChildren<QPushButton *>();
    QCOMPARE(parts.first()->text(), shown);
    // Changing the language later must not alter the names, which are chosen when the page is
    // built.
    page.setCurrentLang(QStringLiteral("en"));
    QCOMPARE(parts.first()->text(), shown);
}

void TestIdentitySelection::emptyDescriptionGivesOneLine()
{
    IdentitySelectionWidget page(QStringLiteral("en"), identities({ identity(1, QStringLiteral("T"), QString()) }));
    const QList<QPushButton *> buttons = identityButtons(&page);
    // Name and arrow; no icon for an empty address, no description line.
    QCOMPARE(buttons.first()->findChildren<QPushButton *>().size(), 2);
    QVERIFY(!iconOf(buttons.first()));
}

void TestIdentitySelection::onlyWebAddressesAreFetched_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("downloads");
    // The %1 is replaced by the port of the local server, which is known only at run time. Three
    // downloads means one for each identity of the fixture.
    QTest::newRow("http") << QStringLiteral("http://127.0.0.1:%1") << 3;
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1:%1") << 0;
    QTest::newRow("no base") << QString() << 0;
}

void TestIdentitySelection::onlyWebAddressesAreFetched()
{
    QFETCH(QString, base);
    QFETCH(int, downloads);
    // Calling arg() on a text without a place marker makes Qt print a warning, which the message
    // capture would see, so the empty base is passed on unchanged.
    useServer(base.contains(QLatin1String("%1")) ? base.arg(m_server->baseUrl().port()) : base);
    m_server->on("GET", QStringLiteral("/guidance/identity_teacher.png"),
        [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(404, QByteArray()); });
    IdentitySelectionWidget page(QStringLiteral("en"), fixture());
    // The downloaders are children of the page and exist as soon as the constructor returns. They
    // are counted before the wait below lets them finish and disappear.
    QCOMPARE(page.findChildren<FileDownloader *>().size(), downloads);
    QCOMPARE(identityButtons(&page).size(), 3);
    // A downloader vanishes once its reply has been dealt with, so an empty list marks the end of
    // the fetches. Rows without downloads pass at once.
    QVERIFY(KivTest::waitUntil([&] { return page.findChildren<FileDownloader *>().isEmpty(); }));
    QCOMPARE(m_server->requests().size(), downloads);
    if (downloads)
        QCOMPARE(m_server->requests().first().path, QStringLiteral("/guidance/identity_teacher.png"));
}

void TestIdentitySelection::fetchedIconIsShown_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("side");
    QTest::newRow("light") << false << 50;
    // The side of 50 times 2560 / 1920 is 66.67, which is cut to 66.
    QTest::newRow("dark at 2560") << true << 66;
}

void TestIdentitySelection::fetchedIconIsShown()
{
    QFETCH(bool, dark);
    QFETCH(int, side);
    // The wide screen is set for the light row too, where the icon must still be 50 wide, so the
    // light look does not follow the screen.
    ScreenWidth screen(2560);
    useServer(m_server->baseUrl().toString());
    m_server->on("GET", QStringLiteral("/i.png"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, pngBody(), LocalHttpServer::Delivery::Whole, "image/png");
    });
    // No handler is registered for the second address. Its icon must stay empty without disturbing
    // the first one.
    const QJsonObject object = identities({ identity(1, QStringLiteral("T"), QStringLiteral("/i.png")),
        identity(2, QStringLiteral("S"), QStringLiteral("/missing.png")) });
    std::unique_ptr<QWidget> page;
    if (dark)
        page.reset(new IdentitySelectionWidgetX(QStringLiteral("en"), object));
    else
        page.reset(new IdentitySelectionWidget(QStringLiteral("en"), object));
    // Waits for both fetches, the good one and the failing one, before either icon is looked at.
    QVERIFY(KivTest::waitUntil([&] { return page->findChildren<FileDownloader *>().isEmpty(); }));
    const QList<QPushButton *> icons = page->findChildren<QPushButton *>(QStringLiteral("identityIconBtn"));
    QCOMPARE(icons.size(), 2);
    QCOMPARE(icons.at(0)->size(), QSize(side, side));
    QVERIFY(!icons.at(0)->icon().isNull());
    QCOMPARE(icons.at(0)->iconSize(), QSize(side, side));
    QVERIFY(icons.at(1)->icon().isNull());
}

void TestIdentitySelection::failedFetchLeavesIconEmptyQuietly()
{
    useServer(m_server->baseUrl().toString());
    // The body is a valid picture, so only the status 404 can be the reason that the icon stays
    // empty.
    m_server->on("GET", QStringLiteral("/i.png"),
        [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(404, pngBody()); });
    IdentitySelectionWidget page(QStringLiteral("en"), identities({ identity(1, "T", QStringLiteral("/i.png")) }));
    QVERIFY(KivTest::waitUntil([&] { return page.findChildren<FileDownloader *>().isEmpty(); }));
    QCOMPARE(m_server->requests().size(), 1);
    QPushButton *icon = page.findChild<QPushButton *>(QStringLiteral("identityIconBtn"));
    QVERIFY(icon->icon().isNull());
    // The warning belongs to bodies that arrive but cannot be decoded. A failed request must not
    // cause it.
    QVERIFY(!m_capture->contains(QtWarningMsg, QStringLiteral("avatar pixmap invalid")));
}

void TestIdentitySelection::nonPictureBodyIsLogged()
{
    useServer(m_server->baseUrl().toString());
    m_server->on("GET", QStringLiteral("/i.png"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, "not a picture", LocalHttpServer::Delivery::Whole, "image/png");
    });
    // Registered before the fetch can finish. QTest also fails the test if this message never
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, "avatar pixmap invalid");
    IdentitySelectionWidget page(QStringLiteral("en"), identities({ identity(1, "T", QStringLiteral("/i.png")) }));
    QVERIFY(KivTest::waitUntil([&] { return page.findChildren<FileDownloader *>().isEmpty(); }));
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("identityIconBtn"))->icon().isNull());
    QVERIFY(m_capture->contains(QtWarningMsg, QStringLiteral("avatar pixmap invalid")));
    // The warning was expected, so it is removed before cleanup() looks for problems.
    m_capture->clear();
}

void TestIdentitySelection::pageDeletedBeforeRepliesRunsNoHandler()
{
    useServer(m_server->baseUrl().toString());
    m_server->on("GET", QStringLiteral("/i.png"), [](const LocalHttpServer::Request &) {
        // The body is deliberately no picture: if a handler still ran after the page is gone, it
        // would log the warning and give itself away.
        LocalHttpServer::Response response = LocalHttpServer::reply(200, "not a picture");
        response.delayMs = 200;
        return response;
    });
    auto *page = new IdentitySelectionWidgetX(QStringLiteral("en"),
        identities({ identity(1, "T", QStringLiteral("/i.png")), identity(2, "S", QStringLiteral("/i.png")) }));
    // Two entries with the same address get a downloader each, so the server must see two
    // requests.
    QCOMPARE(page->findChildren<FileDownloader *>().size(), 2);
    // Deleting the page only after both requests have arrived guarantees that the replies are
    // still outstanding, as each is held back for 200 ms.
    QVERIFY(KivTest::waitUntil([&] { return m_server->requests().size() == 2; }));
    delete page;
    // Half a second is longer than the delay of 200 ms, so late replies would have had time to
    // arrive.
    KivTest::spinEventLoop(500);
    QVERIFY(!m_capture->contains(QtWarningMsg, QStringLiteral("avatar pixmap invalid")));
}

void TestIdentitySelection::iconAddressStaysInsideItsRule_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    // An address without special characters goes into url() as it is. The rows below need
    // surrounding quotes.
    QTest::newRow("plain") << QStringLiteral("http://h/a.png") << QStringLiteral("http://h/a.png");
    // Unquoted, the parenthesis and brace in this address would end url() and the rule, and the
    // rest would start a second rule. Inside quotes they are plain text, and the quote itself gets
    // a backslash.
    QTest::newRow("quote and parenthesis") << QStringLiteral("http://h/a\")}QPushButton{color:red")
                                           << QStringLiteral("\"http://h/a\\\")}QPushButton{color:red\"");
    QTest::newRow("backslash") << QStringLiteral("http://h/a\\b") << QStringLiteral("\"http://h/a\\\\b\"");
    QTest::newRow("space") << QStringLiteral("http://h/a b.png") << QStringLiteral("\"http://h/a b.png\"");
    QTest::newRow("single quote") << QStringLiteral("http://h/a'b") << QStringLiteral("\"http://h/a'b\"");
    // A raw line break cannot stand inside a quoted style sheet string, so it is written as %0A.
    QTest::newRow("control") << QStringLiteral("http://h/a\nb") << QStringLiteral("\"http://h/a%0Ab\"");
}

void TestIdentitySelection::iconAddressStaysInsideItsRule()
{
    QFETCH(QString, address);
    QFETCH(QString, url);
    // A single arg() call does not scan the inserted text again, so the %0A of the control row
    // survives.
    const QString expected = QStringLiteral("QPushButton{border:none;background:transparent;image:url(%1);}").arg(url);
    QCOMPARE(Guidance::identityIconStyle(address), expected);
    QWidget page;
    std::function<void(qulonglong)> none = [](qulonglong) {};
    QPushButton *outer
        = Guidance::buildIdentityButton(&page, Guidance::lightIdentityLook(), "T", QString(), 1, address, none);
    QPushButton *icon = iconOf(outer);
    QCOMPARE(icon->styleSheet(), expected);
    // A rule that leaked out would colour the name line red.
    page.show();
    // Style sheet colours reach the palette when the widget is polished, which showing the page
    // brings about. Read earlier, the colour would prove nothing.
    QVERIFY(icon->palette().color(QPalette::ButtonText) != QColor(Qt::red));
}

void TestIdentitySelection::darkSizesFollowTheScreen_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QSize>("pageSize");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<int>("headingFont");
    QTest::newRow("2560") << 2560 << QSize(1280, 864) << QSize(696, 138) << 37;
    // Lengths are cut, not rounded: at 1366 / 1920 the height 104 becomes 73.99 and then 73, and
    // the font size 28 becomes 19.92 and then 19.
    QTest::newRow("1366") << 1366 << QSize(683, 461) << QSize(371, 73) << 19;
    QTest::newRow("1920") << 1920 << QSize(960, 648) << QSize(522, 104) << 28;
}

void TestIdentitySelection::darkSizesFollowTheScreen()
{
    QFETCH(int, screenWidth);
    QFETCH(QSize, pageSize);
    QFETCH(QSize, buttonSize);
    QFETCH(int, headingFont);
    ScreenWidth screen(screenWidth);
    // The scale is the plain quotient and is not held at 1 for small screens: 1366 gives about
    // 0.71.
    QCOMPARE(Guidance::darkScale(), screenWidth / 1920.0);
    auto *page = new IdentitySelectionWidgetX(QStringLiteral("en"), fixture());
    QCOMPARE(page->size(), pageSize);
    const QList<QPushButton *> buttons = identityButtons(page);
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.first()->size(), buttonSize);
    // The heading has no accessor, so it is found by its text. It stays null if no label matches,
    // and the check below stops the test before it is used.
    QLabel *heading = nullptr;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text() == trId("ID_SelectIdentity"))
            heading = label;
    }
    QVERIFY(heading);
    QVERIFY(heading->styleSheet().contains(QStringLiteral("font-size:%1px;").arg(headingFont)));
    delete page;
}

void TestIdentitySelection::darkScaleRounding_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("weight");
    QTest::newRow("2560") << 2560 / 1920.0 << 138 << 26 << QStringLiteral("800");
    QTest::newRow("1366") << 1366 / 1920.0 << 73 << 14 << QStringLiteral("426.875");
    QTest::newRow("1000") << 1000 / 1920.0 << 54 << 10 << QStringLiteral("312.5");
    QTest::newRow("1234") << 1234 / 1920.0 << 66 << 12 << QStringLiteral("385.625");
    QTest::newRow("1111") << 1111 / 1920.0 << 60 << 11 << QStringLiteral("347.188");
}

void TestIdentitySelection::darkScaleRounding()
{
    QFETCH(double, scale);
    QFETCH(int, length);
    QFETCH(int, font);
    QFETCH(QString, weight);
    QCOMPARE(Guidance::scaled(104, scale), length);
    QCOMPARE(Guidance::scaledFont(20, scale), font);
    QCOMPARE(Guidance::scaledWeight(600, scale), weight);
    // Checks that the style text really uses the scaled weight, starting from 600 for the name.
    QVERIFY(Guidance::darkIdentityLook(scale).nameStyle.contains(QStringLiteral("font-weight:%1;").arg(weight)));
}

void TestIdentitySelection::darkScaleScreenChoice()
{
    MoveScreen left;
    left.geometry = QRect(-1366, 0, 1366, 768);
    MoveScreen right;
    right.geometry = QRect(0, 0, 2560, 1440);
    // The point (1, 1) lies on the right screen, so its width of 2560 counts although the primary
    // screen is the left one at index 0.
    MoveScreenSource::setCurrent(std::make_shared<FakeScreens>(QVector<MoveScreen> { left, right }, 0));
    QCOMPARE(Guidance::darkScale(), 2560 / 1920.0);
    // No screen holds (1, 1): the primary one counts.
    right.geometry = QRect(10, 10, 2560, 1440);
    // The vector holds copies, so a changed geometry takes effect only through a new screen
    // source.
    MoveScreenSource::setCurrent(std::make_shared<FakeScreens>(QVector<MoveScreen> { left, right }, 0));
    QCOMPARE(Guidance::darkScale(), 1366 / 1920.0);
    // The far edge, one pixel outside, still counts.
    left.geometry = QRect(-1365, -10, 1366, 11);
    // The left screen now ends at x = 1 and y = 1, and its last pixel is (0, 0). The right screen
    // is primary here, so 1366 can only come from the edge match and not from the fallback.
    MoveScreenSource::setCurrent(std::make_shared<FakeScreens>(QVector<MoveScreen> { right, left }, 0));
    QCOMPARE(Guidance::darkScale(), 1366 / 1920.0);
    MoveScreenSource::setCurrent(nullptr);
}

void TestIdentitySelection::darkPageDeletesItselfOnClose()
{
    // The page must be on the heap because it deletes itself. The QPointer turns null when that
    // happens.
    QPointer<IdentitySelectionWidgetX> page = new IdentitySelectionWidgetX(QStringLiteral("en"), fixture());
    page->show();
    page->close();
    // Deletion on close is deferred to the event loop, which QTRY_VERIFY keeps running while it
    // waits.
    QTRY_VERIFY(page.isNull());
}

void TestIdentitySelection::closeButtonsEmitSigClose()
{
    IdentitySelectionWidget light(QStringLiteral("en"), fixture());
    QSignalSpy lightClose(&light, &IdentitySelectionWidget::sigClose);
    light.getCloseBtn()->click();
    QCOMPARE(lightClose.count(), 1);

    ScreenWidth screen(1920);
    // This page is on the stack but would delete itself on close, so the test clicks the button
    // and never closes the page.
    IdentitySelectionWidgetX dark(QStringLiteral("en"), fixture());
    QSignalSpy darkClose(&dark, &IdentitySelectionWidgetX::sigClose);
    QPushButton *close = nullptr;
    // The close button of the dark page is recognised by the picture named in its style sheet.
    for (QPushButton *b : topButtons(&dark)) {
        if (b->styleSheet().contains(QLatin1String("loginX/close.svg")))
            close = b;
    }
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(36, 36));
    close->click();
    QCOMPARE(darkClose.count(), 1);
}

// The test class is declared in a source file, so its moc output has to be included after it.
// Without that include the meta-object code would be missing at link time.
QTEST_MAIN(TestIdentitySelection)
#include "tst_identityselection.moc"
