#include "web/PageMessage_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

#include <random>

namespace {

QString compactText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Random JSON text, mostly in the writer's form, with now and then something
// the writer would write otherwise.
class TextMaker
{
public:
    explicit TextMaker(quint32 seed) : m_random(seed) { }

    QString object(int depth = 0)
    {
        QStringList keys;
        const int count = int(m_random.bounded(5));
        for (int i = 0; i < count; ++i)
            keys.append(key());
        // Qt's parser leaks on a repeated key: the tables cover those.
        keys.removeDuplicates();
        if (!odd())
            std::sort(keys.begin(), keys.end());
        QString out = QStringLiteral("{");
        for (int i = 0; i < keys.size(); ++i) {
            if (i > 0)
                out += odd() ? QStringLiteral(", ") : QStringLiteral(",");
            out += QLatin1Char('"') + keys.at(i) + QStringLiteral("\":") + value(depth + 1);
        }
        return out + QLatin1Char('}');
    }

private:
    // True about one time in twelve.
    bool odd() { return m_random.bounded(12) == 0; }

    QString key()
    {
        static const QStringList keys { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
            QStringLiteral("B"), QStringLiteral(""), QStringLiteral("a b"), QStringLiteral("_1"),
            QStringLiteral("\\u0061"), QString::fromUtf8("\xc3\xa9"), QStringLiteral("~") };
        return keys.at(int(m_random.bounded(keys.size())));
    }

    QString value(int depth)
    {
        switch (m_random.bounded(depth > 3 ? 4 : 6)) {
        case 0:
            return string();
        case 1:
            return number();
        case 2: {
            static const QStringList words { QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("null"),
                QStringLiteral("nul"), QStringLiteral("True") };
            return words.at(int(m_random.bounded(odd() ? 5 : 3)));
        }
        case 3:
            return string();
        case 4: {
            QStringList items;
            const int count = int(m_random.bounded(4));
            for (int i = 0; i < count; ++i)
                items.append(value(depth + 1));
            return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        default:
            return object(depth);
        }
    }

    QString number()
    {
        static const QStringList odd { QStringLiteral("-0"), QStringLiteral("01"), QStringLiteral("1.5"),
            QStringLiteral("1e3"), QStringLiteral("1E3"), QStringLiteral("1.0"), QStringLiteral("1234567890123456"),
            QStringLiteral("99999999999999999999"), QStringLiteral("-"), QStringLiteral("0.1") };
        if (this->odd())
            return odd.at(int(m_random.bounded(odd.size())));
        // Up to 15 digits, small ones more often.
        const qint64 n = qint64(m_random.generate64() >> (14 + m_random.bounded(50)));
        return QString::number(m_random.bounded(2) ? -n : n);
    }

    QString string()
    {
        static const QStringList pieces { QStringLiteral("abc"), QStringLiteral("\\\""), QStringLiteral("\\\\"),
            QStringLiteral("\\n"), QStringLiteral("\\t"), QStringLiteral("\\r"), QStringLiteral("\\b"),
            QStringLiteral("\\f"), QStringLiteral("'"), QStringLiteral("/"), QStringLiteral("<>&"),
            QString::fromUtf8("\xc3\xa9\xe4\xb8\xad"), QString::fromUtf8("\xf0\x9f\x98\x80"), QString(QChar(0x7f)),
            QString(QChar(0x2028)), QString(QChar(0xfffe)), QString(QChar(0xffff)) };
        static const QStringList odd { QStringLiteral("\\/"), QStringLiteral("\\u0041"), QStringLiteral("\\u001f"),
            QString(QChar(0x1f)), QString(QChar(0xd800)), QString(QChar(0xdc00)), QStringLiteral("\\x"),
            QString(QChar(0)), QStringLiteral("\t"), QString(QChar(0xfeff)) };
        QString out = QStringLiteral("\"");
        const int count = int(m_random.bounded(5));
        for (int i = 0; i < count; ++i)
            out += this->odd() ? odd.at(int(m_random.bounded(odd.size())))
                               : pieces.at(int(m_random.bounded(pieces.size())));
        return out + QLatin1Char('"');
    }

    QRandomGenerator m_random;
};

} // namespace

class TestPageMessage : public QObject
{
    Q_OBJECT

private slots:
    void compactForm_data();
    void compactForm();
    void acceptedTextIsWhatTheWriterWrites();
    void writerOutputIsAccepted();
    void readAgreesWithTheParser_data();
    void readAgreesWithTheParser();
    void randomEnvelopesAgreeWithTheParser();
};

void TestPageMessage::compactForm_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QStringLiteral("{}") << true;
    QTest::newRow("sorted keys") << QStringLiteral("{\"a\":1,\"b\":[true,false,null],\"c\":{\"d\":\"e\"}}") << true;
    QTest::newRow("short escapes") << QStringLiteral("{\"p\":\"a\\\"b\\\\c\\nd\\te\\rf\\bg\\fh'<>&/\"}") << true;
    QTest::newRow("non-ASCII") << text("{\"p\":\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\"}") << true;
    QTest::newRow("whole numbers") << QStringLiteral("{\"a\":0,\"b\":-12,\"c\":123456789012345}") << true;
    QTest::newRow("empty key first") << QStringLiteral("{\"\":1,\"a\":2}") << true;
    QTest::newRow("upper case first") << QStringLiteral("{\"B\":1,\"a\":2}") << true;
    QTest::newRow("prefix first") << QStringLiteral("{\"a\":1,\"ab\":2}") << true;
    QTest::newRow("unsorted keys") << QStringLiteral("{\"b\":1,\"a\":2}") << false;
    QTest::newRow("key twice") << QStringLiteral("{\"a\":1,\"a\":2}") << false;
    QTest::newRow("nested unsorted") << QStringLiteral("{\"a\":[{\"y\":1,\"x\":2}]}") << false;
    QTest::newRow("blank") << QStringLiteral("{\"a\": 1}") << false;
    QTest::newRow("trailing blank") << QStringLiteral("{\"a\":1} ") << false;
    QTest::newRow("decimal") << QStringLiteral("{\"a\":1.5}") << false;
    QTest::newRow("exponent") << QStringLiteral("{\"a\":1e3}") << false;
    QTest::newRow("16 digits") << QStringLiteral("{\"a\":1234567890123456}") << false;
    QTest::newRow("leading zero") << QStringLiteral("{\"a\":01}") << false;
    QTest::newRow("minus zero") << QStringLiteral("{\"a\":-0}") << false;
    QTest::newRow("unicode escape") << QStringLiteral("{\"a\":\"\\u0041\"}") << false;
    QTest::newRow("escaped slash") << QStringLiteral("{\"a\":\"\\/\"}") << false;
    QTest::newRow("raw control") << QStringLiteral("{\"a\":\"\t\"}") << false;
    QTest::newRow("byte order mark") << QStringLiteral("{\"a\":\"") + QChar(0xfeff) + QStringLiteral("\"}") << false;
    QTest::newRow("lone surrogate") << QStringLiteral("{\"a\":\"") + QChar(0xd800) + QStringLiteral("\"}") << false;
    QTest::newRow("non-ASCII key") << text("{\"\xc3\xa9\":1}") << false;
    QTest::newRow("escaped key") << QStringLiteral("{\"\\u0061\":1}") << false;
    QTest::newRow("array") << QStringLiteral("[1]") << false;
    QTest::newRow("unclosed") << QStringLiteral("{\"a\":1") << false;
    QTest::newRow("trailing comma") << QStringLiteral("{\"a\":1,}") << false;
    QTest::newRow("bad word") << QStringLiteral("{\"a\":nul}") << false;
    QTest::newRow("too deep") << QStringLiteral("{\"a\":") + QString(70, QLatin1Char('['))
            + QString(70, QLatin1Char(']'))
            + QLatin1Char('}') << false;
}

void TestPageMessage::compactForm()
{
    QFETCH(QString, json);
    QFETCH(bool, accepted);
    QCOMPARE(PageMessage::isCompactObject(json), accepted);
    if (accepted)
        QCOMPARE(compactText(QJsonDocument::fromJson(json.toUtf8()).object()), json);
}

void TestPageMessage::acceptedTextIsWhatTheWriterWrites()
{
    int accepted = 0;
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        const QString json = TextMaker(seed).object();
        if (!PageMessage::isCompactObject(json))
            continue;
        ++accepted;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
        QVERIFY2(document.isObject(), qPrintable(json));
        QCOMPARE(compactText(document.object()), json);
    }
    // Most of the texts are in the writer's form.
    QVERIFY2(accepted > 1000, qPrintable(QString::number(accepted)));
}

void TestPageMessage::writerOutputIsAccepted()
{
    QRandomGenerator random(7);
    const auto scalar = [&random]() -> QJsonValue {
        switch (random.bounded(5)) {
        case 0:
            return qint64(random.bounded(2000000)) - 1000000;
        case 1:
            return random.bounded(2) == 1;
        case 2:
            return QJsonValue::Null;
        default:
            return QStringLiteral("x\"\\\n\t'") + QString::fromUtf8("\xc3\xa9\xf0\x9f\x98\x80") + QChar(0x7f)
                + QString::number(random.generate());
        }
    };
    for (int round = 0; round < 300; ++round) {
        QJsonObject inner;
        QJsonArray list;
        for (int i = 0; i < int(random.bounded(6)); ++i) {
            inner.insert(QStringLiteral("k%1").arg(random.bounded(100)), scalar());
            list.append(scalar());
        }
        const QJsonObject object { { QStringLiteral("inner"), inner }, { QStringLiteral("list"), list },
            { QStringLiteral("Z"), scalar() }, { QStringLiteral("a b"), scalar() } };
        const QString json = compactText(object);
        QVERIFY2(PageMessage::isCompactObject(json), qPrintable(json));
    }
}

void TestPageMessage::readAgreesWithTheParser_data()
{
    QTest::addColumn<QString>("envelope");
    QTest::addColumn<bool>("keepsText");
    const QString big = QStringLiteral("{\"type\":\"t\",\"cbId\":\"c\",\"data\":{\"p\":\"")
        + QString(20000, QLatin1Char('x')) + QStringLiteral("\\\"\"}}");
    QTest::newRow("large data kept") << big << true;
    QTest::newRow("blanks around") << QStringLiteral(" { \"type\" : \"t\" , \"data\" : {\"a\":1} } ") << true;
    QTest::newRow("data first") << QStringLiteral("{\"data\":{\"a\":[1,2]},\"type\":\"t\",\"msgId\":7}") << true;
    QTest::newRow("empty data") << QStringLiteral("{\"type\":\"t\",\"data\":{}}") << true;
    QTest::newRow("unsorted data") << QStringLiteral("{\"type\":\"t\",\"data\":{\"b\":1,\"a\":2}}") << false;
    QTest::newRow("data with blanks") << QStringLiteral("{\"type\":\"t\",\"data\":{\"a\": 1}}") << false;
    QTest::newRow("data twice") << QStringLiteral("{\"type\":\"t\",\"data\":{\"a\":1},\"data\":{\"b\":2}}") << false;
    QTest::newRow("data twice, once escaped")
        << QStringLiteral("{\"type\":\"t\",\"data\":{\"a\":1},\"dat\\u0061\":{}}") << false;
    QTest::newRow("data key escaped") << QStringLiteral("{\"type\":\"t\",\"dat\\u0061\":{\"a\":1}}") << false;
    QTest::newRow("data an array") << QStringLiteral("{\"type\":\"t\",\"data\":[1,2]}") << false;
    QTest::newRow("data a text") << QStringLiteral("{\"type\":\"t\",\"data\":\"body\"}") << false;
    QTest::newRow("no data") << QStringLiteral("{\"type\":\"t\",\"cbId\":3}") << false;
    QTest::newRow("data inside another member")
        << QStringLiteral("{\"type\":\"t\",\"x\":{\"data\":{\"a\":1}},\"data\":{\"b\":2}}") << true;
    QTest::newRow("data in a text") << QStringLiteral("{\"type\":\"t\\\",\\\"data\\\":{\\\"a\\\":1}\"}") << false;
    QTest::newRow("escaped quote before data")
        << QStringLiteral("{\"type\":\"a\\\\\",\"data\":{\"a\":1},\"cbId\":\"\\\"\"}") << true;
    QTest::newRow("garbage after") << QStringLiteral("{\"type\":\"t\",\"data\":{\"a\":1}}x") << false;
    QTest::newRow("not closed") << QStringLiteral("{\"type\":\"t\",\"data\":{\"a\":1}") << false;
    QTest::newRow("bad member before") << QStringLiteral("{\"type\":tru,\"data\":{\"a\":1}}") << false;
    QTest::newRow("bad bracket before") << QStringLiteral("{\"x\":[1},\"data\":{\"a\":1}]}") << false;
    QTest::newRow("array") << QStringLiteral("[{\"data\":{}}]") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("no JSON") << QStringLiteral("hello") << false;
}

void TestPageMessage::readAgreesWithTheParser()
{
    QFETCH(QString, envelope);
    QFETCH(bool, keepsText);
    const QJsonDocument reference = QJsonDocument::fromJson(envelope.toUtf8());
    const QJsonObject object = reference.object();
    const PageMessage message = PageMessage::read(envelope);
    QCOMPARE(message.isObject(), reference.isObject());
    QCOMPARE(message.type(), object.value(QStringLiteral("type")).toVariant().toString());
    QCOMPARE(message.cbId(), object.value(QStringLiteral("cbId")).toVariant().toString());
    QCOMPARE(message.msgId(), object.value(QStringLiteral("msgId")).toVariant().toString());
    QCOMPARE(message.data(), object.value(QStringLiteral("data")));
    QCOMPARE(message.dataObject(), object.value(QStringLiteral("data")).toObject());
    const QString dataText = compactText(object.value(QStringLiteral("data")).toObject());
    QCOMPARE(message.dataText(), dataText);
    QCOMPARE(message.keepsPageText(), keepsText);
}

void TestPageMessage::randomEnvelopesAgreeWithTheParser()
{
    std::mt19937 random(11);
    for (quint32 seed = 1; seed <= 1500; ++seed) {
        TextMaker maker(seed);
        QStringList members { QStringLiteral("\"type\":\"t\""), QStringLiteral("\"data\":") + maker.object(),
            QStringLiteral("\"cbId\":") + maker.object() };
        std::shuffle(members.begin(), members.end(), random);
        const QString envelope = QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
        const QJsonDocument reference = QJsonDocument::fromJson(envelope.toUtf8());
        const PageMessage message = PageMessage::read(envelope);
        QCOMPARE(message.isObject(), reference.isObject());
        QCOMPARE(message.cbId(), reference.object().value(QStringLiteral("cbId")).toVariant().toString());
        QCOMPARE(message.dataText(), compactText(reference.object().value(QStringLiteral("data")).toObject()));
    }
}

QTEST_GUILESS_MAIN(TestPageMessage)
#include "tst_pagemessage.moc"
