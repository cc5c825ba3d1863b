#include "covers/CourseCoverItem.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TestCourseCoverItem : public QObject
{
    Q_OBJECT

private slots:
    void itemReader_data();
    void itemReader();
    void itemAddresses();
    void packageReader_data();
    void packageReader();
    void equality();
};

void TestCourseCoverItem::itemReader_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("recommend");
    QTest::addColumn<bool>("isSaved");

    QTest::newRow("empty keeps defaults") << QByteArray("{}") << -1 << -1 << false << false << false;
    QTest::newRow("whole") << QByteArray("{\"id\":7,\"index\":2,\"enable\":true,\"recommend\":true,\"isSaved\":true}")
                           << 7 << 2 << true << true << true;
    QTest::newRow("numeric text id") << QByteArray("{\"id\":\"12\"}") << 12 << -1 << false << false << false;
    QTest::newRow("flag 1 reads false") << QByteArray("{\"id\":1,\"enable\":1,\"recommend\":\"true\"}") << 1 << -1
                                        << false << false << false;
    QTest::newRow("coverIndex alone") << QByteArray("{\"coverIndex\":4}") << -1 << 4 << false << false << false;
    QTest::newRow("index wins over coverIndex")
        << QByteArray("{\"index\":3,\"coverIndex\":4}") << -1 << 3 << false << false << false;
    QTest::newRow("no position") << QByteArray("{\"id\":5}") << 5 << -1 << false << false << false;
}

void TestCourseCoverItem::itemReader()
{
    QFETCH(QByteArray, json);
    QFETCH(int, id);
    QFETCH(int, pos);
    QFETCH(bool, enable);
    QFETCH(bool, recommend);
    QFETCH(bool, isSaved);
    const PCourseCoverItem item = CourseCoverItem::fromJsonObject(parse(json));
    QVERIFY(item);
    QCOMPARE(item->id, id);
    QCOMPARE(item->pos, pos);
    QCOMPARE(item->pkgId, -1);
    QCOMPARE(item->enable, enable);
    QCOMPARE(item->recommend, recommend);
    QCOMPARE(item->isSaved, isSaved);
    QVERIFY(item->icon.isNull());
    QVERIFY(item->sIcon.isNull());
}

void TestCourseCoverItem::itemAddresses()
{
    const PCourseCoverItem item = CourseCoverItem::fromJsonObject(
        parse("{\"src\":\"/c/a.png\",\"src_100\":\"/c/a_100.png\",\"src_300\":\"/c/a_300.png\","
              "\"src_900\":\"/c/a_900.png\"}"));
    QCOMPARE(item->iconUrl, QUrl(QStringLiteral("/c/a.png")));
    QCOMPARE(item->sIconUrl, QUrl(QStringLiteral("/c/a_100.png")));
    QCOMPARE(item->mIconUrl, QUrl(QStringLiteral("/c/a_300.png")));
    QCOMPARE(item->lIconUrl, QUrl(QStringLiteral("/c/a_900.png")));
    const PCourseCoverItem odd = CourseCoverItem::fromJsonObject(parse("{\"src\":5,\"src_100\":[\"x\"]}"));
    QVERIFY(odd->iconUrl.isEmpty());
    QVERIFY(odd->sIconUrl.isEmpty());
}

void TestCourseCoverItem::packageReader_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<int>("nameCount");

    QTest::newRow("no groupId gives 0") << QByteArray("{}") << 0 << 0 << false << 0;
    QTest::newRow("whole") << QByteArray("{\"groupId\":3,\"groupIndex\":1,\"groupEnable\":true,\"isSaved\":true,"
                                         "\"groupName_zh\":\"\u4e2d\",\"groupName_en\":\"Art\"}")
                           << 3 << 1 << true << 2;
    QTest::newRow("flag 1 reads false") << QByteArray("{\"groupId\":\"8\",\"groupEnable\":1}") << 8 << 0 << false << 0;
    QTest::newRow("one name") << QByteArray("{\"groupId\":2,\"groupName_en\":\"Maths\"}") << 2 << 0 << false << 1;
}

void TestCourseCoverItem::packageReader()
{
    QFETCH(QByteArray, json);
    QFETCH(int, id);
    QFETCH(int, pos);
    QFETCH(bool, enable);
    QFETCH(int, nameCount);
    const std::shared_ptr<CourseCoverPackage> package = CourseCoverPackage::fromJsonObject(parse(json));
    QVERIFY(package);
    QCOMPARE(package->id, id);
    QCOMPARE(package->pos, pos);
    QCOMPARE(package->enable, enable);
    QCOMPARE(package->timeTag, quint64(0));
    QCOMPARE(int(package->names.size()), nameCount);
    if (nameCount == 2) {
        QCOMPARE(package->names.at(QLocale::Chinese), QStringLiteral("\u4e2d"));
        QCOMPARE(package->names.at(QLocale::English), QStringLiteral("Art"));
    }
}

void TestCourseCoverItem::equality()
{
    CourseCoverItem a;
    a.id = 1;
    a.pkgId = 2;
    a.pos = 5;
    CourseCoverItem b = a;
    b.pos = 9;
    QVERIFY(a == b);
    b.pkgId = 3;
    QVERIFY(!(a == b));
    CourseCoverPackage p;
    p.id = 4;
    CourseCoverPackage q;
    q.id = 4;
    q.pos = 8;
    QVERIFY(p == q);
    q.id = 5;
    QVERIFY(!(p == q));
}

QTEST_GUILESS_MAIN(TestCourseCoverItem)
#include "tst_coursecoveritem.moc"
