/*
 * Drives a voice transcript panel through its public calls and reads the outcome from its child
 * widgets, timers, signals and log lines. The transcript HTML is reduced to short tokens, which
 * are compared with literal lists and, in one test, also with tokens built from a peer's diff of
 * the same two texts. Before each test the language is set to en and a new message capture starts;
 * afterwards that capture is checked and dropped, so tests that look for log lines share it with
 * the setup code. A panel has to be shown before text is sent to it, since a hidden one drops the
 * text.
 */
#include "assistant/VoiceDescWidget.h"

#include "DiffPeer.h"
#include "KivSettings.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

namespace {

// Goes through the panel's scroll area, so it relies on that area existing and holding a QLabel.
// With another kind of widget inside, the cast gives null.
QLabel *textLabel(const VoiceDescWidget &panel)
{
    return qobject_cast<QLabel *>(panel.findChild<QScrollArea *>()->widget());
}

// Finds the tip by position: the first item of the panel's layout has to be the tip label. A
// widget put in front of it would be taken instead.
QLabel *tipLabel(const VoiceDescWidget &panel)
{
    return qobject_cast<QLabel *>(panel.layout()->itemAt(0)->widget());
}

// Tells the panel's timers apart by interval, as they carry no other mark here. The tests ask for
// 500, the wait before a revised final text settles, and 3000, the wait before silence is
// signalled. Gives null when no timer has that interval, and the first match if two share it.
QTimer *timerWithInterval(const VoiceDescWidget &panel, int ms)
{
    for (QTimer *timer : panel.findChildren<QTimer *>()) {
        if (timer->interval() == ms)
            return timer;
    }
    return nullptr;
}

QString unescaped(QString text)
{
    // The ampersand has to come last. Spoken "&lt;" is stored as "&amp;lt;"; the first passes
    // leave that alone and the last one gives "&lt;" back. With the ampersand first it would end
    // as "<".
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The spans of the transcript as W[white], U[underlined] and D[dim].
QStringList spans(const QString &html)
{
    // The lazy capture stops at the first closing tag, so it works on spans that are not nested.
    static const QRegularExpression span(QStringLiteral("<span style=\"([^\"]*)\">(.*?)</span>"));
    QStringList out;
    auto it = span.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString style = m.captured(1);
        // Underline is tested first, so an underlined span is U whatever its colour. "0.4)"
        // matches the end of a colour with that alpha. W is the fallback for other styles; the
        // white itself is not checked.
        const QChar kind = style.contains(QLatin1String("underline")) ? QLatin1Char('U')
            : style.contains(QLatin1String("0.4)"))                   ? QLatin1Char('D')
                                                                      : QLatin1Char('W');
        // The text goes in with the last arg call, so a "%1" inside a transcript is left as it is.
        out << QStringLiteral("%1[%2]").arg(kind).arg(unescaped(m.captured(2)));
    }
    return out;
}

bool isPunctOrSpace(uint c)
{
    // Takes a whole code point, so a character made of two QChar units is classed once and not by
    // its halves.
    return QChar::isPunct(c) || QChar::isSpace(c);
}

// The rendering rules applied to the peer's runs.
QStringList spansFromRuns(const QList<Diff> &runs)
{
    // Deleted runs match neither branch and leave no token, because the transcript shows the
    // current text. They still count in the test for the last run.
    QStringList out;
    for (int i = 0; i < runs.size(); ++i) {
        const Diff &d = runs.at(i);
        if (d.operation == EQUAL) {
            out << QStringLiteral("W[%1]").arg(d.text);
        } else if (d.operation == INSERT) {
            // Split into code points, so an emoji stays one element in the loop below.
            const QVector<uint> code = d.text.toUcs4();
            // Has to be tested before the other cases: text inserted at the very end is one dim
            // token, marks included. From 打开计时 to 打开计时器 the last run inserts 器, which gives D[器].
            if (i == runs.size() - 1) {
                out << QStringLiteral("D[%1]").arg(d.text);
            } else if (code.size() == 1 && isPunctOrSpace(code.first())) {
                // A single inserted mark is white, and the "one comma" row expects it not to count
                // as a revision.
                out << QStringLiteral("W[%1]").arg(d.text);
            } else {
                // Letters gather in word, and a mark first sends out the word before it, then
                // itself in white. Inserting "he, t" gives U[he], W[,], W[ ] and U[t].
                QString word;
                for (uint c : code) {
                    const QString s = QString::fromUcs4(&c, 1);
                    if (!isPunctOrSpace(c)) {
                        word += s;
                        continue;
                    }
                    // Of two marks in a row the second finds word empty, and no empty U[] may be
                    // added for it.
                    if (!word.isEmpty())
                        out << QStringLiteral("U[%1]").arg(word);
                    word.clear();
                    out << QStringLiteral("W[%1]").arg(s);
                }
                // The last word has no mark behind it to send it out.
                if (!word.isEmpty())
                    out << QStringLiteral("U[%1]").arg(word);
            }
        }
    }
    return out;
}

QString plainText(const QString &html)
{
    // Lets Qt's rich text parser decide what a reader would see, so markup that was properly
    // escaped comes back as its literal characters.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

class TestVoiceDescWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sizeFollowsScale_data();
    void sizeFollowsScale();
    void spans_data();
    // Inside the class this name hides the free function spans(), which is why the tests write
    // ::spans.
    void spans();
    void firstTextIsDimAndKeepsChanged();
    void recognisedTextStaysPlain_data();
    void recognisedTextStaysPlain();
    void changedFinalTurnsWhiteLater();
    void unchangedFinalTurnsWhiteAtOnce();
    void textWhileHiddenNeverShows();
    void longTranscriptKeepsTenLines();
    void newShowStartsFromTip();
    void tips_data();
    void tips();
    void listeningTipFollowsLanguage_data();
    void listeningTipFollowsLanguage();
    void forcedListeningEmitsSilence();
    void logLines();

private:
    // Replaced for each test and each data row, so a log line found in it was written during that
    // run.
    std::unique_ptr<MessageCapture> m_capture;
};

void TestVoiceDescWidget::init()
{
    // The listening tip depends on the language and one test changes it, so each test sets its own
    // start value.
    KivSettings::instance(QString())->setUiLang(QStringLiteral("en"));
    m_capture = std::make_unique<MessageCapture>();
}

void TestVoiceDescWidget::cleanup()
{
    KIV_VERIFY_NO_PROBLEMS(*m_capture);
    m_capture.reset();
}

void TestVoiceDescWidget::sizeFollowsScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("lineHeight");
    QTest::newRow("1") << 1.0 << QSize(375, 108) << 30;
    // Fractions are cut, not rounded: 375 * 1.5 = 562.5 gives 562, and in the next row 30 * 1.25 =
    // 37.5 gives 37.
    QTest::newRow("1.5") << 1.5 << QSize(562, 162) << 45;
    QTest::newRow("1.25") << 1.25 << QSize(468, 135) << 37;
}

void TestVoiceDescWidget::sizeFollowsScale()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(int, lineHeight);
    VoiceDescWidget panel(scale);
    QCOMPARE(panel.size(), size);
    // Margin and line height are cut to whole pixels before they are doubled. At 1.25 the label is
    // 468 - 2 * 30 = 408 wide and 2 * 37 = 74 high, room for two lines.
    QCOMPARE(textLabel(panel)->size(), QSize(size.width() - 2 * int(24 * scale), 2 * lineHeight));
    QCOMPARE(panel.findChild<QScrollArea *>()->size(), textLabel(panel)->size());
}

void TestVoiceDescWidget::spans_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("changed");
    QTest::newRow("appended tail") << QStringLiteral("打开计时") << QStringLiteral("打开计时器")
                                   << QStringList { QStringLiteral("W[打开计时]"), QStringLiteral("D[器]") } << false;
    // The runs are 打开 kept, 记 deleted, 计 inserted and 时器 kept. The insertion is not the last run,
    // so it is underlined and counts as a revision.
    QTest::newRow("revised word") << QStringLiteral("打开记时器") << QStringLiteral("打开计时器")
                                  << QStringList { QStringLiteral("W[打开]"), QStringLiteral("U[计]"),
                                         QStringLiteral("W[时器]") }
                                  << true;
    QTest::newRow("split at punctuation")
        << QStringLiteral("open timer") << QStringLiteral("open the, timer")
        << QStringList { QStringLiteral("W[open t]"), QStringLiteral("U[he]"), QStringLiteral("W[,]"),
               QStringLiteral("W[ ]"), QStringLiteral("U[t]"), QStringLiteral("W[imer]") }
        << true;
    QTest::newRow("one comma") << QStringLiteral("打开骰子") << QStringLiteral("打开，骰子")
                               << QStringList { QStringLiteral("W[打开]"), QStringLiteral("W[，]"),
                                      QStringLiteral("W[骰子]") }
                               << false;
    // Both emoji start with the same surrogate and differ in the second one. A diff over QChar
    // units would cut them in half; the whole U+1F601 is expected in one token.
    QTest::newRow("character outside the basic plane")
        << QString::fromUcs4(U"a\U0001F600b") << QString::fromUcs4(U"a\U0001F601b")
        << QStringList { QStringLiteral("W[a]"), QStringLiteral("U[%1]").arg(QString::fromUcs4(U"\U0001F601")),
               QStringLiteral("W[b]") }
        << true;
}

void TestVoiceDescWidget::spans()
{
    QFETCH(QString, previous);
    QFETCH(QString, current);
    QFETCH(QStringList, expected);
    QFETCH(bool, changed);

    QString error;
    const QList<QList<Diff>> peer = KivTest::peerDiffs({ { previous, current } }, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Checks the peer against the table first. A failure here concerns the peer or the table, a
    // failure in the comparison further down concerns the panel.
    QCOMPARE(spansFromRuns(peer.first()), expected);

    VoiceDescWidget panel(1.0);
    panel.show();
    panel.speakingText(previous);
    panel.speakingText(current);
    QCOMPARE(::spans(textLabel(panel)->text()), expected);

    // A final text waits before its flush exactly when the rendering revised words.
    panel.forceListeningStatus();
    // Forcing the listening state forgets the previous text, so it is sent again for the final
    // text to be compared with.
    panel.speakingText(previous);
    panel.flushFinalText(current);
    // Read directly after the flush, before the event loop has a chance to fire the timer.
    QCOMPARE(timerWithInterval(panel, 500)->isActive(), changed);
}

void TestVoiceDescWidget::firstTextIsDimAndKeepsChanged()
{
    VoiceDescWidget panel(1.0);
    panel.show();
    panel.speakingText(QStringLiteral("打开记时器"));
    QCOMPARE(::spans(textLabel(panel)->text()), QStringList { QStringLiteral("D[打开记时器]") });
    // Replaces 记 with 计 in mid-text, which sets the revision flag that the rest of the test
    // depends on.
    panel.speakingText(QStringLiteral("打开计时器"));
    panel.forceListeningStatus();

    // No previous text: one dim span, and the revision flag of before stays.
    panel.flushFinalText(QStringLiteral("hello"));
    QCOMPARE(::spans(textLabel(panel)->text()), QStringList { QStringLiteral("D[hello]") });
    QVERIFY(timerWithInterval(panel, 500)->isActive());
}

void TestVoiceDescWidget::recognisedTextStaysPlain_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << QStringLiteral("<b>&");
    // Text that already looks escaped has to be escaped once more, to "a &amp;lt; b", or the
    // reader would see "a < b".
    QTest::newRow("entity") << QStringLiteral("a &lt; b");
    QTest::newRow("picture") << QStringLiteral("look <img src=\"file:///etc/hostname\"> here");
    // A "<" with no ">" after it checks that the words behind it are not lost.
    QTest::newRow("cut") << QStringLiteral("say < the rest");
}

void TestVoiceDescWidget::recognisedTextStaysPlain()
{
    QFETCH(QString, text);
    VoiceDescWidget panel(1.0);
    panel.show();
    panel.speakingText(text);
    QCOMPARE(plainText(textLabel(panel)->text()), text);
    QVERIFY(!textLabel(panel)->text().contains(QLatin1String("<img")));
    QVERIFY(!textLabel(panel)->text().contains(QLatin1String("<b>")));

    // Partial against partial, then into the history.
    panel.speakingText(text + QStringLiteral("<i>"));
    QCOMPARE(plainText(textLabel(panel)->text()), text + QStringLiteral("<i>"));
    // The final text equals the last partial, so no revision holds it back and it goes straight
    // on.
    panel.flushFinalText(text + QStringLiteral("<i>"));
    QCOMPARE(plainText(textLabel(panel)->text()), text + QStringLiteral("<i>"));
    QVERIFY(!textLabel(panel)->text().contains(QLatin1String("<img")));

    // Past the line limit the history is rebuilt from the laid-out lines.
    const QString longText = (text + QStringLiteral(" 打开计时器打开计时器")).repeated(40);
    panel.flushFinalText(longText);
    const QString shown = textLabel(panel)->text();
    QVERIFY(!shown.contains(QLatin1String("<img")));
    QVERIFY(!shown.contains(QLatin1String("<b>")));
    // The kept lines may start anywhere in the long text, so this asks for a piece of it and not
    // for an exact string.
    QVERIFY(plainText(shown).contains(text.mid(0, 1)) || plainText(shown).contains(QLatin1String("打开")));
}

void TestVoiceDescWidget::changedFinalTurnsWhiteLater()
{
    VoiceDescWidget panel(1.0);
    panel.show();
    panel.speakingText(QStringLiteral("打开记时器"));
    QElapsedTimer clock;
    // Started before the flush, so the measured time cannot come out shorter than the wait.
    clock.start();
    panel.flushFinalText(QStringLiteral("打开计时器"));
    QVERIFY(::spans(textLabel(panel)->text()).contains(QStringLiteral("U[计]")));
    QTRY_COMPARE_WITH_TIMEOUT(
        ::spans(textLabel(panel)->text()), QStringList { QStringLiteral("W[打开计时器]") }, KivTest::kWaitMs);
    // A coarse 500 ms timer may fire 25 ms early. 450 leaves room for that and still rules out an
    // immediate change.
    QVERIFY(clock.elapsed() >= 450);
}

void TestVoiceDescWidget::unchangedFinalTurnsWhiteAtOnce()
{
    VoiceDescWidget panel(1.0);
    panel.show();
    panel.speakingText(QStringLiteral("打开计时"));
    panel.flushFinalText(QStringLiteral("打开计时器"));
    // 器 is just added at the end, which is no revision, so the text turns white within the call.
    QCOMPARE(::spans(textLabel(panel)->text()), QStringList { QStringLiteral("W[打开计时器]") });
    panel.speakingText(QStringLiteral("关闭"));
    // 关闭 is not compared with the flushed text: it starts a new dim span behind it. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(::spans(textLabel(panel)->text()),
        (QStringList { QStringLiteral("W[打开计时器]"), QStringLiteral("D[关闭]") }));
}

void TestVoiceDescWidget::textWhileHiddenNeverShows()
{
    VoiceDescWidget panel(1.0);
    QSignalSpy silent(&panel, &VoiceDescWidget::signalSiltent);
    QElapsedTimer clock;
    clock.start();
    panel.speakingText(QStringLiteral("hidden words"));
    QVERIFY(textLabel(panel)->text().isEmpty());
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("asr===user hide asr, do not process text")));
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("asr===reset wait timer when user hide asr")));
    // Dropped text still restarts the 3000 ms silence timer. Five percent of that is 150 ms, hence
    // the 2850 below.
    QTRY_COMPARE_WITH_TIMEOUT(silent.count(), 1, KivTest::kWaitMs);
    // A coarse timer may fire up to 5% early.
    QVERIFY(clock.elapsed() >= 2850);
    QVERIFY(textLabel(panel)->text().isEmpty());
}

void TestVoiceDescWidget::longTranscriptKeepsTenLines()
{
    VoiceDescWidget panel(1.0);
    panel.show();
    const QString text = QStringLiteral("打开计时器并且开始倒数十分钟").repeated(50);
    // A prefix of the final text, so the flush merely appends and does not wait for the 500 ms
    // timer.
    panel.speakingText(text.left(10));
    panel.flushFinalText(text);
    const QStringList shown = ::spans(textLabel(panel)->text());
    // Each kept line is a white span of its own, so the number of spans is the number of lines.
    QCOMPARE(shown.size(), 10);
    QFontMetrics metrics(textLabel(panel)->font());
    for (const QString &entry : shown)
        QVERIFY2(entry.startsWith(QLatin1String("W[")) && entry.size() < 40, qPrintable(entry));
    QCOMPARE(textLabel(panel)->height(), 10 * 30);
    QVERIFY(m_capture->containsPart(QtInfoMsg, QStringLiteral("CrashCrash===last two line is :")));
    // The ten entries are the end of the text.
    QString joined;
    // Strips the two characters in front and the one behind: "W[abc]" has six, and mid(2, 3)
    // leaves "abc".
    for (const QString &entry : shown)
        joined += entry.mid(2, entry.size() - 3);
    QVERIFY(text.endsWith(joined));
    QScrollBar *bar = panel.findChild<QScrollArea *>()->verticalScrollBar();
    // The scroll to the end may follow after the call returns, so the comparison is retried.
    QTRY_COMPARE(bar->value(), bar->maximum());
    // The range is the content less the visible part: 300 - 60 = 240.
    QCOMPARE(bar->maximum(), 10 * 30 - 60);
}

void TestVoiceDescWidget::newShowStartsFromTip()
{
    VoiceDescWidget panel(1.0);
    panel.show();
    panel.flushFinalText(QStringLiteral("first"));
    panel.speakingText(QStringLiteral("second"));
    QVERIFY(panel.findChild<QScrollArea *>()->isVisible());
    // Hiding and showing again discards both the flushed text and the running partial, so "third"
    // is not compared with "second" and comes out dim as a whole.
    panel.hide();
    panel.show();
    QVERIFY(tipLabel(panel)->isVisible());
    QVERIFY(!panel.findChild<QScrollArea *>()->isVisible());
    QVERIFY(textLabel(panel)->text().isEmpty());
    panel.speakingText(QStringLiteral("third"));
    QCOMPARE(::spans(textLabel(panel)->text()), QStringList { QStringLiteral("D[third]") });
}

void TestVoiceDescWidget::tips_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("awake");
    QTest::addColumn<QString>("tip");
    // The rows fix which tip wins: a closed microphone first, then an unusable one, then the
    // sleeping state. Listening needs all three values true.
    QTest::newRow("muted") << true << false << true << "ID_VoiceAI_Mute";
    QTest::newRow("muted and unusable") << false << false << false << "ID_VoiceAI_Mute";
    QTest::newRow("unusable") << false << true << true << "ID_VoiceAI_NeedUseLocalMic";
    QTest::newRow("asleep") << true << true << false << "ID_AIVoice_AsrAwakeTip";
    QTest::newRow("awake") << true << true << true << "ID_AiVoice_Listening";
}

void TestVoiceDescWidget::tips()
{
    QFETCH(bool, valid);
    QFETCH(bool, open);
    QFETCH(bool, awake);
    QFETCH(QString, tip);
    VoiceDescWidget panel(1.0);
    panel.show();
    panel.speakingText(QStringLiteral("words"));
    panel.moxiAwakeStateChanged(awake);
    panel.micStateChanged(valid, open);
    QVERIFY(tipLabel(panel)->isVisible());
    // The listening tip has markup around its id, so the id is searched for. The other tips are
    // the bare id and can be compared whole.
    if (awake && valid && open)
        QVERIFY(tipLabel(panel)->text().contains(tip));
    else
        QCOMPARE(tipLabel(panel)->text(), tip);
    QVERIFY(textLabel(panel)->text().isEmpty());
}

void TestVoiceDescWidget::listeningTipFollowsLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("example");
    QTest::newRow("zh") << "zh" << true;
    QTest::newRow("en") << "en" << false;
    // Guards against matching by prefix: zh-tw begins with zh but gets no example.
    QTest::newRow("zh-tw") << "zh-tw" << false;
}

void TestVoiceDescWidget::listeningTipFollowsLanguage()
{
    QFETCH(QString, lang);
    QFETCH(bool, example);
    KivSettings::instance(QString())->setUiLang(lang);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/kivtest/i18n/kivtest_a.qm")));
    // Installed before the panel is made, so the tip is built with this catalogue. The text is
    // copied out before the catalogue is removed again.
    QCoreApplication::installTranslator(&catalogue);
    VoiceDescWidget panel(1.0);
    panel.moxiAwakeStateChanged(true);
    const QString tip = tipLabel(panel)->text();
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY(tip.contains(QLatin1String("ID_AiVoice_Listening")));
    QCOMPARE(tip.contains(QLatin1String("For example: ID_AiCmdExample_")), example);
    // One span belongs to the listening line, a second one to the example.
    QCOMPARE(tip.count(QLatin1String("<span")), example ? 2 : 1);
    QVERIFY(tip.contains(QLatin1String("line-height:30px;")));
}

void TestVoiceDescWidget::forcedListeningEmitsSilence()
{
    VoiceDescWidget panel(1.0);
    panel.show();
    QSignalSpy silent(&panel, &VoiceDescWidget::signalSiltent);
    panel.speakingText(QStringLiteral("words"));
    panel.forceListeningStatus();
    QCOMPARE(silent.count(), 1);
    // A timer left running would announce the same silence a second time.
    QVERIFY(!timerWithInterval(panel, 3000)->isActive());
    QVERIFY(tipLabel(panel)->isVisible());
}

void TestVoiceDescWidget::logLines()
{
    VoiceDescWidget panel(1.0);
    panel.setMoveScope(QRect(0, 0, 800, 600));
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===voice desc move scope : QRect(0,0 800x600)")));
    panel.moxiAwakeStateChanged(true);
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("voice desc moxi status : false , and will change : true")));
    // The microphone counts as on although micStateChanged() was not called.
    QVERIFY(m_capture->contains(
        QtInfoMsg, QStringLiteral("asr===update init ui, mic state is : true , moxi awake state is : true")));
    panel.show();
    panel.speakingText(QStringLiteral("words"));
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("asr===receive text")));
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("update voice ui")));
    panel.flushFinalText(QStringLiteral("打开计时器").repeated(12));
    // The maximum depends on the layout, so just the fixed start of the line is matched, with
    // retries as it may be logged after the call.
    QTRY_VERIFY(m_capture->containsPart(QtInfoMsg, QStringLiteral("min is : 0 , max is : ")));
}

// The Q_OBJECT class is defined in this .cpp, so its moc output is included after it.
QTEST_MAIN(TestVoiceDescWidget)
#include "tst_voicedescwidget.moc"
