/*
 * Compares the runs of diff_main with those of a peer implementation on fixed and generated text
 * pairs. initTestCase sends the whole batch to the peer in one call and files the answers by seed;
 * matchesPeer then builds the same pairs again from the seed and compares them. This works only
 * while the pairs depend on nothing but the seed. The other tests use no peer results and check
 * small cases, surrogates and the timeout.
 */
#include "diff_match_patch.h"

#include "DiffPeer.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using Pair = QPair<QString, QString>;

// Characters on which Qt's and Python's letter and space classes agree.
const QStringList &alphabet()
{
    static const QStringList chars = [] {
        QStringList out;
        const QString cjk = QStringLiteral("打开计时器记骰子的我们你他是在有一个中文字黑板屏幕共享相机");
        for (QChar c : cjk)
            out << QString(c);
        for (char c = 'a'; c <= 'z'; ++c)
            out << QString(QLatin1Char(c));
        for (char c = 'A'; c <= 'E'; ++c)
            out << QString(QLatin1Char(c));
        out << QStringLiteral("0") << QStringLiteral("7");
        // The space is listed three times so that it is drawn three times as often as a single
        // entry.
        out << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(",")
            << QStringLiteral(".") << QStringLiteral("\u3000") << QStringLiteral("\uff0c") << QStringLiteral("\u3002");
        // A few characters outside the basic plane.
        out << QString::fromUcs4(U"\U0001F600") << QString::fromUcs4(U"\U0001F601") << QString::fromUcs4(U"\U00020000");
        return out;
    }();
    return chars;
}

// The length counts drawn characters, not UTF-16 units: one outside the basic plane adds two
// units, so the result can be longer than asked. With lines set, about one draw in twelve is a
// newline.
QString randomText(QRandomGenerator &rng, int length, bool lines)
{
    QString out;
    for (int i = 0; i < length; ++i) {
        if (lines && rng.bounded(12) == 0)
            out += QLatin1Char('\n');
        else
            out += alphabet().at(rng.bounded(alphabet().size()));
    }
    return out;
}

// A few insertions, deletions and replacements of short stretches.
QString edited(QRandomGenerator &rng, QString text, bool lines)
{
    const int edits = 1 + rng.bounded(5);
    for (int e = 0; e < edits; ++e) {
        const int at = text.isEmpty() ? 0 : rng.bounded(text.size() + 1);
        // Never cut inside a surrogate pair: the peer sees code points.
        const bool insideSurrogate = at > 0 && at < text.size() && text.at(at).isLowSurrogate();
        // A skipped position still uses up one of the one to five edits, so the text can come back
        // unchanged.
        if (insideSurrogate)
            continue;
        // Kind 0 inserts, 1 deletes and 2 replaces.
        const int kind = rng.bounded(3);
        int cut = kind == 0 ? 0 : rng.bounded(1, 6);
        // At the end of the text nothing is left to cut, so a deletion there does nothing and a
        // replacement becomes an insertion.
        cut = qMin(cut, text.size() - at);
        // A cut ending between the halves of a pair takes the low half too; otherwise a lone
        // surrogate would stay behind.
        if (at + cut < text.size() && text.at(at + cut).isLowSurrogate())
            ++cut;
        text.remove(at, cut);
        if (kind != 1)
            text.insert(at, randomText(rng, rng.bounded(1, 6), lines));
    }
    return text;
}

// Lines drawn from a small pool, so that whole lines repeat and line mode
// finds equal lines to slide edits along.
QString pooledLines(QRandomGenerator &rng, const QStringList &pool)
{
    // The library diffs by lines first only when both texts are longer than 100 units, so the loop
    // runs until that is passed.
    QString out;
    while (out.size() <= 100)
        out += pool.at(rng.bounded(pool.size()));
    return out;
}

// Gives 50 pairs, the same ones for the same seed: 10 made of pooled lines, then 40 of random
// text.
QList<Pair> pairsFor(quint32 seed)
{
    QRandomGenerator rng(seed);
    QList<Pair> pairs;
    QStringList pool;
    for (int i = 0; i < 5; ++i)
        pool << randomText(rng, rng.bounded(1, 12), false) + QLatin1Char('\n');
    pool << QStringLiteral("\n") << pool.at(0).left(2) + QLatin1Char('\n');
    for (int i = 0; i < 10; ++i) {
        const QString a = pooledLines(rng, pool);
        // Odd rounds edit the first text, even rounds draw an unrelated one from the same pool.
        QString b = i % 2 ? edited(rng, a, true) : pooledLines(rng, pool);
        // Edits can shrink the text to 100 units or fewer, which would drop the pair out of line
        // mode.
        if (b.size() <= 100)
            b += pooledLines(rng, pool);
        pairs.append({ a, b });
    }
    for (int i = 0; i < 40; ++i) {
        // One pair in four is long enough for line mode (110 to 259 characters); the others have 0
        // to 39 and may be empty.
        const bool lines = i % 4 == 3;
        const int length = lines ? rng.bounded(110, 260) : rng.bounded(0, 40);
        const QString a = randomText(rng, length, lines);
        // One pair in five has two unrelated texts. The two cycles meet at i = 19 and 39, which
        // gives long unrelated texts.
        if (i % 5 == 4) {
            pairs.append({ a, randomText(rng, lines ? rng.bounded(110, 260) : rng.bounded(0, 40), lines) });
        } else {
            QString b = edited(rng, a, lines);
            if (lines && b.size() <= 100)
                b += randomText(rng, 101 - b.size(), lines);
            pairs.append({ a, b });
        }
    }
    return pairs;
}

QList<Pair> fixedPairs()
{
    return {
        { QStringLiteral("打开计时"), QStringLiteral("打开计时器") },
        { QStringLiteral("打开记时器"), QStringLiteral("打开计时器") },
        { QStringLiteral("open timer"), QStringLiteral("open the, timer") },
        { QStringLiteral("打开骰子"), QStringLiteral("打开，骰子") },
        { QString::fromUcs4(U"a\U0001F600b"), QString::fromUcs4(U"a\U0001F601b") },
        { QString(), QStringLiteral("abc") },
        { QStringLiteral("abc"), QString() },
        { QString(), QString() },
        { QStringLiteral("same"), QStringLiteral("same") },
        { QStringLiteral("abcxyz"), QStringLiteral("xy") },
        { QStringLiteral("a"), QStringLiteral("b") },
        { QStringLiteral("1234567890"), QStringLiteral("a345678z") },
        { QStringLiteral("The cat sat."), QStringLiteral("The dog sat.") },
    };
}

// Writes runs as "=[ab] -[c] +[d]". Both values go into one arg() call, so a percent marker inside
// the text is not expanded.
QString describe(const QList<Diff> &runs)
{
    QStringList out;
    for (const Diff &d : runs)
        out << QStringLiteral("%1[%2]").arg(d.operation == EQUAL ? "=" : d.operation == INSERT ? "+" : "-", d.text);
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestDiffMatchPatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesPeer_data();
    void matchesPeer();
    void simpleCases_data();
    void simpleCases();
    void characterOutsideBasicPlaneStaysWhole();
    void loneSurrogateRoundTrips();
    void pastDeadlineReplacesWholeText();

private:
    // Peer answers by seed, in the order pairsFor returns the pairs; the fixed pairs are kept
    // apart and are selected by seed 0.
    QMap<quint32, QList<QList<Diff>>> m_peer;
    QList<QList<Diff>> m_fixedPeer;
};

void TestDiffMatchPatch::initTestCase()
{
    QList<Pair> all = fixedPairs();
    for (quint32 seed = 1; seed <= 12; ++seed)
        all += pairsFor(seed);
    QString error;
    const QList<QList<Diff>> results = KivTest::peerDiffs(all, &error);
    // A failure here makes Qt Test skip the test functions, so none of them runs against missing
    // answers.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The answers come as one flat list in the order sent: fixed pairs first, then 50 for each
    // seed. Seed 2 thus starts at the fixed count plus 50.
    const int fixed = fixedPairs().size();
    m_fixedPeer = results.mid(0, fixed);
    int at = fixed;
    for (quint32 seed = 1; seed <= 12; ++seed) {
        const int count = pairsFor(seed).size();
        m_peer.insert(seed, results.mid(at, count));
        at += count;
    }
}

void TestDiffMatchPatch::matchesPeer_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("fixed") << quint32(0);
    // The seeds must be those filed in initTestCase. For an unknown one m_peer.value() gives an
    // empty list and the size check fails.
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestDiffMatchPatch::matchesPeer()
{
    QFETCH(quint32, seed);
    const QList<Pair> pairs = seed == 0 ? fixedPairs() : pairsFor(seed);
    const QList<QList<Diff>> expected = seed == 0 ? m_fixedPeer : m_peer.value(seed);
    // Guards the indexing of expected in the loop below.
    QCOMPARE(expected.size(), pairs.size());
    diff_match_patch dmp;
    for (int i = 0; i < pairs.size(); ++i) {
        const QList<Diff> ours = dmp.diff_main(pairs[i].first, pairs[i].second);
        if (ours != expected[i]) {
            // The numbers are filled in first and the four texts together last, so markers inside
            // a text are left alone.
            const QString message = QStringLiteral("seed %1 pair %2\n  text1: %3\n  text2: %4\n  ours: %5\n  peer: %6")
                                        .arg(seed)
                                        .arg(i)
                                        .arg(pairs[i].first, pairs[i].second, describe(ours), describe(expected[i]));
            QFAIL(qPrintable(message));
        }
    }
}

void TestDiffMatchPatch::simpleCases_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("runs");
    QTest::newRow("both empty") << QString() << QString() << QString();
    QTest::newRow("equal") << "abc"
                           << "abc"
                           << "=[abc]";
    QTest::newRow("first empty") << QString() << "abc"
                                 << "+[abc]";
    QTest::newRow("second empty") << "abc" << QString() << "-[abc]";
    QTest::newRow("contained") << "abcxyz"
                               << "bcx"
                               << "-[a] =[bcx] -[yz]";
    QTest::newRow("containing") << "xy"
                                << "axyb"
                                << "+[a] =[xy] +[b]";
    // With nothing in common, the deletion comes before the insertion.
    QTest::newRow("one character") << "a"
                                   << "b"
                                   << "-[a] +[b]";
    QTest::newRow("prefix and suffix") << "打开记时器"
                                       << "打开计时器"
                                       << "=[打开] -[记] +[计] =[时器]";
}

void TestDiffMatchPatch::simpleCases()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, runs);
    QCOMPARE(describe(diff_match_patch().diff_main(a, b)), runs);
}

void TestDiffMatchPatch::characterOutsideBasicPlaneStaysWhole()
{
    // Both faces share their high surrogate; a diff of UTF-16 units would
    // split each face across two runs.
    const QString a = QString::fromUcs4(U"a\U0001F600b");
    const QString b = QString::fromUcs4(U"a\U0001F601b");
    const QList<Diff> runs = diff_match_patch().diff_main(a, b);
    const QList<Diff> expected { Diff(EQUAL, QStringLiteral("a")), Diff(DELETE, QString::fromUcs4(U"\U0001F600")),
        Diff(INSERT, QString::fromUcs4(U"\U0001F601")), Diff(EQUAL, QStringLiteral("b")) };
    QCOMPARE(describe(runs), describe(expected));
}

// Neither text is valid UTF-16, so no exact split is expected. Equal and deleted runs must rebuild
// the first text, equal and inserted runs the second.
void TestDiffMatchPatch::loneSurrogateRoundTrips()
{
    const QString a = QStringLiteral("x") + QChar(0xD83D) + QStringLiteral("y");
    const QString b = QStringLiteral("x") + QChar(0xDE00) + QStringLiteral("y");
    QString first;
    QString second;
    for (const Diff &d : diff_match_patch().diff_main(a, b)) {
        if (d.operation != INSERT)
            first += d.text;
        if (d.operation != DELETE)
            second += d.text;
    }
    QCOMPARE(first, a);
    QCOMPARE(second, b);
}

void TestDiffMatchPatch::pastDeadlineReplacesWholeText()
{
    // Unrelated texts leave only the bisection, which gives up at once.
    diff_match_patch dmp;
    // The limit is in seconds, so it has passed by the time the bisection looks at the clock.
    dmp.Diff_Timeout = 1e-9f;
    const QString a = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(4);
    // These 90 characters stay below the line mode threshold, and digits share nothing with the
    // letters of the first text.
    const QString b = QStringLiteral("0123456789").repeated(9);
    QCOMPARE(describe(dmp.diff_main(a, b)), QStringLiteral("-[%1] +[%2]").arg(a, b));
    dmp.Diff_Timeout = 1.0f;
    // The same object with a normal limit must find the common text again; one deletion and one
    // insertion would be only two runs.
    QVERIFY(dmp.diff_main(a + QStringLiteral("x"), QStringLiteral("x") + a).size() > 2);
}

QTEST_GUILESS_MAIN(TestDiffMatchPatch)
#include "tst_diffmatchpatch.moc"
