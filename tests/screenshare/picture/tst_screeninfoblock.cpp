#include "screenshare/picture/ScreenInfoBlock.h"

#include <QtTest>

class TestScreenInfoBlock : public QObject
{
    Q_OBJECT
private slots:
    void writesBigEndianValues();
    void writeReplacesWhatWasThere();
    void writeToNullDoesNothing();
    void readsBack_data();
    void readsBack();
    void nullOrEmptyLeavesValuesUntouched_data();
    void nullOrEmptyLeavesValuesUntouched();
};

void TestScreenInfoBlock::writesBigEndianValues()
{
    const quint16 values[4] = { 256, 256, 1920, 1080 };
    QByteArray out;
    writeScreenInfo(&out, values);
    QCOMPARE(out.toHex(' '), QByteArray("01 00 01 00 07 80 04 38"));
}

void TestScreenInfoBlock::writeReplacesWhatWasThere()
{
    const quint16 values[4] = { 1, 2, 3, 4 };
    QByteArray out("previous content that is longer");
    writeScreenInfo(&out, values);
    QCOMPARE(out, QByteArray::fromHex("0001000200030004"));
}

void TestScreenInfoBlock::writeToNullDoesNothing()
{
    const quint16 values[4] = { 1, 2, 3, 4 };
    writeScreenInfo(nullptr, values);
}

void TestScreenInfoBlock::readsBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("full") << QByteArray::fromHex("0100010007800438") << QList<int> { 256, 256, 1920, 1080 };
    // A short buffer still reads, its missing values as 0.
    QTest::newRow("short") << QByteArray::fromHex("01000100") << QList<int> { 256, 256, 0, 0 };
    QTest::newRow("odd") << QByteArray::fromHex("010001") << QList<int> { 256, 0, 0, 0 };
    QTest::newRow("longer") << QByteArray::fromHex("0100010007800438ffff") << QList<int> { 256, 256, 1920, 1080 };
}

void TestScreenInfoBlock::readsBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, expected);
    quint16 values[4] = { 9, 9, 9, 9 };
    QVERIFY(readScreenInfo(bytes.constData(), quint32(bytes.size()), values));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(values[i]), expected[i]);
}

void TestScreenInfoBlock::nullOrEmptyLeavesValuesUntouched_data()
{
    QTest::addColumn<bool>("nullData");
    QTest::addColumn<int>("length");
    QTest::newRow("null pointer") << true << 8;
    QTest::newRow("zero length") << false << 0;
}

void TestScreenInfoBlock::nullOrEmptyLeavesValuesUntouched()
{
    QFETCH(bool, nullData);
    QFETCH(int, length);
    const QByteArray bytes = QByteArray::fromHex("0100010007800438");
    quint16 values[4] = { 9, 8, 7, 6 };
    QVERIFY(!readScreenInfo(nullData ? nullptr : bytes.constData(), quint32(length), values));
    QCOMPARE(values[0], quint16(9));
    QCOMPARE(values[3], quint16(6));
}

QTEST_GUILESS_MAIN(TestScreenInfoBlock)
#include "tst_screeninfoblock.moc"
