// The cover and sticker stores against a floor: the same rows written in one
// transaction and read back into the same records through the SQLCipher C
// API, on a file of the same key and settings. 1,000 and 10,000 rows, with
// and without pictures; write and read take turns in rounds. Pictures are
// kept as PNG: the floor binds bytes encoded beforehand but decodes what it
// reads, as the store does.

#include "BenchRounds.h"

#include "chat/EmotionManager.h"
#include "covers/CipherStore_p.h"
#include "covers/CourseCoverManager.h"

#include "CoreEngine.h"
#include "KivBaseUtils.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <functional>

namespace {

// main gives each combination of row count and picture setting its own server path, then runs
// benchCovers and benchStickers on it. Each of these builds its records once in memory, opens a
// Floor database in the shared temporary folder and wraps the work in four closures over those
// same records. compare runs the closures once untimed, then in timed rounds, and prints store
// time over floor time. The closures hold references to locals of the function that made them, so
// they must not outlive it.
constexpr int kRounds = 9;

// The using declaration makes the store's write callable from outside the class, so compare can
// time it directly.
class CoverStore : public CourseCoverManager
{
public:
    CoverStore() : CourseCoverManager(nullptr) { }
    using CourseCoverManager::updateCourseCoverItems;
};

class StickerStore : public EmotionManager
{
public:
    using EmotionManager::updateEmotionItems;
};

// Waits for the store's first pass (which meets no server) to end.
template <typename Store, typename Signal> void waitForPass(Store &store, Signal finished)
{
    // The connection is made before the loop starts, and the signal has to arrive while the loop
    // runs. Nothing is returned, so a finished pass and a timeout look the same to the caller.
    QEventLoop loop;
    QObject::connect(&store, finished, &loop, &QEventLoop::quit);
    // Upper bound of 30 seconds, so a pass that never reports cannot hang the run. The loop is the
    // timer's context object, so once the loop is destroyed a timer still pending does not fire.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Hue and number both derive from i, so neighbouring rows get different images: 1000 gives hue 280
// and the text 0. The pair repeats every 1800 rows, the least common multiple of 360 and 100.
// Pixmaps need the QApplication that main creates first.
QPixmap picture(int i)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(QColor::fromHsv(i % 360, 200, 220));
    QPainter painter(&pixmap);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(i % 100));
    return pixmap;
}

QByteArray utf8(const QUrl &url)
{
    // The fully encoded form is plain ASCII with percent escapes, which QUrl parses back to the
    // same address when the floor reads the column.
    return url.toString(QUrl::FullyEncoded).toUtf8();
}

// The floor: one connection of the store's settings, statements by index.
class Floor
{
public:
    Floor(const QString &path, const char *schema)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The key must be set before any statement that touches the file, and the compatibility
        // setting must follow it before the first access. The journal mode and the schema both
        // read or write the database, so they come after.
        exec(KivCipherStore::keyStatement(QString::fromLatin1(KivCipherStore::kDefaultKey)).toUtf8().constData());
        exec("PRAGMA cipher_compatibility = 3;");
        exec("PRAGMA journal_mode=WAL;");
        exec("PRAGMA synchronous=FULL;");
        exec(schema);
    }
    // sqlite3_close refuses to close a connection that still has open statements, so every
    // statement from prepare must be finalized before the Floor goes away.
    ~Floor() { sqlite3_close(m_db); }
    // The destructor closes the handle, so a copy would close it a second time.
    Floor(const Floor &) = delete;
    Floor &operator=(const Floor &) = delete;

    void exec(const char *sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    // The caller owns the returned statement and must finalize it. It stays null if the SQL does
    // not compile, for example when a table or index it names does not exist.
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        return statement;
    }

private:
    sqlite3 *m_db = nullptr;
};

void bindText(sqlite3_stmt *s, int index, const QByteArray &text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy. Callers pass temporaries such as utf8(url),
    // which are gone before sqlite3_step runs.
    sqlite3_bind_text(s, index, text.constData(), text.size(), SQLITE_TRANSIENT);
}

void bindBlob(sqlite3_stmt *s, int index, const QByteArray &bytes)
{
    // Empty bytes are left unbound, which stores NULL. This relies on the caller having cleared
    // the bindings, or the previous row's picture would be written again.
    if (!bytes.isEmpty())
        sqlite3_bind_blob(s, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
}

QByteArray columnBytes(sqlite3_stmt *s, int i)
{
    // The bytes are copied because SQLite's pointer is only valid until the next step or finalize.
    // A NULL column gives a null pointer with length 0, hence an empty array.
    return QByteArray(static_cast<const char *>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i));
}

QString columnText(sqlite3_stmt *s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
}

using Work = std::function<void()>;

// Write and read of the store and of the floor in turn; the first run of
// each, which creates the rows, is not counted.
void compare(
    const QString &label, const Work &storeWrite, const Work &floorWrite, const Work &storeRead, const Work &floorRead)
{
    // The order matters: the writes come first so that the reads find rows. Every later write
    // meets the same primary keys, so the timed rounds measure replacing rows, not filling an
    // empty table.
    for (const Work *work : { &storeWrite, &floorWrite, &storeRead, &floorRead })
        (*work)();
    BenchRounds rounds;
    // The returned closure keeps a reference to the Work, not a copy. That holds because compare's
    // arguments live longer than rounds.
    const auto timed = [](const Work &work) { return [&work] { return BenchRounds::timeIt(work); }; };
    const int sw = rounds.add(label + QStringLiteral(" store write"), timed(storeWrite));
    const int fw = rounds.add(label + QStringLiteral(" C API write"), timed(floorWrite));
    const int sr = rounds.add(label + QStringLiteral(" store read"), timed(storeRead));
    const int fr = rounds.add(label + QStringLiteral(" C API read"), timed(floorRead));
    // With 9 rounds the median is a real sample, the fifth smallest, and not the mean of two.
    rounds.run(kRounds);
    rounds.printTimes();
    // Store over floor, paired round by round: 30 ms against 20 ms gives 1.5, so a value above 1
    // means the store is slower.
    rounds.printRatio(sw, fw);
    rounds.printRatio(sr, fr);
}

void benchCovers(const QString &folder, int rows, bool pictures)
{
    CoverStore store;
    // The first pass runs on the event loop, so it is waited out here to keep its work from
    // falling into a timed round.
    waitForPass(store, &CourseCoverManager::requestPackagesFinished);
    std::vector<std::shared_ptr<CourseCoverItem>> items;
    std::vector<QByteArray> pngs;
    for (int i = 1; i <= rows; ++i) {
        auto item = std::make_shared<CourseCoverItem>();
        item->id = i;
        // Every row goes into package 1, the one that both reads ask for.
        item->pkgId = 1;
        item->pos = i;
        // floorRead selects only rows with IsEnable=1, so a disabled row would be written but
        // never read back.
        item->enable = true;
        item->recommend = i % 2 == 0;
        item->isSaved = true;
        item->iconUrl = QUrl(QStringLiteral("https://static.bench.test/c/%1.png").arg(i));
        item->sIconUrl = QUrl(QStringLiteral("https://static.bench.test/s/%1.png").arg(i));
        item->mIconUrl = QUrl(QStringLiteral("https://static.bench.test/m/%1.png").arg(i));
        item->lIconUrl = QUrl(QStringLiteral("https://static.bench.test/l/%1.png").arg(i));
        if (pictures) {
            item->icon = picture(i);
            item->sIcon = picture(i + 1);
        }
        // Two entries are pushed per row, with or without pictures, so row r always finds its icon
        // at 2r and its small icon at 2r+1. The item with id 3 is r = 2 and uses entries 4 and 5.
        pngs.push_back(KivCipherStore::pngBytes(item->icon));
        pngs.push_back(KivCipherStore::pngBytes(item->sIcon));
        items.push_back(item);
    }
    // All cases share the folder, so the row count and picture flag in the name keep their tables
    // apart. Otherwise a later case would read rows left by an earlier one.
    Floor floor(folder + QStringLiteral("/covers-floor-%1-%2.db").arg(rows).arg(pictures),
        "create table if not exists CourseCoverItems(Id INTEGER,Pos INTEGER,PkgID INTEGER,IsEnable INTEGER,IsSaved "
        "INTEGER,IsRecommend INTEGER,Icon BLOB,SIcon BLOB,IconURL TEXT,SIconURL TEXT,MIconURL TEXT,LIconURL TEXT,"
        "Reserverd1 TEXT,Reserverd2 TEXT,Reserverd3 TEXT,Reserverd4 TEXT,Reserverd5 TEXT,Reserverd6 TEXT,Reserverd7 "
        "TEXT,Reserverd8 TEXT,PRIMARY KEY (Id,PkgID));"
        "create index if not exists pkgID_index on CourseCoverItems (PkgID);");

    const auto floorWrite = [&] {
        floor.exec("BEGIN;");
        sqlite3_stmt *s = floor.prepare(
            "insert or replace into CourseCoverItems (Id, Pos, PkgID, IsEnable, IsRecommend, IsSaved, Icon, SIcon, "
            "IconURL, SIconURL, MIconURL, LIconURL) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
        for (size_t r = 0; r < items.size(); ++r) {
            const CourseCoverItem &item = *items[r];
            // A statement that has been stepped rejects new bindings until it is reset. Clearing
            // them as well turns the blobs that bindBlob skips into NULL.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            sqlite3_bind_int(s, 1, item.id);
            sqlite3_bind_int(s, 2, item.pos);
            sqlite3_bind_int(s, 3, item.pkgId);
            sqlite3_bind_int(s, 4, item.enable);
            sqlite3_bind_int(s, 5, item.recommend);
            sqlite3_bind_int(s, 6, item.isSaved);
            bindBlob(s, 7, pngs[2 * r]);
            bindBlob(s, 8, pngs[2 * r + 1]);
            bindText(s, 9, utf8(item.iconUrl));
            bindText(s, 10, utf8(item.sIconUrl));
            bindText(s, 11, utf8(item.mIconUrl));
            bindText(s, 12, utf8(item.lIconUrl));
            sqlite3_step(s);
        }
        sqlite3_finalize(s);
        // The commit belongs to the timed work: with synchronous=FULL, it is where the log is
        // synced to disk.
        floor.exec("COMMIT;");
    };
    const auto floorRead = [&] {
        // The records are local to the run, so the time includes building and freeing them, as it
        // does in storeRead.
        std::vector<std::shared_ptr<CourseCoverItem>> read;
        // "indexed by" forces the package index, and preparing fails if that index is missing. The
        // index does not cover Pos, so SQLite still has to sort the rows.
        sqlite3_stmt *s = floor.prepare("select Id, Pos, PkgID, IsEnable, IsRecommend, IsSaved, Icon, SIcon, IconURL, "
                                        "SIconURL, MIconURL, LIconURL from CourseCoverItems indexed by pkgID_index "
                                        "where PkgID=?1 and IsEnable=1 order by Pos");
        sqlite3_bind_int(s, 1, 1);
        while (sqlite3_step(s) == SQLITE_ROW) {
            auto item = std::make_shared<CourseCoverItem>();
            // Result columns count from 0, while the bound parameters above count from 1.
            item->id = sqlite3_column_int(s, 0);
            item->pos = sqlite3_column_int(s, 1);
            item->pkgId = sqlite3_column_int(s, 2);
            item->enable = sqlite3_column_int(s, 3) != 0;
            item->recommend = sqlite3_column_int(s, 4) != 0;
            item->isSaved = sqlite3_column_int(s, 5) != 0;
            item->icon = KivCipherStore::pixmapFromBytes(columnBytes(s, 6));
            item->sIcon = KivCipherStore::pixmapFromBytes(columnBytes(s, 7));
            item->iconUrl = QUrl(columnText(s, 8));
            item->sIconUrl = QUrl(columnText(s, 9));
            item->mIconUrl = QUrl(columnText(s, 10));
            item->lIconUrl = QUrl(columnText(s, 11));
            read.push_back(item);
        }
        sqlite3_finalize(s);
    };
    const auto storeRead = [&] {
        std::vector<std::shared_ptr<CourseCoverItem>> read;
        store.queryCourseCoverItems(1, read);
    };

    compare(
        QStringLiteral("covers %1 rows%2").arg(rows).arg(pictures ? " +pictures" : ""),
        [&] { store.updateCourseCoverItems(items); }, floorWrite, storeRead, floorRead);
}

void benchStickers(const QString &folder, int rows, bool pictures)
{
    StickerStore store;
    waitForPass(store, &EmotionManager::requestPackagesFinished);
    std::vector<PEmotionItem> items;
    std::vector<QByteArray> pngs;
    for (int i = 1; i <= rows; ++i) {
        auto item = std::make_shared<EmotionItem>();
        item->id = i;
        item->pkgId = 1;
        item->pos = i;
        // The value is far above the 32-bit range, so both writing and reading go through the
        // int64 calls. An int binding would cut it off.
        item->timeTag = 1700000000000ull + quint64(i);
        item->version = QStringLiteral("v3");
        item->dataUrl = QUrl(QStringLiteral("https://static.bench.test/d/%1.gif").arg(i));
        item->iconUrl = QUrl(QStringLiteral("https://static.bench.test/t/%1.png").arg(i));
        item->names[QLocale::Chinese] = QStringLiteral("\u8868\u60c5%1").arg(i);
        item->names[QLocale::English] = QStringLiteral("sticker %1").arg(i);
        if (pictures) {
            item->icon = picture(i);
            // The offset of 7 makes the data differ from the icon: row 1 has icon number 1 and
            // data number 8. The data is already PNG bytes, so only the icon needs an entry in
            // pngs, and row r is simply pngs[r].
            item->data.setData(KivCipherStore::pngBytes(picture(i + 7)));
        }
        pngs.push_back(KivCipherStore::pngBytes(item->icon));
        items.push_back(item);
    }
    Floor floor(folder + QStringLiteral("/stickers-floor-%1-%2.db").arg(rows).arg(pictures),
        "create table if not exists EmotionItems(Id INTEGER,Pos INTEGER,PkgID INTEGER,TimeTag INTEGER,IsDel "
        "INTEGER,Version TEXT,DataURL TEXT,IconURL TEXT,Data BLOB,Icon BLOB,Reserverd1 TEXT,Reserverd2 TEXT,"
        "Reserverd3 TEXT,Reserverd4 TEXT,Reserverd5 TEXT,Reserverd6 TEXT,Reserverd7 TEXT,Reserverd8 TEXT,"
        "PRIMARY KEY (Id,PkgID));"
        "create index if not exists pkgID_index on EmotionItems (PkgID);");

    const auto floorWrite = [&] {
        floor.exec("BEGIN;");
        sqlite3_stmt *s = floor.prepare(
            "insert or replace into EmotionItems (Id, Pos, PkgID, TimeTag, IsDel, Version, DataURL, IconURL, Data, "
            "Icon, Reserverd1, Reserverd2) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
        for (size_t r = 0; r < items.size(); ++r) {
            const EmotionItem &item = *items[r];
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            sqlite3_bind_int(s, 1, item.id);
            sqlite3_bind_int(s, 2, item.pos);
            sqlite3_bind_int(s, 3, item.pkgId);
            sqlite3_bind_int64(s, 4, sqlite3_int64(item.timeTag));
            // The loop above does not set isDel, so this is the value a new EmotionItem starts
            // with. floorRead returns only rows where it is 0.
            sqlite3_bind_int(s, 5, item.isDel);
            bindText(s, 6, item.version.toUtf8());
            bindText(s, 7, utf8(item.dataUrl));
            bindText(s, 8, utf8(item.iconUrl));
            bindBlob(s, 9, item.data.data());
            bindBlob(s, 10, pngs[r]);
            // The two names travel in the spare text columns, Chinese in Reserverd1 and English in
            // Reserverd2, and floorRead must use the same order. at() requires both keys to be
            // present, which the building loop ensures.
            bindText(s, 11, item.names.at(QLocale::Chinese).toUtf8());
            bindText(s, 12, item.names.at(QLocale::English).toUtf8());
            sqlite3_step(s);
        }
        sqlite3_finalize(s);
        floor.exec("COMMIT;");
    };
    const auto floorRead = [&] {
        std::vector<PEmotionItem> read;
        sqlite3_stmt *s = floor.prepare("select Id, Pos, PkgID, TimeTag, IsDel, Version, DataURL, IconURL, Data, "
                                        "Icon, Reserverd1, Reserverd2 from EmotionItems indexed by pkgID_index "
                                        "where PkgID=?1 and IsDel=0 order by Pos");
        sqlite3_bind_int(s, 1, 1);
        while (sqlite3_step(s) == SQLITE_ROW) {
            auto item = std::make_shared<EmotionItem>();
            item->id = sqlite3_column_int(s, 0);
            item->pos = sqlite3_column_int(s, 1);
            item->pkgId = sqlite3_column_int(s, 2);
            item->timeTag = quint64(sqlite3_column_int64(s, 3));
            item->isDel = sqlite3_column_int(s, 4) != 0;
            item->version = columnText(s, 5);
            item->dataUrl = QUrl(columnText(s, 6));
            item->iconUrl = QUrl(columnText(s, 7));
            // The data is handed over as raw bytes while the icon is decoded to a pixmap, so a
            // sticker row costs one decode here where a cover row costs two.
            item->data.setData(columnBytes(s, 8));
            item->icon = KivCipherStore::pixmapFromBytes(columnBytes(s, 9));
            item->names[QLocale::Chinese] = columnText(s, 10);
            item->names[QLocale::English] = columnText(s, 11);
            read.push_back(item);
        }
        sqlite3_finalize(s);
    };
    const auto storeRead = [&] {
        std::vector<PEmotionItem> read;
        store.queryEmotionItems(1, read);
    };
    compare(
        QStringLiteral("stickers %1 rows%2").arg(rows).arg(pictures ? " +pictures" : ""),
        [&] { store.updateEmotionItems(items); }, floorWrite, storeRead, floorRead);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Stores and floors are locals of the bench functions, so they are destroyed before this
    // folder and its files are removed.
    QTemporaryDir dir;
    // The stores' passes meet no server and leave the files alone.
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), QUrl(QStringLiteral("http://127.0.0.1:9")), QUrl());
    std::printf("per write or read of all rows; %d rounds, interleaved\n", kRounds);
    // Numbers the cases case1 to case4: 1000 and 10000 rows without pictures, then both with them.
    // The path is set before the stores of that case are constructed.
    int run = 0;
    for (const bool pictures : { false, true }) {
        for (const int rows : { 1000, 10000 }) {
            // A store file of its own for every case.
            KivBaseUtils::setServer2path(dir.filePath(QStringLiteral("case%1").arg(++run)));
            benchCovers(dir.path(), rows, pictures);
            benchStickers(dir.path(), rows, pictures);
        }
    }
    return 0;
}
