/*
 * Checks how stickers and sticker packages are read from JSON, and how they are copied and
 * compared. The reader tests feed small JSON texts through parse() and compare the fields, with
 * the stress on missing values and on values of the wrong type. The remaining tests build objects
 * directly. Nothing is downloaded or stored here.
 */
#include "chat/EmotionItem.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that does not parse gives an empty object, so a typing error in a row would read like "{}".
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TestEmotionItem : public QObject
{
    Q_OBJECT

private slots:
    void itemReader_data();
    void itemReader();
    void itemTexts();
    void packageReader_data();
    void packageReader();
    void copyOwnsItsBytes();
    void equality();
};

// The fields differ in strictness. The id takes whole JSON numbers, so "12" and 1.5 both read as
// 0, while index and timeTag accept digits in text too. Without a value, pkgId and index become -1
// and the others 0 or false.
void TestEmotionItem::itemReader_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("pkgId");
    QTest::addColumn<int>("pos");
    QTest::addColumn<quint64>("timeTag");
    QTest::addColumn<bool>("isDel");

    QTest::newRow("empty") << QByteArray("{}") << 0 << -1 << -1 << quint64(0) << false;
    QTest::newRow("whole") << QByteArray("{\"id\":3,\"pkgId\":9,\"index\":2,\"timeTag\":1700000000123,\"isDel\":true}")
                           << 3 << 9 << 2 << quint64(1700000000123) << true;
    QTest::newRow("id as text reads 0") << QByteArray("{\"id\":\"12\"}") << 0 << -1 << -1 << quint64(0) << false;
    QTest::newRow("fractional id reads 0") << QByteArray("{\"id\":1.5}") << 0 << -1 << -1 << quint64(0) << false;
    QTest::newRow("index as text") << QByteArray("{\"id\":1,\"index\":\"7\"}") << 1 << -1 << 7 << quint64(0) << false;
    // This is the largest 64-bit value; as a JSON number held in a double it would lose its last
    // digits, as text it arrives exactly.
    QTest::newRow("timeTag as text") << QByteArray("{\"timeTag\":\"18446744073709551615\"}") << 0 << -1 << -1
                                     << quint64(18446744073709551615ULL) << false;
    QTest::newRow("isDel 1 reads false") << QByteArray("{\"isDel\":1}") << 0 << -1 << -1 << quint64(0) << false;
}

void TestEmotionItem::itemReader()
{
    QFETCH(QByteArray, json);
    QFETCH(int, id);
    QFETCH(int, pkgId);
    QFETCH(int, pos);
    QFETCH(quint64, timeTag);
    QFETCH(bool, isDel);
    const PEmotionItem item = EmotionItem::fromJsonObject(parse(json));
    QVERIFY(item);
    QCOMPARE(item->id, id);
    QCOMPARE(item->pkgId, pkgId);
    QCOMPARE(item->pos, pos);
    QCOMPARE(item->timeTag, timeTag);
    QCOMPARE(item->isDel, isDel);
    // Reading fills in the addresses alone; picture and content stay empty until something
    // downloads them.
    QVERIFY(item->data.data().isEmpty());
    QVERIFY(item->icon.isNull());
}

// Addresses are kept as written, with or without a leading slash, and each name is filed under its
// language.
void TestEmotionItem::itemTexts()
{
    const PEmotionItem item = EmotionItem::fromJsonObject(
        parse("{\"version\":\"v3\",\"source_src\":\"sticker/a.gif\",\"thumb_src\":\"/thumb/a.png\","
              "\"name_zh\":\"\\u732b\",\"name_en\":\"cat\"}"));
    QCOMPARE(item->version, QStringLiteral("v3"));
    QCOMPARE(item->dataUrl, QUrl(QStringLiteral("sticker/a.gif")));
    QCOMPARE(item->iconUrl, QUrl(QStringLiteral("/thumb/a.png")));
    // The three bytes are the UTF-8 form of U+732B, which the JSON gives as an escape.
    QCOMPARE(item->names.at(QLocale::Chinese), QString::fromUtf8("\xe7\x8c\xab"));
    QCOMPARE(item->names.at(QLocale::English), QStringLiteral("cat"));

    const PEmotionItem bare = EmotionItem::fromJsonObject(parse("{}"));
    // A name missing from the JSON gets no map entry, not an empty one.
    QVERIFY(bare->names.empty());
    QVERIFY(bare->dataUrl.isEmpty());
    QVERIFY(bare->version.isEmpty());
}

// Unlike a sticker, a package without an index gets position 0, not -1. The index may be text, the
// id may not.
void TestEmotionItem::packageReader_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("isDel");
    QTest::addColumn<QString>("iconUrl");
    QTest::addColumn<int>("nameCount");

    QTest::newRow("empty") << QByteArray("{}") << 0 << 0 << false << QString() << 0;
    QTest::newRow("whole") << QByteArray("{\"groupId\":4,\"groupIndex\":\"2\",\"groupIsDel\":true,"
                                         "\"groupIcon_src\":\"g/4.png\",\"groupName_zh\":\"a\",\"groupName_en\":\"b\"}")
                           << 4 << 2 << true << QStringLiteral("g/4.png") << 2;
    // A name that is present but empty still counts, hence one name.
    QTest::newRow("id as text") << QByteArray("{\"groupId\":\"4\",\"groupName_en\":\"\"}") << 0 << 0 << false
                                << QString() << 1;
}

void TestEmotionItem::packageReader()
{
    QFETCH(QByteArray, json);
    QFETCH(int, id);
    QFETCH(int, pos);
    QFETCH(bool, isDel);
    QFETCH(QString, iconUrl);
    QFETCH(int, nameCount);
    const std::shared_ptr<EmotionPackage> package = EmotionPackage::fromJsonObject(parse(json));
    QCOMPARE(package->id, id);
    QCOMPARE(package->pos, pos);
    QCOMPARE(package->isDel, isDel);
    QCOMPARE(package->iconUrl, QUrl(iconUrl));
    QCOMPARE(int(package->names.size()), nameCount);
    // No row carries a time, so the tag stays 0.
    QCOMPARE(package->timeTag, quint64(0));
    QVERIFY(package->icon.isNull());
}

// The source is opened first to show that a copy takes the bytes but not the open state. Changing
// the copy afterwards must leave the source's bytes alone.
void TestEmotionItem::copyOwnsItsBytes()
{
    EmotionItem item;
    item.id = 5;
    item.data.setData(QByteArray("GIF89a"));
    item.data.open(QIODevice::ReadOnly);
    EmotionItem copy(item);
    QCOMPARE(copy.id, 5);
    QCOMPARE(copy.data.data(), QByteArray("GIF89a"));
    QVERIFY(!copy.data.isOpen());
    copy.data.setData(QByteArray("other"));
    QCOMPARE(item.data.data(), QByteArray("GIF89a"));
}

// Stickers are equal when id and package id match, whatever their version; the same id in another
// package is a different sticker. For packages a changed position makes no difference.
void TestEmotionItem::equality()
{
    EmotionItem a;
    a.id = 1;
    a.pkgId = 2;
    EmotionItem b(a);
    b.version = QStringLiteral("changed");
    QVERIFY(a == b);
    b.pkgId = 3;
    QVERIFY(!(a == b));

    EmotionPackage p;
    p.id = 4;
    EmotionPackage q = p;
    q.pos = 9;
    QVERIFY(p == q);
}

QTEST_GUILESS_MAIN(TestEmotionItem)
#include "tst_emotionitem.moc"
