/*
 * Checks that ChatTextBrowser copies chat content in a form ChatTextEdit can take back, and that
 * only web and mail links leave the program. The copy tests fill a view, send its selection
 * through the system clipboard and look at the formats, or paste into an input box and serialise
 * it again. The link test runs one row at a time: two UrlSink members stand in for the desktop,
 * one for the schemes that may be opened and one for those that must not be. init() installs and
 * empties them before each run and cleanup() takes them away, so no link starts a real program.
 */
#include "chat/ChatTextBrowser.h"
#include "chat/ChatTextEdit.h"

#include "MessageCapture.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

// The same path is written out again in the document text emojiSurvivesCopyIntoInput() expects, so
// the two must change together.
const QString kSmile = QStringLiteral(":/emoji/images/emoji/1.svg");

// Records what the desktop was asked to open, per scheme.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls the handler by its name, so this has to stay a slot called "open"
    // with a single QUrl argument.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TestChatTextBrowser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyHoldsOnlyTwoFormats();
    void emptySelectionCopiesEmptyDocument();
    void emojiSurvivesCopyIntoInput();
    void links_data();
    void links();

private:
    UrlSink m_http;
    UrlSink m_other;
};

void TestChatTextBrowser::init()
{
    // The sinks are members and outlive a single row; without clearing, the count of one opened
    // address in links() would include earlier rows.
    m_http.opened.clear();
    m_other.opened.clear();
    for (const char *scheme : { "http", "https", "mailto" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_http, "open");
    // These schemes get a sink too, so a link let through by mistake is recorded here instead of
    // starting something on the machine.
    for (const char *scheme : { "file", "javascript", "kivapp" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_other, "open");
}

// URL handlers are registered for the whole process and point at members of this object, so each
// scheme set in init() is unset here.
void TestChatTextBrowser::cleanup()
{
    for (const char *scheme : { "http", "https", "mailto", "file", "javascript", "kivapp" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestChatTextBrowser::copyHoldsOnlyTwoFormats()
{
    ChatTextBrowser view;
    view.setPlainText(QStringLiteral("See you at <8> & later"));
    view.selectAll();
    view.copy();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QStringList formats = data->formats();
    // The order in which the clipboard lists formats is not part of the check; sorted, the capital
    // K comes before the small t.
    formats.sort();
    QCOMPARE(formats, (QStringList { QStringLiteral("Kiv_RichEdit_Format"), QStringLiteral("text/plain") }));
    QCOMPARE(data->text(), QStringLiteral("See you at <8> & later"));
    // Inside CDATA the angle brackets and the ampersand stand unescaped, which is why the sample
    // text contains them.
    QVERIFY(data->data(QStringLiteral("Kiv_RichEdit_Format")).contains("<![CDATA[See you at <8> & later]]>"));
}

void TestChatTextBrowser::emptySelectionCopiesEmptyDocument()
{
    ChatTextBrowser view;
    view.setPlainText(QStringLiteral("hello"));
    QString plain;
    // A cursor without a selection gives an empty fragment, and that must still produce a
    // well-formed document with a self-closing root.
    const QString document = ChatTextEdit::richTextDocument(view.textCursor().selection(), plain);
    QVERIFY2(document.contains(QLatin1String("<KivRichEditFormat/>")), qPrintable(document));
    QVERIFY(plain.isEmpty());
}

void TestChatTextBrowser::emojiSurvivesCopyIntoInput()
{
    ChatTextEdit source;
    source.insertPlainText(QStringLiteral("ok "));
    QVERIFY(source.insertEmoji(kSmile, QStringLiteral("[Smile]")));
    ChatTextBrowser view;
    // The view shows a clone that it owns as parent, so the source editor keeps its own document.
    view.setDocument(source.document()->clone(&view));
    view.selectAll();
    view.copy();

    ChatTextEdit input;
    // Takes what view.copy() has just put on the clipboard, so the emoji's path and short text
    // must have survived that trip.
    input.paste();
    input.selectAll();
    QString plain;
    const QString document = ChatTextEdit::richTextDocument(input.textCursor().selection(), plain);
    QVERIFY2(document.contains(QLatin1String("type=\"2\" path=\":/emoji/images/emoji/1.svg\" fake=\"[Smile]\"")),
        qPrintable(document));
}

// An empty openedHttp marks a link that must be refused; any other value is the single address
// expected in m_http.
void TestChatTextBrowser::links_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("openedHttp");
    QTest::newRow("no scheme") << QStringLiteral("example.com/a") << QStringLiteral("http://example.com/a");
    QTest::newRow("https") << QStringLiteral("https://example.com/x?a=1")
                           << QStringLiteral("https://example.com/x?a=1");
    QTest::newRow("amp") << QStringLiteral("https://example.com/?a=1&amp;b=2")
                         << QStringLiteral("https://example.com/?a=1&b=2");
    // Passes only if "&amp;" is decoded before "&lt;": "q=&amp;lt;" becomes "q=&lt;", then "q=<",
    // which is %3C when encoded.
    QTest::newRow("amp then lt") << QStringLiteral("https://example.com/?q=&amp;lt;")
                                 << QStringLiteral("https://example.com/?q=%3C");
    QTest::newRow("mailto") << QStringLiteral("mailto:teacher@example.com")
                            << QStringLiteral("mailto:teacher@example.com");
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QString();
    QTest::newRow("custom scheme") << QStringLiteral("kivapp://run?cmd=rm") << QString();
}

void TestChatTextBrowser::links()
{
    QFETCH(QString, href);
    QFETCH(QString, openedHttp);
    ChatTextBrowser view;
    view.setOpenLinks(false);
    MessageCapture capture;
    // Calls the slot by name with the address as a QUrl, so no mouse click on a rendered link is
    // needed.
    QMetaObject::invokeMethod(&view, "onAnchorClicked", Q_ARG(QUrl, QUrl(href)));
    QVERIFY(m_other.opened.isEmpty());
    if (openedHttp.isEmpty()) {
        // Only the "http://" retry may reach the desktop, and only as an http address.
        for (const QUrl &url : qAsConst(m_http.opened))
            QCOMPARE(url.scheme(), QStringLiteral("http"));
        QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("ChatTextBrowser: refused a link")));
    } else {
        QCOMPARE(m_http.opened.size(), 1);
        // Both sides are compared fully encoded, so "<" and "%3C" count as the same address.
        QCOMPARE(m_http.opened.first().toString(QUrl::FullyEncoded), QUrl(openedHttp).toString(QUrl::FullyEncoded));
    }
}

QTEST_MAIN(TestChatTextBrowser)
#include "tst_chattextbrowser.moc"
