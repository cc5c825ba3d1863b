/*
 * Runs KivSqlQuery and SQLite::Database on real database files and checks values, bindings,
 * transactions, errors and encryption. openDatabase gives a connection in WAL mode that the query
 * shares; statements then go through prepare, bindValue and exec, which leaves the query on the
 * first row if there is one. Some files are also read or written by the sqlcipher shell through
 * runShell, so a second program confirms the format. Database reports failure by throwing,
 * KivSqlQuery by returning false and filling lastError.
 */
#include "Database.h"
#include "KivSqlQuery.h"
#include "MessageCapture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using KivSQLite::KivSqlQuery;
using DatabasePtr = std::shared_ptr<SQLite::Database>;

namespace {

const QString kKey = QStringLiteral("Zq7+secret/Key=");

DatabasePtr openDatabase(const QString &path, const QString &key = QString())
{
    auto db = std::make_shared<SQLite::Database>(
        path.toUtf8().constData(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 0, nullptr);
    if (!key.isEmpty())
        db->exec(QStringLiteral("PRAGMA key = '%1';").arg(key).toUtf8().constData());
    db->exec("PRAGMA journal_mode = WAL;");
    return db;
}

// A missing or unreadable file gives the same empty array as an empty file, so a test that proves
// something absent from the bytes should first check that there are some.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ShellResult {
    // Stays -1 when the shell can't be started, so a comparison with 0 fails in that case too.
    int exitCode = -1;
    QString out;
    QString err;
};

// The sqlcipher command-line shell, an independent reader and writer of the files.
ShellResult runShell(const QString &path, const QString &script)
{
    QProcess shell;
    // In batch mode the shell doesn't act as if a person were typing, which keeps prompts out of
    // the captured output.
    shell.start(QStringLiteral("sqlcipher"), { QStringLiteral("-batch"), path });
    ShellResult result;
    if (!shell.waitForStarted(5000))
        return result;
    shell.write(script.toUtf8());
    // End of input is what makes the shell quit after the script. Without it the shell would wait
    // for more and waitForFinished would use up its ten seconds.
    shell.closeWriteChannel();
    shell.waitForFinished(10000);
    result.exitCode = shell.exitCode();
    // Trimming removes the last newline, so callers can compare the end of the output directly.
    result.out = QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
    result.err = QString::fromUtf8(shell.readAllStandardError()).trimmed();
    return result;
}

} // namespace

class TestSqlCipherEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void nullReadsAsEmpty();
    void unboundParameterAfterRepreparingIsNull();
    void clearedBindingsAreNullForTheNextRow();
    void rowsAreReadInTurn();
    void commitKeepsRollbackDrops();
    void emptyConnectionFailsEveryCall();
    void failedStatementsTellSqliteMessage();
    void openFailureThrows();
    void keyedFileHasNoPlainHeader();
    void shellReadsRowsOnlyWithKey();
    void fileKeyedByShellOpensHere();
    void wrongKeyReadsNothingAndWritesNothing();
    void openWriteDoesNotBlockReaderInWal();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A failure in initTestCase keeps QtTest from running the test functions, so a missing shell shows
// up once, with its cause, and not as several odd failures later.
void TestSqlCipherEngine::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlcipher")).isEmpty())
        QFAIL("the sqlcipher shell is missing: run scripts/setup");
}

void TestSqlCipherEngine::init()
{
    // QtTest calls init before each test function and before each data row. The assignment
    // destroys the previous directory with its files, which is why every row of valuesRoundTrip
    // can create v.db and its table afresh.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSqlCipherEngine::valuesRoundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("int") << QVariant(-123456);
    // SQLite integers are signed 64-bit and end at 2^63 - 1. This value lies 12346 above that, so
    // binding and reading have to agree on how it is kept.
    QTest::newRow("quint64 above 2^63") << QVariant::fromValue<quint64>((quint64(1) << 63) + 12345);
    // All 64 bits are set; read as a signed number the same bits would be -1.
    QTest::newRow("quint64 max") << QVariant::fromValue<quint64>(std::numeric_limits<quint64>::max());
    // Both kinds of quote are in the text, so it only survives if it is bound as a value and not
    // pasted into the SQL.
    QTest::newRow("text with quote and CJK") << QVariant(QStringLiteral("it's \u4e2d\u6587 \"q\""));
    QTest::newRow("url with query and non-ASCII")
        << QVariant(QUrl(QStringLiteral("https://static.example.org/\u00e9t\u00e9/a b.png?name=\u4e2d&x=1#top")));
    // The length is given because the text constructor would otherwise stop at the first NUL,
    // which is the very first byte here, and leave nothing to test.
    QTest::newRow("bytes with NULs") << QVariant(QByteArray("\0a\0\xff\0", 5));
}

void TestSqlCipherEngine::valuesRoundTrip()
{
    QFETCH(QVariant, value);
    KivSqlQuery query(openDatabase(m_dir->filePath(QStringLiteral("v.db")), kKey));
    // The column has no declared type, so SQLite has no affinity to apply and stores the value in
    // the class it was bound with.
    QVERIFY2(query.exec(QStringLiteral("CREATE TABLE t (v)")), qPrintable(query.lastError()));
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO t (v) VALUES (:v)")));
    bool bound = false;
    // The bindValue overload is chosen at compile time, so the run-time type of the QVariant has
    // to be turned into a typed call here. A new data row of another type needs a case in both
    // switches.
    switch (value.userType()) {
    case QMetaType::Int:
        bound = query.bindValue(QStringLiteral(":v"), value.toInt());
        break;
    case QMetaType::ULongLong:
        bound = query.bindValue(QStringLiteral(":v"), value.value<quint64>());
        break;
    case QMetaType::QString:
        bound = query.bindValue(QStringLiteral(":v"), value.toString());
        break;
    case QMetaType::QUrl:
        bound = query.bindValue(QStringLiteral(":v"), value.toUrl());
        break;
    case QMetaType::QByteArray:
        bound = query.bindValue(QStringLiteral(":v"), value.toByteArray());
        break;
    default:
        QFAIL("unexpected type");
    }
    QVERIFY2(bound, qPrintable(query.lastError()));
    QVERIFY2(query.exec(), qPrintable(query.lastError()));
    // An INSERT yields no rows: exec succeeds and hasRow is still false, so the two answers must
    // not be mixed up.
    QVERIFY(!query.hasRow());

    QVERIFY(query.exec(QStringLiteral("SELECT v FROM t")));
    QVERIFY(query.hasRow());
    const QVariant read = query.value(QStringLiteral("v"));
    switch (value.userType()) {
    case QMetaType::Int:
        QCOMPARE(read.toInt(), value.toInt());
        break;
    case QMetaType::ULongLong:
        QCOMPARE(read.toULongLong(), value.value<quint64>());
        break;
    case QMetaType::QString:
        QCOMPARE(read.toString(), value.toString());
        break;
    case QMetaType::QUrl:
        // A URL comes back as text and is parsed again. The decoded query is compared as well, to
        // show that the non-ASCII name and the second parameter are both intact.
        QCOMPARE(QUrl(read.toString()), value.toUrl());
        QCOMPARE(QUrl(read.toString()).query(QUrl::FullyDecoded), value.toUrl().query(QUrl::FullyDecoded));
        break;
    case QMetaType::QByteArray:
        QCOMPARE(read.toByteArray(), value.toByteArray());
        break;
    }
    // The table holds one row, so stepping on fails and also leaves the query without a current
    // row.
    QVERIFY(!query.getNextRow());
    QVERIFY(!query.hasRow());
}

void TestSqlCipherEngine::nullReadsAsEmpty()
{
    KivSqlQuery query(openDatabase(m_dir->filePath(QStringLiteral("n.db")), kKey));
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (a, b, c)")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO t (a) VALUES (NULL)")));
    QVERIFY(query.exec(QStringLiteral("SELECT * FROM t")));
    QVERIFY(query.hasRow());
    // Three ways to have no value: a was inserted as NULL, b was left out of the INSERT, and the
    // last name isn't in the result at all. All read as 0 or empty, so a caller can't tell a
    // misspelt column from a NULL by the value.
    for (const QString &column : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("no such") }) {
        const QVariant v = query.value(column);
        QCOMPARE(v.toInt(), 0);
        QCOMPARE(v.toULongLong(), quint64(0));
        QVERIFY(v.toString().isEmpty());
        QVERIFY(v.toByteArray().isEmpty());
        QVERIFY(QUrl(v.toString()).isEmpty());
    }
}

void TestSqlCipherEngine::unboundParameterAfterRepreparingIsNull()
{
    KivSqlQuery query(openDatabase(m_dir->filePath(QStringLiteral("r.db")), kKey));
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id, name)")));
    const QString insert = QStringLiteral("INSERT INTO t (id, name) VALUES (:id, :name)");
    QVERIFY(query.prepare(insert));
    QVERIFY(query.bindValue(QStringLiteral(":id"), 1));
    QVERIFY(query.bindValue(QStringLiteral(":name"), QStringLiteral("first")));
    QVERIFY(query.exec());
    // Preparing again, even with the same text, must forget the old bindings. If "first" were
    // still bound to :name, row 2 would get the name of row 1.
    QVERIFY(query.prepare(insert));
    QVERIFY(query.bindValue(QStringLiteral(":id"), 2));
    QVERIFY(query.exec());
    // A parameter that the statement doesn't have is refused, not ignored.
    QVERIFY(!query.bindValue(QStringLiteral(":missing"), 3));

    QVERIFY(query.exec(QStringLiteral("SELECT id FROM t WHERE name IS NULL")));
    QVERIFY(query.hasRow());
    QCOMPARE(query.value(QStringLiteral("id")).toInt(), 2);
    QVERIFY(!query.getNextRow());
}

void TestSqlCipherEngine::clearedBindingsAreNullForTheNextRow()
{
    KivSqlQuery query(openDatabase(m_dir->filePath(QStringLiteral("c.db")), kKey));
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id, name, picture)")));
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO t (id, name, picture) VALUES (:id, :name, :picture)")));
    QVERIFY(query.bindValue(QStringLiteral(":id"), 1));
    QVERIFY(query.bindValue(QStringLiteral(":name"), QStringLiteral("first")));
    QVERIFY(query.bindValue(QStringLiteral(":picture"), QByteArray("png")));
    QVERIFY(query.exec());
    // SQLite keeps bindings when a statement is run again, so without this call the second row
    // would take over "first" and "png" from the first.
    QVERIFY(query.clearBindings());
    QVERIFY(query.bindValue(QStringLiteral(":id"), 2));
    QVERIFY(query.exec());

    // The NULL tests are done in SQL because value() gives the same empty result for NULL and for
    // an empty text or blob.
    QVERIFY(query.exec(QStringLiteral("SELECT id, name IS NULL AS noName, picture IS NULL AS noPicture FROM t "
                                      "ORDER BY id")));
    QCOMPARE(query.value(QStringLiteral("noName")).toInt(), 0);
    QCOMPARE(query.value(QStringLiteral("noPicture")).toInt(), 0);
    QVERIFY(query.getNextRow());
    QCOMPARE(query.value(QStringLiteral("id")).toInt(), 2);
    QCOMPARE(query.value(QStringLiteral("noName")).toInt(), 1);
    QCOMPARE(query.value(QStringLiteral("noPicture")).toInt(), 1);
    QVERIFY(!query.getNextRow());

    KivSqlQuery empty(nullptr);
    QVERIFY(!empty.clearBindings());
    QVERIFY(!empty.lastError().isEmpty());
}

void TestSqlCipherEngine::rowsAreReadInTurn()
{
    KivSqlQuery query(openDatabase(m_dir->filePath(QStringLiteral("rows.db")), kKey));
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)")));
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO t (id) VALUES (:id)")));
    // One prepare serves all three rows: each pass replaces the binding of :id and runs the
    // statement again.
    for (int id = 1; id <= 3; ++id) {
        QVERIFY(query.bindValue(QStringLiteral(":id"), id));
        QVERIFY(query.exec());
    }
    QVERIFY(query.prepare(QStringLiteral("SELECT id FROM t WHERE id >= :from ORDER BY id")));
    QVERIFY(query.bindValue(QStringLiteral(":from"), 2));
    QVERIFY(query.exec());
    QList<int> ids;
    // exec has already moved to the first row, so the loop asks hasRow first and steps at the end.
    // Calling getNextRow before reading would lose id 2 and leave only 3.
    while (query.hasRow()) {
        ids.append(query.value(QStringLiteral("id")).toInt());
        query.getNextRow();
    }
    QCOMPARE(ids, QList<int>({ 2, 3 }));
    // Running it again starts from the first row with the same bindings.
    QVERIFY(query.exec());
    QCOMPARE(query.value(QStringLiteral("id")).toInt(), 2);
}

void TestSqlCipherEngine::commitKeepsRollbackDrops()
{
    const QString path = m_dir->filePath(QStringLiteral("tx.db"));
    DatabasePtr db = openDatabase(path, kKey);
    KivSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id)")));

    QVERIFY(query.transaction());
    QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    QVERIFY(query.commit());
    QVERIFY(query.transaction());
    QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES (2)")));
    QVERIFY(query.rollback());
    QVERIFY(!query.commit()); // nothing open any more

    // A second connection sees only what was committed. A count of 1 with a maximum of 1 shows
    // that row 1 was kept and row 2 dropped.
    KivSqlQuery other(openDatabase(path, kKey));
    QVERIFY(other.exec(QStringLiteral("SELECT count(*) AS n, max(id) AS top FROM t")));
    QCOMPARE(other.value(QStringLiteral("n")).toInt(), 1);
    QCOMPARE(other.value(QStringLiteral("top")).toInt(), 1);
}

void TestSqlCipherEngine::emptyConnectionFailsEveryCall()
{
    // Without a connection each call has to report failure through its return value, with no
    // exception and no crash.
    KivSqlQuery query(nullptr);
    QVERIFY(!query.prepare(QStringLiteral("SELECT 1")));
    QVERIFY(!query.lastError().isEmpty());
    // The five calls cover the int, quint64, QString, QUrl and QByteArray overloads, each of which
    // needs its own check for a missing connection.
    QVERIFY(!query.bindValue(QStringLiteral(":a"), 1));
    QVERIFY(!query.bindValue(QStringLiteral(":a"), quint64(1)));
    QVERIFY(!query.bindValue(QStringLiteral(":a"), QStringLiteral("x")));
    QVERIFY(!query.bindValue(QStringLiteral(":a"), QUrl(QStringLiteral("http://x"))));
    QVERIFY(!query.bindValue(QStringLiteral(":a"), QByteArray("x")));
    QVERIFY(!query.exec());
    QVERIFY(!query.exec(QStringLiteral("SELECT 1")));
    QVERIFY(!query.hasRow());
    QVERIFY(query.value(QStringLiteral("a")).isNull());
    QVERIFY(!query.getNextRow());
    QVERIFY(!query.transaction());
    QVERIFY(!query.commit());
    QVERIFY(!query.rollback());
}

void TestSqlCipherEngine::failedStatementsTellSqliteMessage()
{
    DatabasePtr db = openDatabase(m_dir->filePath(QStringLiteral("e.db")), kKey);
    KivSqlQuery query(db);
    // The first three characters of the key are letters and a digit, so the table name stays a
    // valid identifier. A fourth would bring in a plus sign and cause a syntax error in place of
    // the one expected.
    QVERIFY(!query.exec(QStringLiteral("SELECT * FROM missing_table_%1").arg(kKey.left(3))));
    QVERIFY(query.lastError().contains(QStringLiteral("no such table")));
    QVERIFY(!query.exec()); // a failed prepare leaves nothing to run
    // The second failure must not wipe out the message that tells the real cause.
    QVERIFY(query.lastError().contains(QStringLiteral("no such table")));
    bool threw = false;
    try {
        db->exec("INSERT INTO nowhere VALUES (1)");
    } catch (const std::exception &e) {
        threw = true;
        QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("no such table")));
        QVERIFY(!QString::fromUtf8(e.what()).contains(QStringLiteral("INSERT")));
    }
    QVERIFY(threw);
}

void TestSqlCipherEngine::openFailureThrows()
{
    // OPEN_CREATE lets SQLite create the file but not the folders above it, so this path can't be
    // opened.
    const QString path = m_dir->filePath(QStringLiteral("no/such/folder/x.db"));
    bool threw = false;
    try {
        SQLite::Database db(path.toUtf8().constData(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 0, nullptr);
    } catch (const std::exception &e) {
        threw = true;
        QVERIFY(qstrlen(e.what()) > 0);
    }
    QVERIFY(threw);
}

void TestSqlCipherEngine::keyedFileHasNoPlainHeader()
{
    const QString keyed = m_dir->filePath(QStringLiteral("keyed.db"));
    const QString plain = m_dir->filePath(QStringLiteral("plain.db"));
    for (const QString &path : { keyed, plain }) {
        // The query holds the last share of the connection, so each pass ends by closing the
        // database. That moves the WAL content into the main file, the only one whose bytes are
        // read below.
        KivSqlQuery query(openDatabase(path, path == keyed ? kKey : QString()));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (v)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES ('visible text')")));
    }
    // The plain file is the counterpart: it shows that the header does appear when no key is set,
    // which gives the check on the keyed file its meaning.
    QVERIFY(fileBytes(plain).startsWith("SQLite format 3"));
    const QByteArray bytes = fileBytes(keyed);
    QVERIFY(bytes.size() > 0);
    QVERIFY(!bytes.startsWith("SQLite format 3"));
    QVERIFY(!bytes.contains("visible text"));
}

void TestSqlCipherEngine::shellReadsRowsOnlyWithKey()
{
    const QString path = m_dir->filePath(QStringLiteral("s.db"));
    {
        // The block closes the connection before the shell opens the same file.
        KivSqlQuery query(openDatabase(path, kKey));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id, name)")));
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO t VALUES (:id, :name)")));
        QVERIFY(query.bindValue(QStringLiteral(":id"), 7));
        QVERIFY(query.bindValue(QStringLiteral(":name"), QStringLiteral("seven")));
        QVERIFY(query.exec());
    }
    const ShellResult keyed = runShell(path, QStringLiteral("PRAGMA key = '%1';\nSELECT id, name FROM t;\n").arg(kKey));
    QVERIFY2(keyed.out.endsWith(QStringLiteral("7|seven")), qPrintable(keyed.out + keyed.err));
    const ShellResult unkeyed = runShell(path, QStringLiteral("SELECT id, name FROM t;\n"));
    QVERIFY(!unkeyed.out.contains(QStringLiteral("seven")));
    // Without the key the encrypted first page has no valid header, and SQLite reports the file as
    // not being a database.
    QVERIFY2(unkeyed.err.contains(QStringLiteral("not a database")), qPrintable(unkeyed.err));
}

void TestSqlCipherEngine::fileKeyedByShellOpensHere()
{
    const QString path = m_dir->filePath(QStringLiteral("shell.db"));
    const ShellResult made = runShell(path,
        QStringLiteral("PRAGMA key = '%1';\nCREATE TABLE t (id, name);\nINSERT INTO t VALUES (3, "
                       "'\u4e09');\n")
            .arg(kKey));
    QCOMPARE(made.exitCode, 0);
    // Shows that the shell really encrypted the file; otherwise opening it below would say nothing
    // about the key.
    QVERIFY(!fileBytes(path).startsWith("SQLite format 3"));
    KivSqlQuery query(openDatabase(path, kKey));
    QVERIFY2(query.exec(QStringLiteral("SELECT id, name FROM t")), qPrintable(query.lastError()));
    QVERIFY(query.hasRow());
    QCOMPARE(query.value(QStringLiteral("id")).toInt(), 3);
    QCOMPARE(query.value(QStringLiteral("name")).toString(), QStringLiteral("\u4e09"));
}

void TestSqlCipherEngine::wrongKeyReadsNothingAndWritesNothing()
{
    MessageCapture capture;
    const QString path = m_dir->filePath(QStringLiteral("w.db"));
    {
        KivSqlQuery query(openDatabase(path, kKey));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    }
    // Taken after the block has closed its connection, so the bytes are the settled state that the
    // file must still have at the end.
    const QByteArray before = fileBytes(path);
    // The wrong key contains the right one, so a search for the right key also finds any text that
    // quotes the wrong one in full.
    const QString wrongKey = QStringLiteral("wrong-%1").arg(kKey);
    QStringList texts;
    // openDatabase is no use here: it would throw at the journal mode and return no connection to
    // go on with.
    auto db = std::make_shared<SQLite::Database>(
        path.toUtf8().constData(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 0, nullptr);
    // Setting a wrong key succeeds. SQLCipher notices the mismatch only when a page is read, so
    // this statement stands outside the try block and the next ones must fail.
    db->exec(QStringLiteral("PRAGMA key = '%1';").arg(wrongKey).toUtf8().constData());
    for (const char *sql : { "PRAGMA journal_mode = WAL;", "CREATE TABLE IF NOT EXISTS u (v);" }) {
        try {
            db->exec(sql);
            QFAIL("a statement on a wrongly keyed file succeeded");
        } catch (const std::exception &e) {
            texts.append(QString::fromUtf8(e.what()));
        }
    }
    KivSqlQuery query(db);
    QVERIFY(!query.exec(QStringLiteral("SELECT id FROM t")));
    QVERIFY(!query.hasRow());
    texts.append(query.lastError());
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO t VALUES (2)")));
    texts.append(query.lastError());
    // BEGIN alone doesn't read the file and may succeed, so the test only asks that at least one
    // of the three steps fails.
    QVERIFY(!query.transaction() || !query.exec(QStringLiteral("DELETE FROM t")) || !query.commit());
    texts.append(query.lastError());
    // Ends the transaction if BEGIN got through. The result is ignored because there may be none
    // open.
    query.rollback();
    db.reset();

    QCOMPARE(fileBytes(path), before);
    // Changes in WAL mode first go to the -wal file, so an unchanged main file alone would not
    // prove that nothing was written.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")) || fileBytes(path + QStringLiteral("-wal")).isEmpty());
    for (const QString &text : texts) {
        QVERIFY(!text.isEmpty());
        QVERIFY2(!text.contains(wrongKey) && !text.contains(kKey), qPrintable(text));
    }
    for (const MessageCapture::Entry &entry : capture.entries())
        QVERIFY2(!entry.text.contains(kKey), qPrintable(entry.text));
}

void TestSqlCipherEngine::openWriteDoesNotBlockReaderInWal()
{
    const QString path = m_dir->filePath(QStringLiteral("wal.db"));
    {
        KivSqlQuery setup(openDatabase(path, kKey));
        QVERIFY(setup.exec(QStringLiteral("CREATE TABLE t (id)")));
        QVERIFY(setup.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    }
    std::mutex mutex;
    std::condition_variable changed;
    // The order matters: waitFor accepts the wanted stage or any later one. Failed comes last so
    // that it releases every waiter at once, and therefore the stage has to be compared again
    // after each wait in the test body.
    enum Stage { Starting, Written, MayCommit, Committed, Failed } stage = Starting;
    const auto setStage = [&](Stage next) {
        std::lock_guard<std::mutex> lock(mutex);
        stage = next;
        changed.notify_all();
    };
    const auto waitFor = [&](Stage wanted) {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is checked under the lock before sleeping, so a stage set earlier is not
        // missed and a spurious wake-up does no harm. After ten seconds without success the result
        // is false.
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return stage >= wanted; });
    };

    // The writer opens a connection of its own inside the thread. An exception that left the
    // thread function would end the whole process, so it is caught and passed on as Failed.
    std::thread writer([&] {
        try {
            KivSqlQuery query(openDatabase(path, kKey));
            // The transaction stays open with two uncommitted rows until the test body allows the
            // commit.
            const bool ok = query.transaction() && query.exec(QStringLiteral("INSERT INTO t VALUES (2)"))
                && query.exec(QStringLiteral("INSERT INTO t VALUES (3)"));
            setStage(ok ? Written : Failed);
            if (!ok || !waitFor(MayCommit))
                return;
            setStage(query.commit() ? Committed : Failed);
        } catch (const std::exception &) {
            setStage(Failed);
        }
    });

    QVERIFY(waitFor(Written));
    QCOMPARE(int(stage), int(Written));
    // A separate connection is needed, since the writer's own would see its uncommitted rows.
    KivSqlQuery reader(openDatabase(path, kKey));
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(reader.exec(QStringLiteral("SELECT count(*) AS n FROM t")), qPrintable(reader.lastError()));
    // The time limit is what shows that the reader didn't wait for the writer, whose transaction
    // is still open at this point.
    QVERIFY(clock.elapsed() < 1000);
    // Only the row from the setup block is visible; rows 2 and 3 are not committed yet.
    QCOMPARE(reader.value(QStringLiteral("n")).toInt(), 1);

    setStage(MayCommit);
    QVERIFY(waitFor(Committed));
    writer.join();
    QCOMPARE(int(stage), int(Committed));
    // Running the same SELECT again starts a new read and so sees the newest commit: 1 row from
    // setup plus 2 from the writer gives 3.
    QVERIFY(reader.exec());
    QCOMPARE(reader.value(QStringLiteral("n")).toInt(), 3);
}

QTEST_GUILESS_MAIN(TestSqlCipherEngine)
#include "tst_sqlcipherengine.moc"
