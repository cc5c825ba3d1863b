/*
 * Checks an RC4 cipher object against known pieces of key stream, then on byte arrays and on whole
 * files. The object remembers its place in the key stream from one crypt() call to the next, so a
 * result depends on what went through it before. setKey() has to come first, and cryptFile()
 * starts from the beginning of the stream each time. Enciphering and deciphering are the same XOR,
 * so one method does both.
 */
#include "Rc4.h"

#include <QTemporaryDir>
#include <QtTest>

class TestRc4 : public QObject
{
    Q_OBJECT

private slots:
    void keyStreamMatchesTheReferenceVectors_data();
    void keyStreamMatchesTheReferenceVectors();
    void decipheringGivesThePlainTextBack();
    void cryptFileStartsTheStreamAfresh();
    void missingFileOrKeyGivesNothing();
};

void TestRc4::keyStreamMatchesTheReferenceVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    // The number of key stream bytes that go by before the 16 that are compared.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stream");
    // The test vectors of RFC 6229 for the keys 0x0102...
    const QByteArray key40 = QByteArray::fromHex("0102030405");
    const QByteArray key128 = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
    const QByteArray key256 = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20");
    QTest::newRow("40-bit, 0") << key40 << 0 << QByteArray::fromHex("b2396305f03dc027ccc3524a0a1118a8");
    QTest::newRow("40-bit, 16") << key40 << 16 << QByteArray::fromHex("6982944f18fc82d589c403a47a0d0919");
    QTest::newRow("40-bit, 240") << key40 << 240 << QByteArray::fromHex("28cb1132c96ce286421dcaadb8b69eae");
    QTest::newRow("40-bit, 4096") << key40 << 4096 << QByteArray::fromHex("ff25b58995996707e51fbdf08b34d875");
    QTest::newRow("128-bit, 0") << key128 << 0 << QByteArray::fromHex("9ac7cc9a609d1ef7b2932899cde41b97");
    QTest::newRow("128-bit, 256") << key128 << 256 << QByteArray::fromHex("d39d566bc6bce3010768151549f3873f");
    QTest::newRow("128-bit, 4080") << key128 << 4080 << QByteArray::fromHex("ff38265c1642c1abe8d3c2fe5e572bf8");
    QTest::newRow("256-bit, 0") << key256 << 0 << QByteArray::fromHex("eaa6bd25880bf93d3f5d1e4ca2611d91");
    QTest::newRow("256-bit, 16") << key256 << 16 << QByteArray::fromHex("cfa45c9f7e714b54bdfa80027cb14380");
    QTest::newRow("256-bit, 4096") << key256 << 4096 << QByteArray::fromHex("f3e4c0a2e02d1d01f7f0a74618af2b48");
}

void TestRc4::keyStreamMatchesTheReferenceVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(int, offset);
    QFETCH(QByteArray, stream);
    Rc4 rc4;
    rc4.setKey(key);
    // Enciphering zeros gives the key stream itself, read in uneven pieces.
    QByteArray all = rc4.crypt(QByteArray(offset / 3, '\0'));
    // For offset 16 the pieces are 5 and 27 bytes, together 32, which is offset + 16. A cipher
    // that began afresh on each call would go wrong here. For offset 0 the first piece is empty
    // and must not move the stream.
    all += rc4.crypt(QByteArray(offset - offset / 3 + 16, '\0'));
    QCOMPARE(all.mid(offset, 16).toHex(), stream.toHex());
}

void TestRc4::decipheringGivesThePlainTextBack()
{
    const QByteArray key = QByteArray("twenty-nine printable chars!!") + QByteArray(3, '\0');
    // The text holds UTF-8 bytes and ends in five zero bytes. QByteArray compares by length, so
    // code that treated the text as a C string would give back five bytes too few.
    const QByteArray text = QByteArray("console.log('\xe4\xbd\xa0\xe5\xa5\xbd');\n") + QByteArray(5, '\0');
    Rc4 encipher;
    encipher.setKey(key);
    const QByteArray secret = encipher.crypt(text);
    // A crypt() that returned its input unchanged would pass the round trip below, so that is
    // ruled out first.
    QVERIFY(secret != text);
    // The first object's stream has already moved past the text, so deciphering needs one that
    // stands at the start.
    Rc4 decipher;
    decipher.setKey(key);
    QCOMPARE(decipher.crypt(secret), text);
}

void TestRc4::cryptFileStartsTheStreamAfresh()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bundle.crypt"));
    Rc4 writer;
    writer.setKey("key");
    const QByteArray secret = writer.crypt("window.ok = true;");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(secret);
    // Closing flushes the buffered bytes, so the reader finds the whole file.
    file.close();

    Rc4 reader;
    reader.setKey("key");
    // Moves the stream 30 bytes on. cryptFile() must not carry on from there, nor from where its
    // own first call ended.
    reader.crypt("some earlier use of the stream");
    QCOMPARE(reader.cryptFile(path), QByteArray("window.ok = true;"));
    QCOMPARE(reader.cryptFile(path), QByteArray("window.ok = true;"));
}

void TestRc4::missingFileOrKeyGivesNothing()
{
    Rc4 rc4;
    // With no key set the result is empty; the plain text is not passed through.
    QVERIFY(rc4.crypt("abc").isEmpty());
    // With a key in place, the empty result below can only come from the missing file.
    rc4.setKey("key");
    QVERIFY(rc4.cryptFile(QStringLiteral("/nonexistent/bundle.crypt")).isEmpty());
}

QTEST_GUILESS_MAIN(TestRc4)
#include "tst_rc4.moc"
