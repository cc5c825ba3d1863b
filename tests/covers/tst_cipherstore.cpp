/*
 * Runs the store's connection code against real files in temporary folders: keying, opening, table
 * versions, pooling, damaged files and waiting for locks. TestFactory supplies only the key and
 * the path, so the inherited create() and destroy() are what gets exercised. Results are checked
 * through the returned connection and, for the file format, from outside by raw bytes or the
 * sqlcipher shell. Where warnings matter, a MessageCapture is set up just before the calls whose
 * messages are counted.
 */
#include "CoverFixture.h"
#include "MessageCapture.h"

#include "covers/CipherStore_p.h"

#include "Database.h"
#include "KivSqlQuery.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using KivCipherStore::DatabasePtr;

namespace {

// Each entry holds the ID, the version and the description, in that order. Only ID 2 has a version
// other than 0, which makes it the row worth querying.
const std::vector<KivCipherStore::TableEntry> kTables { { 0, 0, "TableVersion" }, { 1, 0, "SnapTime" },
    { 2, 3, "CourseCoverPackages" }, { 3, 0, "CourseCoverItems" } };

// A factory with a fixed key whose files lie under the test's own folder. It counts the key reads
// so that tests can check that the key is cached.
class TestFactory : public KivCipherStore::CipherConnectionFactory
{
public:
    TestFactory(const QString &folder, const QString &key) : m_folder(folder), m_keyValue(key) { }

    // Mutable because readKey() is const, atomic because connections are also opened from other
    // threads.
    mutable std::atomic<int> keyReads { 0 };

protected:
    QString readKey() const override
    {
        ++keyReads;
        return m_keyValue;
    }
    QString databasePath(const QString &key) const override
    {
        // The name depends on whether there is a key: history/StoreS.db with one, history/Store.db
        // without.
        return QStringLiteral("%1/history/Store%2.db").arg(m_folder, key.isEmpty() ? QString() : QStringLiteral("S"));
    }

private:
    QString m_folder;
    QString m_keyValue;
};

// The result is also empty when the file can't be opened.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Unlike CoverFixture::shell(), this sends the script unchanged and keeps all output lines, so the
// caller has to write the key statement and skip a possible "ok".
QString shell(const QString &path, const QString &script)
{
    QProcess process;
    process.start(QStringLiteral("sqlcipher"), { QStringLiteral("-batch"), path });
    if (!process.waitForStarted(5000))
        return QString();
    process.write(script.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// Qt Test runs each slot as a test, except that a slot ending in _data supplies the rows for the
// slot it is named after.
class TestCipherStore : public QObject
{
    Q_OBJECT

private slots:
    void keyStatementDoublesQuotes_data();
    void keyStatementDoublesQuotes();
    void openCreatesFolderAndKeyedFile();
    void emptyKeyWritesPlainFile();
    void keyIsReadOnce();
    void unopenableFileGivesEmptyConnection();
    void tableVersionsOnNewAndExistingFile();
    void tableVersionStatementIsExact();
    void poolGivesEachThreadItsOwnConnection();
    void firstOpenMovesDamagedFileAside_data();
    void firstOpenMovesDamagedFileAside();
    void laterOpenLeavesFileInPlace();
    void writerWaitsForAnotherWriter();
};

void TestCipherStore::keyStatementDoublesQuotes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("statement");
    QTest::newRow("default") << QString::fromLatin1(KivCipherStore::kDefaultKey)
                             << QStringLiteral("PRAGMA key='Zm9yZXN0UmFpbk1vdW50YWluUml2ZXJMYWtlU3RvbmU=';");
    // Each quote is doubled on its own, so the pair already in the key becomes four.
    QTest::newRow("quotes") << QStringLiteral("a'b''c") << QStringLiteral("PRAGMA key='a''b''''c';");
    QTest::newRow("empty") << QString() << QStringLiteral("PRAGMA key='';");
}

void TestCipherStore::keyStatementDoublesQuotes()
{
    QFETCH(QString, key);
    QFETCH(QString, statement);
    QCOMPARE(KivCipherStore::keyStatement(key), statement);
}

void TestCipherStore::openCreatesFolderAndKeyedFile()
{
    QTemporaryDir dir;
    // The quote in this key would end the literal early if it were not doubled, and the rest would
    // be run as SQL.
    const QString key = QStringLiteral("it's; DROP TABLE x; --");
    TestFactory factory(dir.path(), key);
    const QString path = dir.filePath(QStringLiteral("history/StoreS.db"));
    {
        // The block drops the query and the connection before the file is looked at from outside.
        const DatabasePtr db = factory.create(0);
        QVERIFY(db);
        KivSQLite::KivSqlQuery query(db);
        QVERIFY2(query.exec(QStringLiteral("CREATE TABLE t (v)")), qPrintable(query.lastError()));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES (5)")));
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")));
        QCOMPARE(query.value(QStringLiteral("journal_mode")).toString(), QStringLiteral("wal"));
        QVERIFY(query.exec(QStringLiteral("PRAGMA foreign_keys")));
        // SQLite keeps this setting per connection and normally starts with it off, so a 1 shows
        // that opening turned it on.
        QCOMPARE(query.value(QStringLiteral("foreign_keys")).toInt(), 1);
        factory.destroy(db);
    }
    QVERIFY(QFile::exists(path));
    // An unencrypted SQLite file begins with this text; an encrypted one must not show it.
    QVERIFY(!fileBytes(path).startsWith("SQLite format 3"));
    QString quoted = key;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    // The shell may answer the key statement with a line of its own, so only the last line is
    // compared.
    QCOMPARE(shell(path, QStringLiteral("PRAGMA key='%1';\nSELECT v FROM t;\n").arg(quoted)).split('\n').last(),
        QStringLiteral("5"));
}

void TestCipherStore::emptyKeyWritesPlainFile()
{
    QTemporaryDir dir;
    TestFactory factory(dir.path(), QString());
    {
        KivSQLite::KivSqlQuery query(factory.create(0));
        QVERIFY2(query.exec(QStringLiteral("CREATE TABLE t (v)")), qPrintable(query.lastError()));
    }
    QVERIFY(fileBytes(dir.filePath(QStringLiteral("history/Store.db"))).startsWith("SQLite format 3"));
}

void TestCipherStore::keyIsReadOnce()
{
    QTemporaryDir dir;
    TestFactory factory(dir.path(), QStringLiteral("k"));
    // Two opens and a call of key() have to share a single readKey().
    QVERIFY(factory.create(0));
    QVERIFY(factory.create(1));
    QCOMPARE(factory.key(), QStringLiteral("k"));
    QCOMPARE(factory.keyReads.load(), 1);
}

void TestCipherStore::unopenableFileGivesEmptyConnection()
{
    QTemporaryDir dir;
    // A file where the folder should be.
    QFile blocker(dir.filePath(QStringLiteral("history")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MessageCapture capture;
    TestFactory factory(dir.path(), QStringLiteral("k"));
    // A failed open is reported by the null pointer alone, without a message.
    QVERIFY(!factory.create(0));
    QVERIFY(capture.entries().isEmpty());

    int version = -1;
    QString desc;
    // Both functions accept a null connection: they return false and log, which makes two warnings
    // since the capture began.
    QVERIFY(!KivCipherStore::queryTableVersion(nullptr, 0, version, desc));
    QVERIFY(!KivCipherStore::updateTableVersion(nullptr, kTables));
    QCOMPARE(capture.messages(QtWarningMsg).size(), 2);
}

void TestCipherStore::tableVersionsOnNewAndExistingFile()
{
    QTemporaryDir dir;
    TestFactory factory(dir.path(), QStringLiteral("k"));
    const DatabasePtr db = factory.create(0);
    int version = -1;
    QString desc;
    {
        // This capture ends with the block, so that only the query on the missing table is
        // counted.
        MessageCapture capture;
        QVERIFY(!KivCipherStore::queryTableVersion(db, 0, version, desc));
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith(QStringLiteral("sql fail: no such table")), qPrintable(warnings.first()));
    }
    db->exec("CREATE TABLE TableVersion(ID INTEGER PRIMARY KEY,Version INTEGER default 0,Desc VARCHAR(1024));");
    // The table now exists but has no row for this ID, which also has to give false.
    QVERIFY(!KivCipherStore::queryTableVersion(db, 2, version, desc));
    QVERIFY(KivCipherStore::updateTableVersion(db, kTables));
    QVERIFY(KivCipherStore::queryTableVersion(db, 2, version, desc));
    QCOMPARE(version, 3);
    QCOMPARE(desc, QStringLiteral("CourseCoverPackages"));
    // Writing again replaces the rows.
    QVERIFY(KivCipherStore::updateTableVersion(db, kTables));
    KivSQLite::KivSqlQuery count(db);
    QVERIFY(count.exec(QStringLiteral("SELECT count(*) AS n FROM TableVersion")));
    // ID is the primary key, so the second write replaces rows by ID: four remain, not eight.
    QCOMPARE(count.value(QStringLiteral("n")).toInt(), 4);
}

void TestCipherStore::tableVersionStatementIsExact()
{
    // Only the first SELECT names the columns, because a UNION takes its column names from there;
    // the later parts carry bare values.
    QCOMPARE(KivCipherStore::tableVersionStatement(kTables),
        QStringLiteral("INSERT OR REPLACE INTO TableVersion SELECT 0 AS 'ID', 0 AS 'Version', 'TableVersion' AS "
                       "'Desc' UNION SELECT 1,0,'SnapTime' UNION SELECT 2,3,'CourseCoverPackages' UNION SELECT "
                       "3,0,'CourseCoverItems' ;"));
}

void TestCipherStore::poolGivesEachThreadItsOwnConnection()
{
    QTemporaryDir dir;
    auto factory = std::make_shared<TestFactory>(dir.path(), QStringLiteral("k"));
    CP::ConnectionPool<SQLite::Database> pool(5, factory);
    const DatabasePtr mine = pool.getConnection();
    QVERIFY(mine);
    // Asking again on the same thread gives the same connection, not a second one.
    QCOMPARE(pool.getConnection(), mine);
    DatabasePtr other;
    std::thread worker([&] { other = pool.getConnection(); });
    // The join has to come before the checks: it makes the worker's write to the plain pointer
    // visible here.
    worker.join();
    QVERIFY(other);
    QVERIFY(other != mine);
    // The two connections come from one factory, so the key was read once.
    QCOMPARE(factory->keyReads.load(), 1);
}

void TestCipherStore::firstOpenMovesDamagedFileAside_data()
{
    CoverFixture::addDamageRows();
}

void TestCipherStore::firstOpenMovesDamagedFileAside()
{
    QFETCH(CoverFixture::Damage, damage);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history/StoreS.db"));
    const QString aside = KivCipherStore::damagedPath(path);
    QCOMPARE(aside, path + QStringLiteral(".damaged"));
    // Twice: the second damaged file replaces the first copy.
    for (int round = 0; round < 2; ++round) {
        {
            // Makes a healthy store and lets go of it before it is damaged. In the second round
            // the file is the empty store that replaced the first damaged one, so the table can be
            // created again.
            TestFactory factory(dir.path(), QStringLiteral("k"));
            KivSQLite::KivSqlQuery query(factory.create(0));
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE big (v)")));
            // The blob takes the file past the 5,000 bytes that truncation needs, and its random
            // content and differing length (8,000, then 8,001) keep the two rounds' files apart.
            QVERIFY(query.exec(QStringLiteral("INSERT INTO big VALUES (randomblob(8000 + %1))").arg(round)));
        }
        QVERIFY(CoverFixture::damage(path, damage));
        // Read before the open below, which moves the file; the copy set aside must match these
        // bytes exactly.
        const QByteArray damaged = fileBytes(path);
        MessageCapture capture;
        // A new factory makes this a first open. One that had opened the file before would leave
        // it in place, as laterOpenLeavesFileInPlace() checks.
        TestFactory factory(dir.path(), QStringLiteral("k"));
        const DatabasePtr db = factory.create(0);
        QVERIFY(db);
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("moved to ") + aside), qPrintable(warnings.first()));
        KivSQLite::KivSqlQuery query(db);
        QVERIFY2(query.exec(QStringLiteral("SELECT count(*) AS n FROM sqlite_master")), qPrintable(query.lastError()));
        // The replacement is a new store without tables; nothing is carried over from the damaged
        // file.
        QCOMPARE(query.value(QStringLiteral("n")).toInt(), 0);
        QCOMPARE(fileBytes(aside), damaged);
        QVERIFY(!QFile::exists(aside + QStringLiteral("-wal")));
    }
}

void TestCipherStore::laterOpenLeavesFileInPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history/StoreS.db"));
    TestFactory factory(dir.path(), QStringLiteral("k"));
    // Uses up the factory's first open on a healthy file, so that the open after the damage is a
    // later one.
    factory.destroy(factory.create(0));
    QVERIFY(CoverFixture::damage(path, CoverFixture::Damage::Plain));
    MessageCapture capture;
    KivSQLite::KivSqlQuery query(factory.create(1));
    // The damage shows only as a failing query: no message is logged and no copy is set aside.
    QVERIFY(!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")));
    QVERIFY(capture.entries().isEmpty());
    QVERIFY(!QFile::exists(KivCipherStore::damagedPath(path)));
}

void TestCipherStore::writerWaitsForAnotherWriter()
{
    QTemporaryDir dir;
    TestFactory factory(dir.path(), QStringLiteral("k"));
    const DatabasePtr holder = factory.create(0);
    holder->exec("CREATE TABLE t (v)");
    // IMMEDIATE takes the write lock at once, so the other connection can't write until the
    // COMMIT.
    holder->exec("BEGIN IMMEDIATE;");
    holder->exec("INSERT INTO t VALUES (1)");
    std::atomic_bool started { false };
    bool written = false;
    QString error;
    std::thread writer([&] {
        KivSQLite::KivSqlQuery query(factory.create(1));
        // Set after the connection is open, so that the pause below covers the insert and not the
        // opening. The plain variables set after it are read only once the thread is joined.
        started = true;
        written = query.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
        error = query.lastError();
    });
    QTRY_VERIFY_WITH_TIMEOUT(started, 30000);
    // The lock is held well past the writer's first try, well within its
    // busy time-out.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    holder->exec("COMMIT;");
    writer.join();
    QVERIFY2(written, qPrintable(error));
    KivSQLite::KivSqlQuery count(holder);
    QVERIFY(count.exec(QStringLiteral("SELECT count(*) AS n FROM t")));
    // Both rows are there: the holder's 1 and the writer's 2, which had to wait.
    QCOMPARE(count.value(QStringLiteral("n")).toInt(), 2);
    QVERIFY(count.exec(QStringLiteral("PRAGMA busy_timeout")));
    QCOMPARE(count.value(QStringLiteral("timeout")).toInt(), KivCipherStore::kBusyTimeoutMs);
}

QTEST_GUILESS_MAIN(TestCipherStore)
#include "tst_cipherstore.moc"
