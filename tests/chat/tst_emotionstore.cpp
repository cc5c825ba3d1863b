/*
 * Drives TestEmotionManager against a database in a temporary folder and checks what it keeps,
 * either through the manager's own queries or by reading the file with a separate sqlcipher shell.
 * The base path, current user, server address and key setting are process-wide state, so they must
 * be in place before a manager is built. Tests therefore go through one helper that builds the
 * manager and waits for its first pass. Several tests count the captured warnings exactly, which
 * makes the point where a capture starts part of what they check.
 */
#include "../covers/CoverFixture.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "TestEmotionManager.h"

#include "chat/EmotionManager_p.h"

#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivSettings.h"
#include "KivTestUtils.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Debian's sqlcipher shell reading the file with the default key.
QString keyedShell(const QString &path, const QString &sql)
{
    // Works only on files written with the default key. The test that changes the key setting
    // reads the raw file header instead.
    return CoverFixture::shell(path, QString::fromLatin1(KivCipherStore::kDefaultKey), sql);
}

// Sets only the identity, order and withdrawn flag. The remaining fields keep their defaults,
// which the tests of empty fields depend on.
std::shared_ptr<EmotionPackage> package(int id, int pos, bool isDel = false)
{
    auto p = std::make_shared<EmotionPackage>();
    p->id = id;
    p->pos = pos;
    p->isDel = isDel;
    return p;
}

// An item is looked up by package id and item id together, so the same id may be used again under
// another pkgId.
PEmotionItem item(int pkgId, int id, int pos, bool isDel = false)
{
    auto i = std::make_shared<EmotionItem>();
    i->pkgId = pkgId;
    i->id = id;
    i->pos = pos;
    i->isDel = isDel;
    return i;
}

// One solid colour means that any inner pixel can be compared after the picture has been stored
// and decoded again.
QPixmap redSquare()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    return pixmap;
}

} // namespace

class TestEmotionStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and again for each data row, so
    // no row sees the records of the one before.
    void init();
    void cleanup();
    void newFileGetsItsTables();
    void restartCreatesNothing();
    void fileNameFollowsUserAndKey_data();
    void fileNameFollowsUserAndKey();
    void recordsRoundTrip();
    void emptyFieldsReadBackEmpty();
    void batchRowWithoutPicturesStaysEmpty();
    void listsAppendSkipWithdrawnAndSort();
    void itemsOfTwoPackagesShareAnId();
    void failedInsertKeepsTheRest();
    void writeClearAndRead_data();
    void writeClearAndRead();
    void damagedStoreIsMovedAsideAndRenewed_data();
    void damagedStoreIsMovedAsideAndRenewed();

private:
    // Waits for the catalogue pass the constructor starts: the server only
    // answers it once the wait runs the event loop.
    std::unique_ptr<TestEmotionManager> makeManager();
    QString storePath(const QString &suffix = QStringLiteral("S")) const;

    // Replaced in init(), which deletes the previous folder with its store. It outlives cleanup(),
    // as only the server is reset there.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
};

void TestEmotionStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    KivBaseUtils::setServer2path(m_dir->path());
    // The 42 is also written into storePath(). Change both together, or the shell checks look at a
    // file that the manager never creates.
    KivEngine::CoreEngine::instance()->setCurrentUserId(42);
    // Every pass meets a 404 and leaves the store alone.
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), m_server->baseUrl(), QUrl());
}

// Undoes the process-wide changes, so that the key written by one data row does not pick the file
// name and encryption of the next test.
void TestEmotionStore::cleanup()
{
    m_server.reset();
    KivBaseUtils::setServer2path(QString());
    // A stored invalid value would read as the empty key.
    KivSettings::instance()->setSetting(
        QLatin1String(EmotionManagerPrivate::kKeySetting), QString::fromLatin1(KivCipherStore::kDefaultKey));
}

// A timeout does not fail the test here, but its warning lands in any running MessageCapture, so
// tests that expect an exact number of warnings then fail.
std::unique_ptr<TestEmotionManager> TestEmotionStore::makeManager()
{
    auto manager = std::make_unique<TestEmotionManager>();
    if (!KivTest::waitForSignal(manager.get(), &EmotionManager::requestPackagesFinished))
        qWarning("the first pass did not end");
    return manager;
}

// The suffix is the part of the name that depends on the key: with the default "S" the path ends
// in history/Emotions_42S.db.
QString TestEmotionStore::storePath(const QString &suffix) const
{
    return m_dir->filePath(QStringLiteral("history/Emotions_42%1.db").arg(suffix));
}

void TestEmotionStore::newFileGetsItsTables()
{
    // Capturing starts before the manager exists, because the expected warning comes from the
    // set-up of the new file.
    MessageCapture capture;
    auto manager = makeManager();
    QCOMPARE(EmotionManager::isInited(), true);
    const QStringList warnings = capture.messages(QtWarningMsg);
    // One warning is normal for a new file: the table version is read before its table exists.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("sql fail: ")), qPrintable(warnings.first()));

    // Read by Debian's sqlcipher shell, with the default key.
    QCOMPARE(keyedShell(storePath(), (QStringLiteral("SELECT ID, Version, Desc FROM TableVersion ORDER BY ID;"))),
        QStringLiteral("0|0|TableVersion\n1|0|EmotionPackages\n2|0|EmotionItems"));
    // sqlite_master lists the index by name, so the output would be empty if the set-up had not
    // created it.
    QCOMPARE(keyedShell(storePath(),
                 (QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND "
                                 "name='pkgID_index';"))),
        QStringLiteral("pkgID_index"));
}

void TestEmotionStore::restartCreatesNothing()
{
    // The returned manager is a temporary and is destroyed at the end of this statement, so the
    // second one really starts on an existing file.
    makeManager();
    QVERIFY(QFile::exists(storePath()));
    // Starts after the first manager, whose set-up warning is expected and must not count against
    // the restart.
    MessageCapture capture;
    auto second = makeManager();
    KIV_VERIFY_NO_PROBLEMS(capture);
    QCOMPARE(keyedShell(storePath(), (QStringLiteral("SELECT count(*) FROM TableVersion;"))), QStringLiteral("3"));
}

void TestEmotionStore::fileNameFollowsUserAndKey_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("plain");
    // An invalid QVariant means that the test leaves the setting untouched, so the manager uses
    // its default.
    QTest::newRow("default key") << QVariant() << "S" << false;
    QTest::newRow("empty key") << QVariant(QString()) << "" << true;
}

void TestEmotionStore::fileNameFollowsUserAndKey()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, suffix);
    QFETCH(bool, plain);
    // Has to happen before makeManager(), since the store is already open under its final name
    // when that returns.
    if (setting.isValid())
        KivSettings::instance()->setSetting(QLatin1String(EmotionManagerPrivate::kKeySetting), setting);
    makeManager();
    QFile file(storePath(suffix));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // An unencrypted SQLite file begins with these 15 characters and a NUL, which is left out of
    // the read. An encrypted one starts with other bytes, so the comparison must equal the
    // expected flag in both directions.
    QCOMPARE(file.read(15) == QByteArray("SQLite format 3"), plain);
}

void TestEmotionStore::recordsRoundTrip()
{
    auto manager = makeManager();
    auto p = package(3, 1);
    // Larger than 32 bits can hold (4294967295), so a column or binding that narrows the value
    // would show up in the comparison.
    p->timeTag = 1700000000123ULL;
    p->version = QStringLiteral("v2");
    p->iconUrl = QUrl(QStringLiteral("/g/3.png"));
    p->icon = redSquare();
    // Escaped UTF-8 bytes keep this non-ASCII name independent of the source file's encoding.
    p->names[QLocale::Chinese] = QString::fromUtf8("\xe7\x8c\xab");
    p->names[QLocale::English] = QStringLiteral("cats");
    manager->updateEmotionPackages({ p });

    auto i = item(3, 8, 2);
    i->timeTag = 5;
    i->version = QStringLiteral("v2");
    i->dataUrl = QUrl(QStringLiteral("s/8.gif"));
    i->iconUrl = QUrl(QStringLiteral("t/8.png"));
    // The explicit length 8 keeps the NUL at index 6 and the byte after it. Without it the array
    // would end after "GIF89a", and a store that cuts binary data at NUL would go unnoticed.
    i->data.setData(QByteArray("GIF89a\x00\x01", 8));
    i->icon = redSquare();
    i->names[QLocale::English] = QStringLiteral("purr");
    manager->updateEmotionItems({ i });

    std::shared_ptr<EmotionPackage> readPackage;
    manager->queryEmotionPackage(3, readPackage);
    QVERIFY(readPackage);
    QCOMPARE(readPackage->pos, 1);
    QCOMPARE(readPackage->timeTag, 1700000000123ULL);
    QCOMPARE(readPackage->version, QStringLiteral("v2"));
    QCOMPARE(readPackage->iconUrl, p->iconUrl);
    QCOMPARE(readPackage->icon.toImage().pixelColor(4, 4), QColor(Qt::red));
    QCOMPARE(readPackage->names, p->names);

    PEmotionItem readItem;
    manager->queryEmotionItem(3, 8, readItem);
    QVERIFY(readItem);
    QCOMPARE(readItem->pos, 2);
    QCOMPARE(readItem->timeTag, quint64(5));
    QCOMPARE(readItem->dataUrl, i->dataUrl);
    QCOMPARE(readItem->iconUrl, i->iconUrl);
    QCOMPARE(readItem->data.data(), QByteArray("GIF89a\x00\x01", 8));
    // Loading the bytes must not leave the data device open, so the reader of the record decides
    // when to open it.
    QVERIFY(!readItem->data.isOpen());
    QCOMPARE(readItem->icon.size(), QSize(8, 8));
    QCOMPARE(readItem->names.at(QLocale::English), QStringLiteral("purr"));
    // This name was never set, yet the record read back must hold an entry for it: at() needs the
    // key to exist.
    QCOMPARE(readItem->names.at(QLocale::Chinese), QString());
}

void TestEmotionStore::emptyFieldsReadBackEmpty()
{
    auto manager = makeManager();
    manager->updateEmotionPackages({ package(1, 0) });
    manager->updateEmotionItems({ item(1, 1, 0) });
    // Missing bytes must be stored as NULL and not as zero-length blobs, which the manager's own
    // queries would not distinguish here.
    QCOMPARE(keyedShell(storePath(),
                 (QStringLiteral("SELECT count(*) FROM EmotionItems WHERE Data IS NULL AND "
                                 "Icon IS NULL;"))),
        QStringLiteral("1"));

    std::shared_ptr<EmotionPackage> p;
    manager->queryEmotionPackage(1, p);
    QVERIFY(p);
    QVERIFY(p->icon.isNull());
    // Both languages are present after reading, even though package() set neither.
    QCOMPARE(p->names.size(), size_t(2));
    PEmotionItem i;
    manager->queryEmotionItem(1, 1, i);
    QVERIFY(i);
    QVERIFY(i->data.data().isEmpty());
    QVERIFY(i->icon.isNull());
    QCOMPARE(i->names.at(QLocale::Chinese), QString());
    QCOMPARE(i->names.at(QLocale::English), QString());
}

void TestEmotionStore::batchRowWithoutPicturesStaysEmpty()
{
    // One statement serves the whole batch: the second row must not inherit the first one's bytes.
    auto manager = makeManager();
    auto withPicture = package(1, 0);
    withPicture->icon = redSquare();
    // The order matters: only a row without a picture that follows one with a picture can reveal
    // left-over bindings.
    manager->updateEmotionPackages({ withPicture, package(2, 1) });
    auto full = item(1, 1, 0);
    full->data.setData(QByteArray("GIF89a", 6));
    full->icon = redSquare();
    manager->updateEmotionItems({ full, item(1, 2, 1) });
    // The single result "2" proves both halves: row 2 stayed NULL and row 1 kept its picture.
    QCOMPARE(keyedShell(storePath(), QStringLiteral("SELECT Id FROM EmotionPackages WHERE Icon IS NULL;")),
        QStringLiteral("2"));
    QCOMPARE(
        keyedShell(storePath(), QStringLiteral("SELECT Id FROM EmotionItems WHERE Data IS NULL AND Icon IS NULL;")),
        QStringLiteral("2"));
}

void TestEmotionStore::listsAppendSkipWithdrawnAndSort()
{
    auto manager = makeManager();
    // This package is never stored. It marks what the caller already had, so a query that replaced
    // the list instead of appending would lose it.
    std::vector<std::shared_ptr<EmotionPackage>> packages { package(99, 0) };
    manager->queryEmotionPackages(packages);
    QCOMPARE(packages.size(), size_t(1));

    manager->updateEmotionPackages({ package(1, 3), package(2, 1), package(3, 2, true) });
    manager->updateEmotionItems({ item(1, 10, 5), item(1, 11, 4, true), item(1, 12, 0), item(2, 10, 0) });
    // The list is not cleared first: one earlier entry plus the two packages not withdrawn gives
    // 3. Positions 1 and 3 put id 2 ahead of id 1, against the order of insertion.
    manager->queryEmotionPackages(packages);
    QCOMPARE(packages.size(), size_t(3));
    QCOMPARE(packages[0]->id, 99);
    QCOMPARE(packages[1]->id, 2);
    QCOMPARE(packages[2]->id, 1);

    std::vector<PEmotionItem> items;
    manager->queryEmotionItems(1, items);
    // Of the four items stored, 11 is withdrawn and one belongs to package 2. That leaves 12 at
    // position 0 and 10 at position 5.
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(items[0]->id, 12);
    QCOMPARE(items[1]->id, 10);

    // The single-record queries find withdrawn records too.
    std::shared_ptr<EmotionPackage> withdrawn;
    manager->queryEmotionPackage(3, withdrawn);
    QVERIFY(withdrawn && withdrawn->isDel);
    PEmotionItem withdrawnItem;
    manager->queryEmotionItem(1, 11, withdrawnItem);
    QVERIFY(withdrawnItem && withdrawnItem->isDel);

    // Nothing found leaves the pointer as it was.
    auto kept = package(7, 7);
    manager->queryEmotionPackage(404, kept);
    QCOMPARE(kept->id, 7);
}

void TestEmotionStore::itemsOfTwoPackagesShareAnId()
{
    auto manager = makeManager();
    auto a = item(1, 5, 0);
    a->version = QStringLiteral("a");
    auto b = item(2, 5, 0);
    b->version = QStringLiteral("b");
    manager->updateEmotionItems({ a, b });
    PEmotionItem readA;
    PEmotionItem readB;
    manager->queryEmotionItem(1, 5, readA);
    manager->queryEmotionItem(2, 5, readB);
    QCOMPARE(readA->version, QStringLiteral("a"));
    QCOMPARE(readB->version, QStringLiteral("b"));
    // Equality must tell the two apart although id and pos are the same.
    QVERIFY(!(*readA == *readB));
}

void TestEmotionStore::failedInsertKeepsTheRest()
{
    auto manager = makeManager();
    // The trigger is added from outside while the manager has the store open, so its next insert
    // of item 2 is refused. ABORT undoes only the failing statement, leaving the rows before it in
    // place.
    const QString trigger = keyedShell(storePath(),
        (QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON EmotionItems WHEN NEW.Id = 2 BEGIN "
                        "SELECT RAISE(ABORT, 'refused'); END;")));
    // The shell prints nothing when the statement succeeds, so any output here would be an error
    // message.
    QCOMPARE(trigger, QString());
    MessageCapture capture;
    manager->updateEmotionItems({ item(1, 1, 0), item(1, 2, 1), item(1, 3, 2) });
    const QStringList warnings = capture.messages(QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("sql error:")), qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(QStringLiteral("refused")), qPrintable(warnings.first()));
    std::vector<PEmotionItem> items;
    manager->queryEmotionItems(1, items);
    // Items 1 and 3 surround the refused one, which shows that the batch neither rolls back nor
    // stops at a failure.
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(items[0]->id, 1);
    QCOMPARE(items[1]->id, 3);
}

void TestEmotionStore::writeClearAndRead_data()
{
    QTest::addColumn<bool>("openable");
    // The clear empties the packages only; stickers stay.
    QTest::newRow("store") << true;
    // A file where the folder should be: every operation fails with a warning.
    QTest::newRow("unopenable store") << false;
}

void TestEmotionStore::writeClearAndRead()
{
    QFETCH(bool, openable);
    // The regular file takes the name of the folder that storePath() needs, so no database can be
    // created below it. It must exist before the manager is built, and it stays on disk after the
    // handle closes.
    if (!openable) {
        QFile blocker(m_dir->filePath(QStringLiteral("history")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    MessageCapture capture;
    auto manager = makeManager();
    manager->updateEmotionPackages({ package(1, 0) });
    manager->updateEmotionItems({ item(1, 1, 0) });
    manager->clearEmotionPackages();
    std::vector<std::shared_ptr<EmotionPackage>> packages;
    manager->queryEmotionPackages(packages);
    QVERIFY(packages.empty());
    std::vector<PEmotionItem> items;
    manager->queryEmotionItems(1, items);
    QCOMPARE(items.size(), size_t(openable ? 1 : 0));
    // A lower bound, not an exact count: two updates, one clear and two queries run against a
    // store that cannot be opened.
    if (!openable)
        QVERIFY(capture.messages(QtWarningMsg).size() >= 4);
}

void TestEmotionStore::damagedStoreIsMovedAsideAndRenewed_data()
{
    CoverFixture::addDamageRows();
}

void TestEmotionStore::damagedStoreIsMovedAsideAndRenewed()
{
    QFETCH(CoverFixture::Damage, damage);
    {
        auto manager = makeManager();
        manager->updateEmotionPackages({ package(1, 0) });
        std::vector<PEmotionItem> stickers;
        for (int id = 1; id <= 3; ++id) {
            stickers.push_back(item(1, id, id));
            // Gives each sticker its own filler, 'b' to 'd', and adds 9000 bytes in total, so the
            // file holds real content when it is damaged.
            stickers.back()->data.setData(QByteArray(3000, char('a' + id)));
        }
        manager->updateEmotionItems(stickers);
    }
    QVERIFY(CoverFixture::damage(storePath(), damage));

    MessageCapture capture;
    auto manager = makeManager();
    const QStringList warnings = capture.messages(QtWarningMsg);
    // The new file's set-up logs its first table-version read.
    QCOMPARE(warnings.size(), 2);
    QVERIFY2(warnings.first().contains(QStringLiteral("moved to ") + storePath() + QStringLiteral(".damaged")),
        qPrintable(warnings.first()));
    QVERIFY2(warnings.last().startsWith(QStringLiteral("sql fail: no such table")), qPrintable(warnings.last()));

    std::vector<PEmotionItem> items;
    manager->queryEmotionItems(1, items);
    QVERIFY(items.empty());
    // Writing and reading again shows that the replacement is usable at once, without another
    // restart. The shell count of 1 confirms that no old row came along.
    manager->updateEmotionItems({ item(2, 9, 0) });
    manager->queryEmotionItems(2, items);
    QCOMPARE(items.size(), size_t(1));
    QCOMPARE(keyedShell(storePath(), QStringLiteral("SELECT count(*) FROM EmotionItems;")), QStringLiteral("1"));
    QVERIFY(QFile::exists(storePath() + QStringLiteral(".damaged")));
    // In this case the file itself is sound and merely has a different key. Reading 7 from the
    // moved copy proves that it was set aside with its content intact.
    if (damage == CoverFixture::Damage::OtherKey)
        QCOMPARE(CoverFixture::shell(storePath() + QStringLiteral(".damaged"),
                     QString::fromLatin1(CoverFixture::kOtherKey), QStringLiteral("SELECT v FROM t;")),
            QStringLiteral("7"));
}

// QPixmap needs a GUI application object, which this macro creates when Qt Gui is linked. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestEmotionStore)
#include "tst_emotionstore.moc"
