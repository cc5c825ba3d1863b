/*
 * Drives TextWebView and its TextWebBridge, partly against a small editor page from a local HTTP
 * server and partly with no page at all. Tests of the whole path go through loadEditor(), which
 * waits for signalReady, while the others call loadFinish() and initLanguageList() directly and
 * watch the signals with spies. The server addresses, the interface language, the track events and
 * the Model instance are shared by the whole process, so init() and cleanup() reset them around
 * each test. init() has to run before a view loads, because it points CoreEngine at the local
 * server.
 */
#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "web/TextWebBridge.h"
#include "web/TextWebView.h"

#include "CoreEngine.h"
#include "KivSettings.h"
#include "KivTrack.h"
#include "Model.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

using LanguageList = QVector<QPair<QString, QString>>;

// The editor page as the client's server serves it: it opens the channel and
// asks the client for the script bundle.
const QByteArray kEditorPage = "<html><head><script src='/qwebchannel.js'></script></head><body><script>"
                               "window.tembrixCodeLangs = JSON.stringify(["
                               "  {label: 'C++', value: 'text/x-c++src', suffix: 'cpp'},"
                               "  {label: 'Python', value: 'text/x-python', suffix: 'py'}]);"
                               "new QWebChannel(qt.webChannelTransport, function (c) {"
                               "  window.temBrixApp = c.objects.temBrixApp;"
                               "  temBrixApp.indexLoadFinish();"
                               "});"
                               "</script></body></html>";

// Waits on a real event loop until the condition holds.
QQueue<QString> queueOf(const QStringList &items)
{
    QQueue<QString> queue;
    for (const QString &item : items)
        queue.enqueue(item);
    return queue;
}

} // namespace

class TestTextWebView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageLoadsTheBundleAndGetsReady();
    void textSurvivesTheWayThereAndBack();
    void handshakeInEitherOrderGivesOneReady_data();
    void handshakeInEitherOrderGivesOneReady();
    void settingsBeforeAndAfterLoad();
    void readOnlyOnlyAfterLoad();
    void languagesMapLabelsToModes();
    void invalidLanguageListGivesAnEmptyList();
    void batchScriptReachesTheEditor();
    void emptyBatchRunsNothing();
    void silentPageCostsAtMostTheWait();
    void viewDestroyedDuringTheWait();
    void saveContentHandsTheText();
    void resourceErrors_data();
    void resourceErrors();

private:
    bool loadEditor(TextWebView &view);

    LocalHttpServer m_server;
};

void TestTextWebView::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the list type has to be registered before
    // a spy can record it.
    qRegisterMetaType<LanguageList>();
    QVERIFY(m_server.listen());
    KivTest::serveWebChannelScript(m_server);
    m_server.on("GET", QStringLiteral("/client/widget/codeeditor/index.html"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, kEditorPage, LocalHttpServer::Delivery::Whole, "text/html");
    });
}

void TestTextWebView::init()
{
    // The editor page is requested from the second address, so the other two can stay empty.
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), m_server.baseUrl(), QUrl());
    KivSettings::instance()->setUiLang(QStringLiteral("en_US"));
    KivTrack::instance()->clear();
    m_server.clearRequests();
}

void TestTextWebView::cleanup()
{
    // resourceErrors() installs a Model that lives on its own stack. Resetting the pointer here
    // also covers a test that returned early on a failed check, so the next test does not meet a
    // destroyed Model.
    Model::setInstance(nullptr);
}

// Loads the page and returns once the view is ready, or false when the wait runs out. The spy is
// set up before initHtml(), so that no early signal is missed.
bool TestTextWebView::loadEditor(TextWebView &view)
{
    QSignalSpy ready(&view, &TextWebView::signalReady);
    view.initHtml();
    return KivTest::waitUntil([&ready] { return ready.count() > 0; });
}

void TestTextWebView::pageLoadsTheBundleAndGetsReady()
{
    TextWebView view;
    QCOMPARE(view.objectName(), QStringLiteral("TextWebView"));
    QVERIFY(!view.loadFinished());
    // The list arrives during the load, so this spy has to be in place before it starts.
    QSignalSpy languages(&view, &TextWebView::signalInitLanguageList);
    QVERIFY(loadEditor(view));
    QVERIFY(view.loadFinished());
    const QList<LocalHttpServer::Request> pages
        = m_server.requests(QStringLiteral("/client/widget/codeeditor/index.html"));
    QCOMPARE(pages.size(), 1);
    // The page address carries the interface language set in init().
    QCOMPARE(pages.constFirst().query.queryItemValue(QStringLiteral("ln")), QStringLiteral("en_US"));
    QCOMPARE(languages.count(), 1);
    const LanguageList list = languages.constFirst().constFirst().value<LanguageList>();
    // The signal pairs each label with its suffix and leaves the mode out: label C++, value
    // text/x-c++src and suffix cpp arrive as (C++, cpp).
    QCOMPARE(list,
        (LanguageList {
            { QStringLiteral("C++"), QStringLiteral("cpp") }, { QStringLiteral("Python"), QStringLiteral("py") } }));
    // With no suffix set, the view reports txt, even after the page has sent its languages.
    QCOMPARE(view.getFileSuffix(), QStringLiteral("txt"));
}

void TestTextWebView::textSurvivesTheWayThereAndBack()
{
    // The text mixes what a script string could damage: apostrophes, backslashes, both kinds of
    // line end and characters outside Latin-1. The %1 would be replaced if the text went through
    // QString::arg as part of a pattern.
    const QString text = QStringLiteral("it's a \\path\\ 'quoted'\nline two\r\nend %1 \u4f60\u597d");
    TextWebView view;
    // Set before the load, the text has to be kept by the view until the page can take it.
    view.setInitText(text);
    QVERIFY(loadEditor(view));
    QCOMPARE(view.currentText(), text);
    QCOMPARE(view.currentLanguage(), QStringLiteral("Text"));

    // An empty text after the load clears the editor.
    view.setInitText(QString());
    // currentText() returns the page's answer directly, so the change has to have reached the
    // editor by the time of this call.
    QCOMPARE(view.currentText(), QString());
    view.setInitText(QStringLiteral("again"));
    QCOMPARE(view.currentText(), QStringLiteral("again"));
}

void TestTextWebView::handshakeInEitherOrderGivesOneReady_data()
{
    QTest::addColumn<bool>("listFirst");
    QTest::newRow("load, then list") << false;
    QTest::newRow("list, then load") << true;
}

// Ready needs two halves, the finished load and the language list, and must come once, with
// whichever half is second. The slots are called directly, without a page, so that the order is
// fixed.
void TestTextWebView::handshakeInEitherOrderGivesOneReady()
{
    QFETCH(bool, listFirst);
    TextWebView view;
    QSignalSpy ready(&view, &TextWebView::signalReady);
    const QString list = QStringLiteral("[{\"label\":\"C\",\"value\":\"text/x-csrc\",\"suffix\":\"c\"}]");
    if (listFirst) {
        view.initLanguageList(list);
        QCOMPARE(ready.count(), 0);
        view.loadFinish();
    } else {
        view.loadFinish();
        QCOMPARE(ready.count(), 0);
        view.initLanguageList(list);
    }
    QCOMPARE(ready.count(), 1);
    // The list the load asks for once more changes nothing.
    view.initLanguageList(list);
    QCOMPARE(ready.count(), 1);
}

void TestTextWebView::settingsBeforeAndAfterLoad()
{
    TextWebView view;
    // The bridge is a child of the view. Its native signals are the point where a setting leaves
    // C++ for the page, so spying on them shows what would be sent without loading one.
    auto *bridge = view.findChild<TextWebBridge *>();
    QVERIFY(bridge);
    QSignalSpy author(bridge, &TextWebBridge::nativeSetAuthor);
    QSignalSpy lang(bridge, &TextWebBridge::nativeSetEditorLang);
    QSignalSpy theme(bridge, qOverload<const QString &>(&TextWebBridge::nativeSetEditorTheme));
    QSignalSpy sync(bridge, &TextWebBridge::nativeSetSyncMode);

    view.setAuthorName(QStringLiteral("Ana"));
    view.setFileSuffix(QStringLiteral("py"));
    view.setEditorTheme(QStringLiteral("dark"));
    view.setSyncScroll(true);
    // Before the load the author and the language are held back, while the theme and the sync mode
    // go out at once.
    QCOMPARE(author.count(), 0);
    QCOMPARE(lang.count(), 0);
    QCOMPARE(theme.count(), 1);
    QCOMPARE(sync.count(), 1);

    view.loadFinish();
    // loadFinish() now sends the held values, once each. After it, a new author name goes out
    // directly, which makes two author signals in all.
    QCOMPARE(lang.count(), 1);
    QCOMPARE(lang.constFirst().constFirst().toString(), QStringLiteral("py"));
    QCOMPARE(author.count(), 1);
    QCOMPARE(author.constFirst().constFirst().toString(), QStringLiteral("Ana"));
    view.setAuthorName(QStringLiteral("Bo"));
    QCOMPARE(author.count(), 2);
}

// A read-only request made before the load is dropped, not kept: loadFinish() does not send it
// later. Switching read-only off sends nothing either, so the one signal comes from the last call,
// with the text nocursor and not a boolean.
void TestTextWebView::readOnlyOnlyAfterLoad()
{
    TextWebView view;
    auto *bridge = view.findChild<TextWebBridge *>();
    QSignalSpy readOnly(bridge, &TextWebBridge::nativeSetReadOnly);
    view.setReadOnly(true);
    QCOMPARE(readOnly.count(), 0);
    view.loadFinish();
    view.setReadOnly(false);
    QCOMPARE(readOnly.count(), 0);
    view.setReadOnly(true);
    QCOMPARE(readOnly.count(), 1);
    QCOMPARE(readOnly.constFirst().constFirst().toString(), QStringLiteral("nocursor"));
}

void TestTextWebView::languagesMapLabelsToModes()
{
    TextWebView view;
    auto *bridge = view.findChild<TextWebBridge *>();
    QSignalSpy mode(bridge, &TextWebBridge::nativeSetEditorMode);
    QSignalSpy changed(&view, &TextWebView::langChangeNotify);
    view.initLanguageList(QStringLiteral("[{\"label\":\"C++\",\"value\":\"text/x-c++src\",\"suffix\":\"cpp\"},"
                                         "{\"label\":\"Go\",\"value\":\"text/x-go\",\"suffix\":\"go\"}]"));
    view.setCodeLanguage(QStringLiteral("Go"));
    // An unknown label still sends a mode, an empty one, so the count below is two.
    view.setCodeLanguage(QStringLiteral("Cobol"));
    QCOMPARE(mode.count(), 2);
    QCOMPARE(mode.at(0).constFirst().toString(), QStringLiteral("text/x-go"));
    QCOMPARE(mode.at(1).constFirst().toString(), QString());

    // The way back turns a mode into its label. A mode missing from the list gives an empty
    // language, and the change is still announced.
    view.onLangChangeNotify(QStringLiteral("text/x-c++src"));
    QCOMPARE(view.currentLanguage(), QStringLiteral("C++"));
    view.onLangChangeNotify(QStringLiteral("text/unknown"));
    QCOMPARE(view.currentLanguage(), QString());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).constFirst().toString(), QStringLiteral("C++"));
}

// A list that does not parse counts as an empty one. It is still announced and still completes the
// handshake, so broken JSON does not keep the editor from getting ready.
void TestTextWebView::invalidLanguageListGivesAnEmptyList()
{
    TextWebView view;
    QSignalSpy languages(&view, &TextWebView::signalInitLanguageList);
    QSignalSpy ready(&view, &TextWebView::signalReady);
    view.loadFinish();
    view.initLanguageList(QStringLiteral("[{\"label\": broken"));
    QCOMPARE(languages.count(), 1);
    QVERIFY(languages.constFirst().constFirst().value<LanguageList>().isEmpty());
    QCOMPARE(ready.count(), 1);
}

void TestTextWebView::batchScriptReachesTheEditor()
{
    TextWebView view;
    QVERIFY(loadEditor(view));
    QSignalSpy palette(&view, &TextWebView::sendPalette);
    QSignalSpy antMove(&view, &TextWebView::sendAntMove);
    QSignalSpy finished(&view, &TextWebView::signalBatchFinished);
    // The queue travels as one compact JSON array, so x and y give a single palette signal with
    // ["x","y"]. Without the second argument no ant-move signal follows.
    view.setAntMoveStatusBatch(queueOf({ QStringLiteral("x"), QStringLiteral("y") }));
    QVERIFY(KivTest::waitUntil([&finished] { return finished.count() == 1; }));
    QCOMPARE(palette.count(), 1);
    QCOMPARE(palette.constFirst().at(0).toString(), QStringLiteral("[\"x\",\"y\"]"));
    QCOMPARE(antMove.count(), 0);

    // The apostrophe and the backslash must survive the trip through the script. The spy keeps its
    // earlier entries, so the second batch is finished at a count of two.
    view.setAntMoveStatusBatch(queueOf({ QStringLiteral("z") }), QStringLiteral("it's \\ on"));
    QVERIFY(KivTest::waitUntil([&finished] { return finished.count() == 2; }));
    QCOMPARE(antMove.count(), 1);
    QCOMPARE(antMove.constFirst().at(0).toString(), QStringLiteral("it's \\ on"));
    QCOMPARE(antMove.constFirst().at(1).toBool(), true);
}

void TestTextWebView::emptyBatchRunsNothing()
{
    TextWebView view;
    QVERIFY(loadEditor(view));
    QSignalSpy finished(&view, &TextWebView::signalBatchFinished);
    view.setAntMoveStatusBatch(QQueue<QString>(), QStringLiteral("palette"));
    // A signal that must not come cannot be waited for, so the event loop runs for a fixed time
    // and the count is read afterwards. The second argument alone does not start a batch.
    KivTest::spinEventLoop(300);
    QCOMPARE(finished.count(), 0);
}

// No page is loaded, so nothing answers currentText() and it gives up after its wait with an empty
// text. The wait runs the event loop, so the timer fires inside it at 200 ms and looks at the view
// from within. There canClose() is false, and a second currentText() returns empty at once instead
// of starting a wait of its own.
void TestTextWebView::silentPageCostsAtMostTheWait()
{
    TextWebView view;
    QVERIFY(view.canClose());
    bool closable = true;
    // The starting values differ from the expected ones, so the checks below also fail if the
    // timer never ran.
    qint64 nestedMs = -1;
    QString nested = QStringLiteral("unset");
    QTimer::singleShot(200, &view, [&] {
        closable = view.canClose();
        QElapsedTimer inner;
        inner.start();
        nested = view.currentText();
        nestedMs = inner.elapsed();
    });
    QElapsedTimer timer;
    timer.start();
    const QString text = view.currentText();
    const qint64 waited = timer.elapsed();
    QCOMPARE(text, QString());
    // The lower bound shows that the call really waited, and the upper one that the nested call
    // did not add much to it.
    QVERIFY2(waited >= 900 && waited < 3000, qPrintable(QString::number(waited)));
    QVERIFY(!closable);
    QCOMPARE(nested, QString());
    QVERIFY(nestedMs >= 0 && nestedMs < 100);
    QVERIFY(view.canClose());
}

// The timer deletes the view while its own currentText() is still waiting. The call must notice
// this, end before the full wait and return an empty text, not the text set earlier. From then on
// the pointer dangles, so nothing below uses it.
void TestTextWebView::viewDestroyedDuringTheWait()
{
    auto *view = new TextWebView;
    view->setInitText(QStringLiteral("kept"));
    QTimer::singleShot(100, [view] { delete view; });
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(view->currentText(), QString());
    QVERIFY(timer.elapsed() < 900);
}

void TestTextWebView::saveContentHandsTheText()
{
    TextWebView view;
    view.setInitText(QStringLiteral("saved text"));
    QVERIFY(loadEditor(view));
    QStringList saved;
    // The result is checked without running the event loop, so the callback has to be called
    // before saveContent() returns.
    view.saveContent([&saved](const QString &text) { saved.append(text); });
    QCOMPARE(saved, QStringList { QStringLiteral("saved text") });
}

void TestTextWebView::resourceErrors_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("sent");
    // The last column says whether the error is tracked. Of these statuses 200 and 404 are not,
    // while 500, -1 and 0 are.
    QTest::newRow("200") << 200 << QStringLiteral("OK") << QStringLiteral("http://cdn.test/a.js") << false;
    QTest::newRow("404") << 404 << QStringLiteral("Not Found") << QStringLiteral("http://cdn.test/a.js") << false;
    QTest::newRow("500, no text") << 500 << QString() << QStringLiteral("http://cdn.test/a.js") << true;
    QTest::newRow("-1") << -1 << QStringLiteral("error") << QStringLiteral("http://cdn.test/a.js") << true;
    QTest::newRow("0, no resource") << 0 << QString() << QString() << true;
}

void TestTextWebView::resourceErrors()
{
    QFETCH(int, status);
    QFETCH(QString, statusText);
    QFETCH(QString, resource);
    QFETCH(bool, sent);
    Model model;
    // Only course_id is expected in the event. The empty lesson_id and the key named other must
    // both be left out.
    model.setCommonTrackParams({ { QStringLiteral("course_id"), QStringLiteral("77") },
        { QStringLiteral("lesson_id"), QString() }, { QStringLiteral("other"), 1 } });
    Model::setInstance(&model);
    TextWebView view;
    view.setUserFileId(9000000000001ull);
    view.setIsClassroom(true);
    QList<KivTrack::Event> sunk;
    // The sink captures a local list by reference, so it has to be removed before this function
    // returns. It must see the same number of events as the tracker keeps.
    KivTrack::instance()->setSink([&sunk](const QString &name, const QVariantMap &values) {
        sunk.append({ name, values });
    });
    view.onLoadResourceError(QStringLiteral("https://static.test:8443/client/widget/codeeditor/index.html?ln=en"),
        resource, status, statusText);
    KivTrack::instance()->setSink({});
    const QList<KivTrack::Event> events = KivTrack::instance()->events();
    QCOMPARE(events.size(), sent ? 1 : 0);
    QCOMPARE(sunk.size(), events.size());
    if (!sent)
        return;
    const QVariantMap values = events.constFirst().values;
    QCOMPARE(events.constFirst().name, QStringLiteral("CloudResourceReload"));
    QVariantMap expected { { QStringLiteral("course_id"), QStringLiteral("77") },
        { QStringLiteral("is_from_classroom"), true }, { QStringLiteral("user_file_id"), 9000000000001ull },
        { QStringLiteral("file_type"), QStringLiteral("txt") },
        { QStringLiteral("error_type"), QStringLiteral("报错") },
        { QStringLiteral("load_url"),
            QStringLiteral("https://static.test:8443/client/widget/codeeditor/index.html?ln=en") },
        { QStringLiteral("retry_count"), 1 }, { QStringLiteral("host_url"), QStringLiteral("https://static.test") } };
    // A status of -1 is left out of the event, but 0 is a value like any other. The row with
    // status 0 therefore has error_status_code 0 and neither error_info nor resource_url.
    if (status != -1)
        expected.insert(QStringLiteral("error_status_code"), status);
    if (!statusText.isEmpty())
        expected.insert(QStringLiteral("error_info"), statusText);
    if (!resource.isEmpty())
        expected.insert(QStringLiteral("resource_url"), resource);
    // Comparing the keys first catches any extra entry, which the loop over the expected ones
    // would miss. QMap sorts its keys, so the order of insertion does not matter.
    QCOMPARE(values.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(values.value(it.key()), it.value());
}

KIV_WEB_TEST_MAIN(TestTextWebView)
#include "tst_textwebview.moc"
