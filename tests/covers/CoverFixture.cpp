/*
 * Builds the data the cover tests work on: pictures, catalogue JSON and store files damaged on
 * purpose. The JSON builders nest, with covers going into a group's items and groups into the
 * catalogue's bytes. Store files are handled from outside the program through the sqlcipher
 * command-line shell, which has to be on the PATH; damage() uses it both to write a replacement
 * file and to prove that the file reads back.
 */
#include "CoverFixture.h"

#include "covers/CipherStore_p.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace CoverFixture {

// QPixmap needs a running QGuiApplication, so a test with a guiless main can't use this.
QByteArray png(const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return KivCipherStore::pngBytes(pixmap);
}

QJsonObject cover(int id, const QString &src, const QString &small, const QString &large, bool enable)
{
    // One id fills all three number fields, and the 900 address is derived: "/c7.png" gives
    // "/c7.png?900".
    return QJsonObject { { "id", id }, { "coverIndex", id }, { "index", id }, { "enable", enable }, { "src", src },
        { "src_100", small }, { "src_300", large }, { "src_900", src + QStringLiteral("?900") } };
}

QJsonObject cover(int id, bool enable)
{
    return cover(id, QStringLiteral("/c%1.png").arg(id), QStringLiteral("/s%1.png").arg(id),
        QStringLiteral("/l%1.png").arg(id), enable);
}

QJsonObject group(int id, int index, const QJsonArray &covers, bool enable)
{
    return QJsonObject { { "groupId", id }, { "groupIndex", index }, { "groupEnable", enable },
        { "groupName_zh", QStringLiteral("包%1").arg(id) }, { "groupName_en", QStringLiteral("Pack %1").arg(id) },
        { "items", covers } };
}

QByteArray catalogue(quint64 updateTime, const QJsonArray &groups)
{
    return QJsonDocument(QJsonObject { { "updateTime", QJsonValue(qint64(updateTime)) }, { "groups", groups } })
        .toJson(QJsonDocument::Compact);
}

QString shell(const QString &path, const QString &key, const QString &script)
{
    QString quoted = key;
    // Inside an SQL literal a quote is written twice: the key a'b is sent as 'a''b'.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    QProcess process;
    process.start(QStringLiteral("sqlcipher"), { QStringLiteral("-batch"), path });
    if (!process.waitForStarted(5000))
        return QString();
    process.write(
        QStringLiteral("PRAGMA key='%1';\nPRAGMA cipher_compatibility = 3;\n%2\n").arg(quoted, script).toUtf8());
    // The shell reads statements until its input ends; with the channel left open it would not
    // exit and the wait below would run its full ten seconds.
    process.closeWriteChannel();
    process.waitForFinished(10000);
    // Newer shells answer the key statement with "ok".
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    lines.removeAll(QStringLiteral("ok"));
    return lines.join(QLatin1Char('\n'));
}

const char kOtherKey[] = "another key";

bool damage(const QString &path, Damage kind)
{
    // Left-over journals of the healthy file would be read with the damaged one.
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    if (kind == Damage::Truncated) {
        QFile file(path);
        // A file of 5,000 bytes or fewer counts as a failure, since resizing would leave it whole
        // or pad it.
        return file.size() > 5000 && file.resize(5000);
    }
    if (!QFile::remove(path))
        return false;
    const QString key = kind == Damage::OtherKey ? QString::fromLatin1(kOtherKey) : QString();
    // An empty key leaves the new file unencrypted. Reading the 7 back shows that the shell
    // started and the table was written; a shell that doesn't start gives an empty string, hence
    // false.
    return shell(path, key, QStringLiteral("CREATE TABLE t (v);\nINSERT INTO t VALUES (7);\nSELECT v FROM t;"))
        == QStringLiteral("7");
}

void addDamageRows()
{
    QTest::addColumn<Damage>("damage");
    QTest::newRow("truncated") << Damage::Truncated;
    QTest::newRow("other key") << Damage::OtherKey;
    QTest::newRow("plain") << Damage::Plain;
}

} // namespace CoverFixture
