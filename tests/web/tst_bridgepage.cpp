/*
 * Runs the bridge against a real page in a KivWebView. The page sets up its web channel, posts
 * ready, and posts back whatever its callback function receives. PageSide turns those posts into a
 * flag and a list that the tests wait on. Both tests load the page, wait for ready, trigger the
 * bridge from one side and compare what came through the JavaScript layer. Nothing may be sent
 * before ready, because the page has no widget object to answer with until then.
 */
#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "web/GlobalWebBridge.h"
#include "web/KivWebView.h"

#include "ThemeMessageBox.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

const QUrl kPageUrl(QStringLiteral("qrc:/kivtest/web/bridgepage.html"));

// A page that reports every client callback back as {"type": "seen", "data": {"key", "data"}}.
const QString kPage = QStringLiteral("<html><head><script src='qrc:///qtwebchannel/qwebchannel.js'></script><script>"
                                     "var w = null;"
                                     "window.kivClientAPI = { callback: function (key, data) {"
                                     "  var text = typeof data === 'string' ? data : JSON.stringify(data);"
                                     "  w.postMessage(JSON.stringify({type: 'seen', data: {key: key, data: text}}));"
                                     "} };"
                                     "new QWebChannel(qt.webChannelTransport, function (c) {"
                                     "  w = c.objects.widget;"
                                     "  window.widget = w;"
                                     "  w.postMessage(JSON.stringify({type: 'ready'}));"
                                     "});"
                                     "</script></head><body>page</body></html>");

// Both fields are text. The page runs JSON.stringify on data that is not already a string, so an
// object literal and a JSON string are stored in the same form.
struct Seen {
    QString key;
    QString data;
};

class PageSide : public QObject
{
public:
    explicit PageSide(KivWebView *view)
    {
        // Passing this as the context ends the connection with the PageSide, which the tests
        // declare after the view and which is therefore destroyed first.
        connect(
            view, &KivWebView::postMessage, this, [this](const QString &type, const QString &, const QString &data) {
                // A ready post carries no data. It parses to an empty object, and only the seen
                // branch reads from it.
                const QJsonObject object = QJsonDocument::fromJson(data.toUtf8()).object();
                if (type == QLatin1String("ready"))
                    ready = true;
                else if (type == QLatin1String("seen"))
                    seen.append({ object.value(QStringLiteral("key")).toString(),
                        object.value(QStringLiteral("data")).toString() });
            });
    }

    bool ready = false;
    QList<Seen> seen;
};

// Returns null while no box is visible, so it can serve as the condition of a wait.
KivMessageBox *openBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<KivMessageBox *>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

class TestBridgePage : public QObject
{
    Q_OBJECT

private slots:
    void confirmKeysReachThePageIntact_data();
    void confirmKeysReachThePageIntact();
    void noticesArriveAsTheSameJson();
};

void TestBridgePage::confirmKeysReachThePageIntact_data()
{
    // The rows hold characters that end or change a JavaScript string literal. In the last one a
    // quote and a bracket would close the call early if the key were pasted in without escaping.
    QTest::addColumn<QString>("key");
    QTest::newRow("apostrophe") << QStringLiteral("it's");
    QTest::newRow("double quote") << QStringLiteral("a\"b");
    QTest::newRow("backslash") << QStringLiteral("c\\d");
    QTest::newRow("line break and script") << QStringLiteral("e\n\");alert(1);(\"");
}

void TestBridgePage::confirmKeysReachThePageIntact()
{
    QFETCH(QString, key);
    KivWebView view;
    view.resize(400, 300);
    PageSide page(&view);
    QVERIFY(KivTest::loadAndWait(&view, kPageUrl, kPage));
    QVERIFY(KivTest::waitUntil([&] { return page.ready; }));
    // QJsonDocument takes an array or object at the top level, so the key is wrapped in an array
    // and the script picks element 0: it's becomes ["it's"][0].
    const QString keyLiteral = QString::fromUtf8(QJsonDocument(QJsonArray { key }).toJson(QJsonDocument::Compact));
    view.webPage()->runJavaScript(
        QStringLiteral("w.pageConfirm(JSON.stringify({title: 'T', content: 'C', doneLabel: 'OK', cancelLabel: 'No'}), "
                       "%1[0]);")
            .arg(keyLiteral));
    // runJavaScript returns before the page has run the call, so the box can only appear once the
    // event loop turns.
    QVERIFY(KivTest::waitUntil([] { return openBox() != nullptr; }));
    openBox()->button(QMessageBox::Yes)->click();
    QVERIFY(KivTest::waitUntil([&] { return !page.seen.isEmpty(); }));
    QCOMPARE(page.seen.constFirst().key, key);
    QCOMPARE(page.seen.constFirst().data, QStringLiteral("{\"confirm\":true,\"isClose\":false}"));
}

void TestBridgePage::noticesArriveAsTheSameJson()
{
    KivWebView view;
    PageSide page(&view);
    QVERIFY(KivTest::loadAndWait(&view, kPageUrl, kPage));
    QVERIFY(KivTest::waitUntil([&] { return page.ready; }));
    // The text mixes a lone backslash, bare apostrophes and a backslash directly before an
    // apostrophe, so both characters have to be escaped for it to come back unchanged.
    const QJsonObject data { { QStringLiteral("text"), QStringLiteral("it's a \\ back'slash\\'") } };
    view.globalBridge()->commonNotice(QStringLiteral("note'"), data);
    view.globalBridge()->updateStorageState(data);
    QVERIFY(KivTest::waitUntil([&] { return page.seen.size() == 2; }));
    QCOMPARE(page.seen.at(0).key, QStringLiteral("commonNotice"));
    // Parsed objects are compared, so key order and spacing in the text do not matter.
    QCOMPARE(QJsonDocument::fromJson(page.seen.at(0).data.toUtf8()).object(),
        QJsonObject({ { QStringLiteral("type"), QStringLiteral("note'") }, { QStringLiteral("data"), data } }));
    QCOMPARE(page.seen.at(1).key, QStringLiteral("updateStorageState"));
    QCOMPARE(QJsonDocument::fromJson(page.seen.at(1).data.toUtf8()).object(), data);
}

KIV_WEB_TEST_MAIN(TestBridgePage)
#include "tst_bridgepage.moc"
