/*
 * Checks that PageScript appends JSON and text to a script just as Qt's compact writer and two
 * string replacements would, and that its catch head and tail match KivUtils::catchedJs. The JSON
 * tests append an object to a fresh PageScript, take the result and compare it with reference(),
 * so the expected text comes from Qt at run time and not from stored strings. The text rows carry
 * their expected output beside them.
 */
#include "web/PageScript_p.h"

#include "KivUtilsWeb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

namespace {

// What the page got before: Qt's compact writer, read back from UTF-8, then
// backslashes doubled and apostrophes escaped when asked.
QString reference(const QJsonObject &object, bool escape)
{
    QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // These escapes go on top of the writer's own. A value a\b is already a\\b in the JSON and
    // becomes a\\\\b here, so a quoted script string holding it yields the JSON text again.
    if (escape)
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return text;
}

// Builds the string from raw UTF-16 code units, so that a row can hold lone surrogates, which
// valid UTF-8 cannot express.
QString units(std::initializer_list<ushort> codes)
{
    QString text;
    for (ushort c : codes)
        text.append(QChar(c));
    return text;
}

QJsonObject holding(const QString &text)
{
    return QJsonObject { { QStringLiteral("p"), text } };
}

} // namespace

class TestPageScript : public QObject
{
    Q_OBJECT

private slots:
    void jsonAsTheWriterWritesIt_data();
    void jsonAsTheWriterWritesIt();
    void everyCodeUnit();
    void textEscaping_data();
    void textEscaping();
    void wrapsAsCatchedJs();
};

void TestPageScript::jsonAsTheWriterWritesIt_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::newRow("empty") << QJsonObject();
    QTest::newRow("plain") << holding(QStringLiteral("abc def"));
    QTest::newRow("quotes and backslashes") << holding(QStringLiteral("a\"b\\c\\\"d\"\"\\\\"));
    QTest::newRow("apostrophes") << holding(QStringLiteral("it's '' \\'"));
    // The zero unit comes first, so a text cut at its terminator would lose the whole row. 0x1f is
    // the last unit JSON requires to be escaped, and 0x7f lies beyond that range.
    QTest::newRow("control characters") << holding(units({ 0, 1, 8, 9, 10, 12, 13, 0x1b, 0x1f, 0x7f, 'x' }));
    QTest::newRow("line and paragraph separators") << holding(units({ 'a', 0x2028, 'b', 0x2029, 0x85 }));
    QTest::newRow("non-BMP") << holding(QString::fromUtf8("\xF0\x9F\x98\x80 \xF0\x9D\x84\x9E\xF0\x9F\x98\x80"));
    // 0xd83d is a high surrogate and 0xde00 a low one, and they form a character only in that
    // order and side by side. The rows from here on split, reverse or cut the pair. In the row
    // with two high ones, the first stays alone and the last two pair up.
    QTest::newRow("lone high surrogate") << holding(units({ 'a', 0xd83d, 'b' }));
    QTest::newRow("high surrogate at the end") << holding(units({ 'a', 0xd83d }));
    QTest::newRow("lone low surrogate") << holding(units({ 0xde00, 'b' }));
    QTest::newRow("pair the wrong way round") << holding(units({ 0xde00, 0xd83d }));
    QTest::newRow("two high surrogates then a low one") << holding(units({ 0xd83d, 0xd83d, 0xde00 }));
    QTest::newRow("byte order mark and noncharacters") << holding(units({ 0xfeff, 'a', 0xfffe, 0xffff, 0xfdd0 }));
    // Keys take the same path as values, so they need the same escapes, down to a lone surrogate
    // as a key.
    QTest::newRow("keys with escapes") << QJsonObject { { QStringLiteral("a'\"\\\n"), 1 },
        { QString(QChar(0xd800)), 2 }, { QString::fromUtf8("\xC3\xA9"), 3 } };
    // 1 << 62 lies beyond the range where a double holds every integer, and 5e-324 is the smallest
    // positive double. NaN and infinity have no JSON form, and Qt writes them as null.
    QTest::newRow("numbers") << QJsonObject { { QStringLiteral("int"), 7 }, { QStringLiteral("neg"), -42 },
        { QStringLiteral("big"), qint64(1) << 62 }, { QStringLiteral("ms"), 1735689600123.0 },
        { QStringLiteral("frac"), 0.1 }, { QStringLiteral("tiny"), 5e-324 }, { QStringLiteral("huge"), 1e300 },
        { QStringLiteral("minus zero"), -0.0 }, { QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN() },
        { QStringLiteral("inf"), std::numeric_limits<double>::infinity() } };
    QTest::newRow("nested") << QJsonObject { { QStringLiteral("type"), QStringLiteral("t") },
        { QStringLiteral("cbId"), QString() },
        { QStringLiteral("data"),
            QJsonObject {
                { QStringLiteral("list"),
                    QJsonArray { 1, true, false, QJsonValue(), QJsonArray(), QJsonObject(), QStringLiteral("x'y"),
                        QJsonArray { QJsonObject { { QStringLiteral("k"), 2.5 } } } } },
                { QStringLiteral("flag"), false } } } };
    QString large;
    // The space before the digits ends the hex escape, which would otherwise take them in. The
    // unit is 33 UTF-16 units long, so 3104 copies give 102432 units, and the odd length moves the
    // escapes and the surrogate pair to a different offset in each power-of-two block.
    const QString unit = QString::fromUtf8("abcdefghij'\\\"<>&\n\t\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80 0123456789");
    while (large.size() < 100 * 1024)
        large += unit;
    QTest::newRow("100 KB") << holding(large);
    // As parsed from a page's text, where Qt keeps plain strings in its own form.
    QTest::newRow("parsed") << QJsonDocument::fromJson(
        QByteArrayLiteral("{\"b\":\"x\\u2028\\ud83d\\ude00\",\"a\":[1.5,-0,\"\\\\'\"],\"c\":{\"d\":null}}"))
                                   .object();
}

void TestPageScript::jsonAsTheWriterWritesIt()
{
    QFETCH(QJsonObject, object);
    for (bool escape : { false, true }) {
        PageScript script;
        QCOMPARE(script.appendJson(object, escape).take(), reference(object, escape));
    }
}

void TestPageScript::everyCodeUnit()
{
    // Each code unit alone, and all of them in a row, where neighbours pair up.
    QJsonArray alone;
    QString all;
    // The counter is an int because a 16-bit one would wrap from 0xffff to 0 and the loop would
    // not end.
    for (int c = 0; c <= 0xffff; ++c) {
        alone.append(QString(QChar(ushort(c))));
        all.append(QChar(ushort(c)));
    }
    // In the ascending run only 0xdbff followed by 0xdc00 makes a valid pair. The other surrogates
    // stay lone there too.
    const QJsonObject object { { QStringLiteral("alone"), alone }, { QStringLiteral("all"), all } };
    for (bool escape : { false, true }) {
        PageScript script;
        QCOMPARE(script.appendJson(object, escape).take(), reference(object, escape));
    }
}

void TestPageScript::textEscaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("apostrophe") << QStringLiteral("it's") << QStringLiteral("it\\'s");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a\\\\b");
    // The backslash goes first, so the one added before the apostrophe stays single.
    QTest::newRow("escaped apostrophe") << QStringLiteral("\\'") << QStringLiteral("\\\\\\'");
    QTest::newRow("at both ends") << QStringLiteral("'x\\") << QStringLiteral("\\'x\\\\");
    // Everything else, quotes and separators and pairs included, stays as it is.
    const QString other = QStringLiteral("\"") + units({ 0x2028, 0x2029, 0xd83d, 0xde00, 0xd800, '\n' });
    QTest::newRow("other characters") << other << other;
}

void TestPageScript::textEscaping()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    PageScript script;
    QCOMPARE(script.append(text, true).take(), escaped);
    // Without escaping the same text, apostrophes and backslashes included, must come out
    // untouched.
    QCOMPARE(PageScript().append(text, false).take(), text);
}

void TestPageScript::wrapsAsCatchedJs()
{
    const QString inner = QStringLiteral("f('a')");
    PageScript script;
    // Two heads and two tails nest one wrapper in the other. Taking one catchLength() off the size
    // must leave the size of a single wrap, so the length has to cover head and tail together.
    script.appendCatchHead().appendCatchHead().append(inner, false).appendCatchTail().appendCatchTail();
    QCOMPARE(script.size() - PageScript::catchLength(), KivUtils::catchedJs(inner).size());
    QCOMPARE(script.take(), KivUtils::catchedJs(KivUtils::catchedJs(inner)));
}

QTEST_GUILESS_MAIN(TestPageScript)
#include "tst_pagescript.moc"
