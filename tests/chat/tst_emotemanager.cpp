/*
 * Checks how emoji image paths and bracketed short codes map to each other under different
 * locales. The tables belong to one shared manager that reads a JSON catalogue, either the
 * built-in resource or a file these tests write into a temporary directory. A test that needs its
 * own catalogue writes it, releases the manager and sets the new file name, and the next
 * instance() call then works from that file. cleanup() puts the shared state back, so the tests do
 * not depend on one another.
 */
#include "chat/EmoteManager.h"
#include "chat/EmoteManager_p.h"

#include "MessageCapture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

namespace {

const QString kResourceCatalogue = QStringLiteral(":/emoji/images/emoji/emoji.json");

QString emojiPath(int id)
{
    return QStringLiteral(":/emoji/images/emoji/%1.svg").arg(id);
}

// Names go in without brackets, while the lookups expect them with brackets: the name "Twin" is
// found as "[Twin]".
QJsonObject entry(int id, const QString &en, const QString &zh, const QString &tw)
{
    return QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("name_en"), en },
        { QStringLiteral("name_zh"), zh }, { QStringLiteral("name_zh-tw"), tw } };
}

} // namespace

// The temporary directory lives as long as the test object, so a catalogue written there stays
// readable for the whole test that uses it.
class TestEmoteManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void resourceCatalogueIsRead();
    void tableFollowsLocale_data();
    void tableFollowsLocale();
    void otherLanguagesHaveNoListsButEnglishShorts_data();
    void otherLanguagesHaveNoListsButEnglishShorts();
    void laterDuplicateShortWins();
    void lastShortInKeyOrderNamesSharedPath();
    void toPathsOrdersByNumber();
    void missingOrBrokenCatalogueGivesEmptyTables_data();
    void missingOrBrokenCatalogueGivesEmptyTables();
    void incompleteEntries();
    void shortsMatchExactly_data();
    void shortsMatchExactly();
    void emojiSize_data();
    void emojiSize();
    void releaseReadsCatalogueAnew();
    void lookupsFromSeveralThreads();

private:
    void useCatalogue(const QJsonArray &entries);
    void useCatalogueText(const QByteArray &text);

    QTemporaryDir m_dir;
};

// Qt Test calls this after each test function and after each data row. The manager and the
// catalogue name are shared by the whole process, so without this step the next test would go on
// with the tables of the last one.
void TestEmoteManager::cleanup()
{
    EmoteManager::release();
    setEmoteCatalogueFile(kResourceCatalogue);
}

void TestEmoteManager::useCatalogueText(const QByteArray &text)
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("emoji.json"));
    QFile file(path);
    // Truncating matters because the tests share one file name: a shorter catalogue would
    // otherwise keep the tail of a longer one and no longer parse.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    // A manager that is still alive would keep its old tables, so it is dropped here and the next
    // instance() call starts from the new file.
    EmoteManager::release();
    setEmoteCatalogueFile(path);
}

void TestEmoteManager::useCatalogue(const QJsonArray &entries)
{
    useCatalogueText(QJsonDocument(entries).toJson());
}

void TestEmoteManager::resourceCatalogueIsRead()
{
    EmoteManager *emote = EmoteManager::instance();
    QCOMPARE(EmoteManager::instance(), emote);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The order is by number, so 10 follows 6; sorted as text, 10 would come straight after 1.
    QCOMPARE(emote->toPaths(english),
        (QStringList { emojiPath(1), emojiPath(2), emojiPath(3), emojiPath(4), emojiPath(5), emojiPath(6),
            emojiPath(10), emojiPath(11), emojiPath(12) }));
    QCOMPARE(emote->getPathByShort(QStringLiteral("[Smile]"), english), emojiPath(1));
    // The table holds paths built from ids, so this shows that a picture really exists in the
    // resources behind each one.
    for (const QString &path : emote->toPaths(english))
        QVERIFY2(QFile::exists(path), qPrintable(path));
}

// The Traditional names are chosen for Chinese in Taiwan alone. Hong Kong and Macau get the
// Simplified ones here, and English in Taiwan stays English, so the language counts before the
// territory.
void TestEmoteManager::tableFollowsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const QString simplified = QStringLiteral("[难过]");
    const QString traditional = QStringLiteral("[難過]");
    QTest::newRow("zh-Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << traditional;
    // Naming the script explicitly must not change the choice made for Taiwan.
    QTest::newRow("zh-Traditional-Taiwan")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan) << traditional;
    QTest::newRow("zh-China") << QLocale(QLocale::Chinese, QLocale::China) << simplified;
    QTest::newRow("zh-HongKong") << QLocale(QLocale::Chinese, QLocale::HongKong) << simplified;
    QTest::newRow("zh-Macau") << QLocale(QLocale::Chinese, QLocale::Macau) << simplified;
    QTest::newRow("zh-Singapore") << QLocale(QLocale::Chinese, QLocale::Singapore) << simplified;
    QTest::newRow("zh-any") << QLocale(QLocale::Chinese) << simplified;
    QTest::newRow("en-US") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("[Sad]");
    QTest::newRow("en-Taiwan") << QLocale(QLocale::English, QLocale::Taiwan) << QStringLiteral("[Sad]");
}

// Emoji 4 has a different name in each of the three tables, so one expected short is enough to
// tell which table answered. The same short is then followed through both directions and all the
// list functions, which must agree on the table.
void TestEmoteManager::tableFollowsLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);

    const EmoteManager *emote = EmoteManager::instance();
    QCOMPARE(emote->getShortByPath(emojiPath(4), locale), expected);
    QCOMPARE(emote->getPathByShort(expected, locale), emojiPath(4));
    QVERIFY(emote->toShorts(locale).contains(expected));
    QCOMPARE(emote->getEmotes(locale).value(expected), emojiPath(4));
    QCOMPARE(emote->toPaths(locale).size(), 9);
}

void TestEmoteManager::otherLanguagesHaveNoListsButEnglishShorts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
}

// For a language without its own table the two directions differ. Path to short falls back to
// English, so emoji 4 still reads "[Sad]", but short to path and the lists stay empty.
void TestEmoteManager::otherLanguagesHaveNoListsButEnglishShorts()
{
    QFETCH(QLocale, locale);

    const EmoteManager *emote = EmoteManager::instance();
    QCOMPARE(emote->getShortByPath(emojiPath(4), locale), QStringLiteral("[Sad]"));
    QVERIFY(emote->getPathByShort(QStringLiteral("[Sad]"), locale).isEmpty());
    QVERIFY(emote->toShorts(locale).isEmpty());
    QVERIFY(emote->toPaths(locale).isEmpty());
    QVERIFY(emote->getEmotes(locale).isEmpty());
}

// The short is the key of a table, so the second "Twin" replaces the first and "[Twin]" leads to
// emoji 2. Emoji 1 then has no English short left and drops out of the English list. The Chinese
// names differ, so both emoji keep their entries there.
void TestEmoteManager::laterDuplicateShortWins()
{
    useCatalogue({ entry(1, QStringLiteral("Twin"), QStringLiteral("甲"), QStringLiteral("甲")),
        entry(2, QStringLiteral("Twin"), QStringLiteral("乙"), QStringLiteral("乙")) });
    const EmoteManager *emote = EmoteManager::instance();
    const QLocale english(QLocale::English);
    QCOMPARE(emote->getPathByShort(QStringLiteral("[Twin]"), english), emojiPath(2));
    // isNull() is stricter than isEmpty(): an unknown path gives a null string, not merely an
    // empty one.
    QVERIFY(emote->getShortByPath(emojiPath(1), english).isNull());
    QCOMPARE(emote->getShortByPath(emojiPath(2), english), QStringLiteral("[Twin]"));
    QCOMPARE(emote->toPaths(english), QStringList { emojiPath(2) });
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QCOMPARE(emote->getShortByPath(emojiPath(1), chinese), QStringLiteral("[甲]"));
    QCOMPARE(emote->getShortByPath(emojiPath(2), chinese), QStringLiteral("[乙]"));
}

// Two shorts lead to the same path, and the reverse lookup can return just one. Keys are taken in
// sorted order and the last one stays: "[Abe]" comes first, "[Zed]" second, so "[Zed]" is the
// answer. Going by file order would give "[Abe]".
void TestEmoteManager::lastShortInKeyOrderNamesSharedPath()
{
    // The file lists the later key first: the order of the keys decides.
    useCatalogue({ entry(5, QStringLiteral("Zed"), QStringLiteral("丙"), QStringLiteral("丙")),
        entry(5, QStringLiteral("Abe"), QStringLiteral("丁"), QStringLiteral("丁")) });
    const EmoteManager *emote = EmoteManager::instance();
    const QLocale english(QLocale::English);
    QCOMPARE(emote->getShortByPath(emojiPath(5), english), QStringLiteral("[Zed]"));
    QCOMPARE(emote->toShorts(english), (QStringList { QStringLiteral("[Abe]"), QStringLiteral("[Zed]") }));
    // The list has one path per short, so a path shared by two shorts appears twice.
    QCOMPARE(emote->toPaths(english), (QStringList { emojiPath(5), emojiPath(5) }));
}

// The names are chosen so that other orders fail. By key the ids would run 10, 2, 11, 1, 0, and by
// path text 0, 1, 10, 11, 2; sorting by number alone gives 0, 1, 2, 10, 11.
void TestEmoteManager::toPathsOrdersByNumber()
{
    useCatalogue({ entry(10, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a")),
        entry(2, QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("b")),
        entry(11, QStringLiteral("c"), QStringLiteral("c"), QStringLiteral("c")),
        entry(1, QStringLiteral("d"), QStringLiteral("d"), QStringLiteral("d")),
        entry(0, QStringLiteral("e"), QStringLiteral("e"), QStringLiteral("e")) });
    // The expected order is claimed for a process whose default locale is C or English; under
    // another one the test stops here.
    QVERIFY(QLocale().language() == QLocale::C || QLocale().language() == QLocale::English);
    const QStringList expected { emojiPath(0), emojiPath(1), emojiPath(2), emojiPath(10), emojiPath(11) };
    for (const QLocale &locale : { QLocale(QLocale::English), QLocale(QLocale::Chinese, QLocale::Taiwan) })
        QCOMPARE(EmoteManager::instance()->toPaths(locale), expected);
}

void TestEmoteManager::missingOrBrokenCatalogueGivesEmptyTables_data()
{
    QTest::addColumn<QByteArray>("text");
    // The empty text is a marker: the test then points the manager at a file name that does not
    // exist instead of writing a file.
    QTest::newRow("missing") << QByteArray();
    // The text breaks off before the closing brackets, so it cannot be parsed, whereas the next
    // row is valid JSON of the wrong shape.
    QTest::newRow("not-json") << QByteArray("[{\"id\": 1, \"name_en\": \"Smile\"");
    QTest::newRow("top-level-object") << QByteArray("{\"id\": 1, \"name_en\": \"Smile\"}");
}

void TestEmoteManager::missingOrBrokenCatalogueGivesEmptyTables()
{
    QFETCH(QByteArray, text);
    // This branch needs no release(), because cleanup() has already dropped the manager of any
    // earlier test.
    if (text.isEmpty())
        setEmoteCatalogueFile(m_dir.filePath(QStringLiteral("no-such-catalogue.json")));
    else
        useCatalogueText(text);

    // Capturing starts before instance(), so messages from loading the catalogue are covered as
    // well.
    MessageCapture capture;
    const EmoteManager *emote = EmoteManager::instance();
    QVERIFY(emote);
    const QLocale english(QLocale::English);
    QVERIFY(emote->getShortByPath(emojiPath(1), english).isEmpty());
    QVERIFY(emote->getPathByShort(QStringLiteral("[Smile]"), english).isEmpty());
    QVERIFY(emote->toShorts(english).isEmpty());
    QVERIFY(emote->toPaths(english).isEmpty());
    QVERIFY(emote->getEmotes(english).isEmpty());
    QVERIFY(!emote->hasContainsShort(QStringLiteral("[Smile]")));
    // A nameless entry would be listed as "[]", so this shows that a failed read does not leave a
    // blank entry behind.
    QVERIFY(!emote->hasContainsShort(QStringLiteral("[]")));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

// Missing fields fall back to defaults and do not drop the entry: a missing id reads as 0 and a
// missing name as "[]". The number 42 becomes an empty object, hence id 0 with "[]" in all tables.
// The second entry adds "[NoId]" for id 0, and the third puts id 7 under "[]" in the Traditional
// table.
void TestEmoteManager::incompleteEntries()
{
    QJsonObject noId = entry(0, QStringLiteral("NoId"), QStringLiteral("无"), QStringLiteral("無"));
    noId.remove(QStringLiteral("id"));
    QJsonObject noTraditional = entry(7, QStringLiteral("NoTw"), QStringLiteral("七"), QString());
    noTraditional.remove(QStringLiteral("name_zh-tw"));
    useCatalogue({ QJsonValue(42), noId, noTraditional });

    const EmoteManager *emote = EmoteManager::instance();
    QCOMPARE(emote->getPathByShort(QStringLiteral("[NoId]"), QLocale(QLocale::English)), emojiPath(0));
    const QLocale taiwan(QLocale::Chinese, QLocale::Taiwan);
    // The later entry without a Traditional name takes "[]" from the element that is no object.
    QCOMPARE(emote->getPathByShort(QStringLiteral("[]"), taiwan), emojiPath(7));
    QCOMPARE(emote->getShortByPath(emojiPath(7), taiwan), QStringLiteral("[]"));
    // Id 0 lost "[]" to id 7 in this table, so its one remaining short is the name from the entry
    // without an id.
    QCOMPARE(emote->getShortByPath(emojiPath(0), taiwan), QStringLiteral("[無]"));
    // Both real entries have an English name, so nothing replaces the "[]" of the first element
    // here.
    QCOMPARE(emote->getPathByShort(QStringLiteral("[]"), QLocale(QLocale::English)), emojiPath(0));
    // Keys sort by code unit: "]" is U+005D, 七 is U+4E03 and 无 is U+65E0.
    QCOMPARE(emote->toShorts(QLocale(QLocale::Chinese)),
        (QStringList { QStringLiteral("[]"), QStringLiteral("[七]"), QStringLiteral("[无]") }));
}

// hasContainsShort() takes no locale and knows the shorts of all three tables. The unknown rows
// show that brackets, letter case and inner spaces all count.
void TestEmoteManager::shortsMatchExactly_data()
{
    QTest::addColumn<QString>("shortCode");
    QTest::addColumn<bool>("known");
    QTest::newRow("english") << QStringLiteral("[Smile]") << true;
    QTest::newRow("simplified") << QStringLiteral("[难过]") << true;
    QTest::newRow("traditional") << QStringLiteral("[難過]") << true;
    QTest::newRow("no-brackets") << QStringLiteral("Smile") << false;
    QTest::newRow("other-case") << QStringLiteral("[smile]") << false;
    QTest::newRow("padded") << QStringLiteral("[Smile ]") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestEmoteManager::shortsMatchExactly()
{
    QFETCH(QString, shortCode);
    QFETCH(bool, known);
    const EmoteManager *emote = EmoteManager::instance();
    QCOMPARE(emote->hasContainsShort(shortCode), known);
    // Just the unknown rows are looked up in English, since the known Chinese shorts are not in
    // that table either.
    if (!known)
        QVERIFY(emote->getPathByShort(shortCode, QLocale(QLocale::English)).isEmpty());
}

// The three sizes count down from large to small, and values outside 0 to 2 give the large size.
void TestEmoteManager::emojiSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("large") << 0 << QSize(21, 21);
    QTest::newRow("medium") << 1 << QSize(19, 19);
    QTest::newRow("small") << 2 << QSize(17, 17);
    QTest::newRow("above") << 3 << QSize(21, 21);
    QTest::newRow("negative") << -1 << QSize(21, 21);
}

void TestEmoteManager::emojiSize()
{
    QFETCH(int, size);
    QFETCH(QSize, expected);
    QCOMPARE(EmoteManager::emojiSize(static_cast<EmoteManager::EmojiSize>(size)), expected);
}

// The first instance() call loads the built-in catalogue; after the release inside useCatalogue()
// the next call must know the new short and no longer the old one. A pointer from before a release
// must not be used again, so the test fetches a fresh one.
void TestEmoteManager::releaseReadsCatalogueAnew()
{
    QVERIFY(EmoteManager::instance()->hasContainsShort(QStringLiteral("[Smile]")));
    useCatalogue({ entry(3, QStringLiteral("Fresh"), QStringLiteral("新"), QStringLiteral("新")) });
    const EmoteManager *fresh = EmoteManager::instance();
    QVERIFY(fresh->hasContainsShort(QStringLiteral("[Fresh]")));
    QVERIFY(!fresh->hasContainsShort(QStringLiteral("[Smile]")));
    EmoteManager::release();
    // The second call finds no manager and must simply return.
    EmoteManager::release();
}

// Eight workers read the same manager at once. Creating it before they start keeps construction
// out of the race, and the captures are copies, so the workers share nothing else.
void TestEmoteManager::lookupsFromSeveralThreads()
{
    const EmoteManager *emote = EmoteManager::instance();
    const QLocale english(QLocale::English);
    const QStringList paths = emote->toPaths(english);
    QList<QFuture<int>> workers;
    for (int worker = 0; worker < 8; ++worker)
        workers.append(QtConcurrent::run([emote, english, paths] {
            int hits = 0;
            for (int i = 0; i < 200; ++i) {
                for (const QString &path : paths) {
                    const QString shortCode = emote->getShortByPath(path, english);
                    // A full round trip from path to short and back adds 1. With nine paths and
                    // 200 rounds a worker must reach 1800.
                    hits += emote->getPathByShort(shortCode, english) == path && emote->hasContainsShort(shortCode);
                }
                // A list that differs from the first one takes 1 off, so the total can no longer
                // match.
                hits += emote->toPaths(english) == paths ? 0 : -1;
            }
            return hits;
        }));
    // result() blocks until its worker has ended.
    for (QFuture<int> &worker : workers)
        QCOMPARE(worker.result(), 200 * paths.size());
}

QTEST_GUILESS_MAIN(TestEmoteManager)
#include "tst_emotemanager.moc"
