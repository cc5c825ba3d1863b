/*
 * Loads the calling-code list from JSON into m_zones and serves it as rows, where an entry with
 * num 0 is a header. The constructor reads what is on disk, so the model can have content before
 * any network reply. request() then starts two independent chains: version check, download, save
 * and reload; and a region lookup that fills m_areaCode for defaultRow(). A version is recorded
 * only after its data is stored. m_loadFailed forces a download even when the versions match, and
 * m_retryCount limits the repeats.
 */
#include "KivZoneModel.h"

#include "KivLogging_p.h"
#include "basic/TrId.h"

#include "AsyncFuture.h"
#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivNetworkResult.h"
#include "KivNetworkUtil.h"
#include "KivSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCodec>

#include <algorithm>

namespace {

const QString kFolder = QStringLiteral("/countrycode");
const QString kDataFile = QStringLiteral("/countrycode/data.json");
const QString kVersionFile = QStringLiteral("/countrycode/version.json");
const QString kInstalledFile = QStringLiteral("/countrycode.json");
const QString kAppFolderName = QStringLiteral("TemBrix");
const QString kVersionPath = QStringLiteral("/client/json/phonecountrycode/config.json");
const QString kDataPath = QStringLiteral("/client/json/phonecountrycode/data.json");
// Re-requests after a failed reload, over the life of the process.
constexpr int kMaxRetries = 5;
// 秘鲁 (Peru) is read "bi", not "mi".
const QString kPeru = QStringLiteral("\u79D8\u9C81");
const QString kPeruSortName = QStringLiteral("\u5FC5\u9C81");

// "zh", "zh-tw" or another language (English lists). Hosts write the
// language either as those codes or as locale names ("zh_CN", "zh_TW").
QString uiLang()
{
    const QString lang
        = KivSettings::instance(QString())->getUiLang().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (lang == QLatin1String("zh-cn"))
        return QStringLiteral("zh");
    return lang;
}

void logInfo(const QString &text)
{
    qCInfo(lcKivAccount).noquote() << text;
}

// Replaces the file only once all of content is written.
bool saveFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // The result of the write is not tested here because QSaveFile remembers an error: commit()
    // then returns false and the old file stays in place.
    file.write(content);
    return file.commit();
}

ZoneInfo headerRow(const QString &name)
{
    return ZoneInfo { 0, name, QString() };
}

// "num" is read as a JSON string such as "86"; a missing or non-numeric one becomes 0, which the
// rest of the model takes for a header.
ZoneInfo zoneFrom(const QJsonObject &element, const QString &name)
{
    return ZoneInfo { element.value(QStringLiteral("num")).toString().toInt(), name,
        element.value(QStringLiteral("code")).toString() };
}

} // namespace

KivZoneModel *KivZoneModel::instance()
{
    static KivZoneModel model;
    return &model;
}

std::unique_ptr<KivZoneModel> createKivZoneModelForTest()
{
    // std::make_unique cannot reach the private constructor; this friend function can.
    return std::unique_ptr<KivZoneModel>(new KivZoneModel);
}

KivZoneModel::KivZoneModel() : QAbstractListModel(nullptr)
{
    // The folder has to exist before onDataReply() saves into it, since QSaveFile creates no
    // directories.
    generatePath();
    m_loadFailed = readZones();
}

KivZoneModel::~KivZoneModel() = default;

QString KivZoneModel::dataDirPath()
{
    // Fixed by the first call, at the latest the one from the constructor, so the application name
    // has to be set before that.
    static const QString path = [] {
        const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString app = QCoreApplication::applicationName();
        if (app.isEmpty())
            return location + QLatin1Char('/') + kAppFolderName;
        if (app == kAppFolderName)
            return location;
        // The location ends in the host's own application name here, so that last part is swapped
        // for kAppFolderName, and hosts with different names share one cache. cdUp() fails when
        // the parent does not exist; a subfolder of the location is used then.
        QDir dir(location);
        if (!dir.cdUp())
            return location + QLatin1Char('/') + kAppFolderName;
        return dir.filePath(kAppFolderName);
    }();
    return path;
}

void KivZoneModel::generatePath()
{
    QDir().mkpath(dataDirPath() + kFolder);
}

bool KivZoneModel::readZones()
{
    // Cleared before anything can fail, so a failed read leaves an empty list. Outside the
    // constructor the call belongs between beginResetModel() and endResetModel().
    m_zones.clear();
    QString path = dataDirPath() + kDataFile;
    // The installed list stands in only when no cached file exists; a cached file that cannot be
    // opened or parsed counts as a failure.
    if (!QFile::exists(path))
        path = QCoreApplication::applicationDirPath() + kInstalledFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logInfo(QStringLiteral("open countrycode file error"));
        return true;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject() || !doc.object().contains(QStringLiteral("all"))) {
        logInfo(QStringLiteral("json format error"));
        return true;
    }
    const QJsonObject root = doc.object();
    const QString lang = uiLang();
    const bool zh = lang == QLatin1String("zh");
    const bool zhTw = lang == QLatin1String("zh-tw");

    m_zones.append(headerRow(trId("ID_CommonCountriesRegions")));
    for (const QJsonValue &v : root.value(QStringLiteral("most")).toArray()) {
        const QJsonObject element = v.toObject();
        const QJsonObject names = element.value(QStringLiteral("name")).toObject();
        const QString key = zh ? QStringLiteral("zh") : zhTw ? QStringLiteral("zh-tw") : QStringLiteral("en");
        m_zones.append(zoneFrom(element, names.value(key).toString()));
    }

    QMap<QString, QList<ZoneInfo>> groups;
    for (const QJsonValue &v : root.value(QStringLiteral("all")).toArray()) {
        const QJsonObject element = v.toObject();
        const QJsonObject names = element.value(QStringLiteral("name")).toObject();
        // The group comes from the "zh" name even for "zh-tw", because getFirstLetter() looks up
        // GB2312 codes, which cover simplified characters. Inside a group the shown names are
        // compared.
        const QString sortName = names.value((zh || zhTw) ? QStringLiteral("zh") : QStringLiteral("en")).toString();
        const QString shown = zhTw ? names.value(QStringLiteral("zh-tw")).toString() : sortName;
        groups[getCountryNameSpell(sortName)].append(zoneFrom(element, shown));
    }
    // QMap iterates in key order, so the letter blocks come out ascending without a sort of their
    // own.
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        QList<ZoneInfo> &entries = it.value();
        std::sort(entries.begin(), entries.end(), [](const ZoneInfo &a, const ZoneInfo &b) {
            return QString::localeAwareCompare(converStringSpe(a.name), converStringSpe(b.name)) < 0;
        });
        m_zones.append(headerRow(it.key()));
        m_zones.append(entries);
    }
    return false;
}

int KivZoneModel::readLocalVersion(int def) const
{
    QFile file(dataDirPath() + kVersionFile);
    if (!file.exists()) {
        logInfo(QStringLiteral("version file not exists"));
        return def;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logInfo(QStringLiteral("open version file error"));
        return def;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject()) {
        logInfo(QStringLiteral("json format error"));
        return def;
    }
    // An object without a numeric "version" gives 0, not def.
    return doc.object().value(QStringLiteral("version")).toInt();
}

QString KivZoneModel::getCountryNameSpell(const QString &name)
{
    if (name == kPeru)
        return QStringLiteral("B");
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    const QByteArray bytes = gbk ? gbk->fromUnicode(name) : QByteArray();
    if (bytes.isEmpty())
        return QString();
    // GBK keeps ASCII as single bytes below 0x80 and starts a Chinese character with a higher
    // byte, so the first byte tells the two apart. A name starting with the bytes 0xD6 0xD0 gives
    // 0xD6D0 and "Z"; "france" takes the last return and gives "F".
    const int first = uchar(bytes.at(0));
    if (first >= 0x80) {
        const int second = bytes.size() > 1 ? uchar(bytes.at(1)) : 0;
        return QString(QChar(getFirstLetter(first * 256 + second)));
    }
    return name.left(1).toUpper();
}

char KivZoneModel::getFirstLetter(int code)
{
    // Tested before the ranges: 0xE8A7 and 0xECB3 lie beyond the last range, and 0xC3D8 would
    // otherwise fall under 'M'.
    switch (code) {
    case 0xE8A7: // 瑙
        return 'N';
    case 0xECB3: // 斐
        return 'F';
    case 0xC3D8: // 秘
        return 'B';
    default:
        break;
    }
    // GB2312 level 1 is ordered by pinyin; no reading starts with I, U or V.
    struct Range {
        int lo;
        int hi;
        char letter;
    };
    static const Range ranges[] = {
        { 0xB0A1, 0xB0C4, 'A' },
        { 0xB0C5, 0xB2C0, 'B' },
        { 0xB2C1, 0xB4ED, 'C' },
        { 0xB4EE, 0xB6E9, 'D' },
        { 0xB6EA, 0xB7A1, 'E' },
        { 0xB7A2, 0xB8C0, 'F' },
        { 0xB8C1, 0xB9FD, 'G' },
        { 0xB9FE, 0xBBF6, 'H' },
        { 0xBBF7, 0xBFA5, 'J' },
        { 0xBFA6, 0xC0AB, 'K' },
        { 0xC0AC, 0xC2E7, 'L' },
        { 0xC2E8, 0xC4C2, 'M' },
        { 0xC4C3, 0xC5B5, 'N' },
        { 0xC5B6, 0xC5BD, 'O' },
        { 0xC5BE, 0xC6D9, 'P' },
        { 0xC6DA, 0xC8BA, 'Q' },
        { 0xC8BB, 0xC8F5, 'R' },
        { 0xC8F6, 0xCBF9, 'S' },
        { 0xCBFA, 0xCDD9, 'T' },
        { 0xCDDA, 0xCEF3, 'W' },
        { 0xCEF4, 0xD1B8, 'X' },
        { 0xD1B9, 0xD4D0, 'Y' },
        { 0xD4D1, 0xD7F9, 'Z' },
    };
    for (const Range &r : ranges) {
        if (convert(r.lo, r.hi, code))
            return r.letter;
    }
    return 0;
}

bool KivZoneModel::convert(int lo, int hi, int v)
{
    return lo <= v && v <= hi;
}

// Used for comparing only: Peru is ordered by its "bi" reading inside its group while the
// displayed name stays unchanged.
QString KivZoneModel::converStringSpe(const QString &name)
{
    return name == kPeru ? kPeruSortName : name;
}

int KivZoneModel::defaultRow() const
{
    // Headers have an empty code, so an empty region must not be searched for. The first match
    // wins, which puts the common block ahead of the letter blocks; a code not in the list falls
    // through to the language default.
    if (!m_areaCode.isEmpty()) {
        for (int i = 0; i < m_zones.size(); ++i) {
            if (m_zones.at(i).code == m_areaCode)
                return i;
        }
    }
    // Only "zh" picks 86; "zh-tw" counts with the other languages and picks 1.
    const int num = uiLang() == QLatin1String("zh") ? 86 : 1;
    for (int i = 0; i < m_zones.size(); ++i) {
        if (m_zones.at(i).num == num)
            return i;
    }
    return -1;
}

int KivZoneModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_zones.size();
}

QVariant KivZoneModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_zones.size())
        return QVariant();
    const ZoneInfo &zone = m_zones.at(index.row());
    if (role == Qt::DisplayRole)
        return zone.num == 0 ? QVariant() : QVariant(QStringLiteral("+%1").arg(zone.num));
    if (role == Qt::UserRole)
        return zone.name;
    return QVariant();
}

void KivZoneModel::request()
{
    const QString base = KivEngine::CoreEngine::instance()->serverBaseAddress();
    KivNetworkTaskPtr version
        = KivNetworkUtil::instance()->get(KivBaseUtils::urlSplicing({ base, kVersionPath }), RequestParams());
    AsyncFuture::observe(version->run()).subscribe(this, [this](KivNetworkResultPtr result) {
        onVersionReply(result);
    });

    // A region already found is kept, so a retry from onDataReply() then repeats only the version
    // chain.
    if (!m_areaCode.isEmpty())
        return;
    const QString ip
        = KivSettings::instance(QString())->getSetting(QStringLiteral("CustomIpConfig"), QString()).toString();
    QMap<QString, QVariant> params;
    if (!ip.isEmpty())
        params.insert(QStringLiteral("ip"), ip);
    KivNetworkTaskPtr area = KivNetworkUtil::instance()->post(
        KivNetworkUtil::buildApiUrl(QStringLiteral("usercenter/v2/app/user-info/getAreaCodeByIP"), QString()),
        RequestParams(params));
    area->run(QPointer<QObject>(this), [this](KivNetworkResultPtr result) { onAreaCodeReply(result); });
}

void KivZoneModel::requestData()
{
    const QString base = KivEngine::CoreEngine::instance()->serverBaseAddress();
    KivNetworkTaskPtr data
        = KivNetworkUtil::instance()->get(KivBaseUtils::urlSplicing({ base, kDataPath }), RequestParams());
    AsyncFuture::observe(data->run()).subscribe(this, [this](KivNetworkResultPtr result) { onDataReply(result); });
}

void KivZoneModel::onVersionReply(const std::shared_ptr<KivNetworkResult> &result)
{
    if (result->qtNetworkError() != 0) {
        logInfo(QStringLiteral("request countrycode version error: %1").arg(result->qtNetworkError()));
        return;
    }
    const QByteArray body = result->getBytesData();
    const int remote = QJsonDocument::fromJson(body).object().value(QStringLiteral("version")).toInt();
    // -1 means no usable local record and differs from the 0 that a reply without a version gives,
    // so a first run downloads even then. With 7 on both sides nothing is fetched, unless the last
    // load failed or the data file is gone.
    const int local = readLocalVersion(-1);
    if (!m_loadFailed && remote == local && QFile::exists(dataDirPath() + kDataFile))
        return;
    // Written once the data it names is on disk.
    m_pendingVersion = body;
    requestData();
}

void KivZoneModel::onDataReply(const std::shared_ptr<KivNetworkResult> &result)
{
    if (result->qtNetworkError() != 0) {
        logInfo(QStringLiteral("request data file error: %1").arg(result->qtNetworkError()));
        return;
    }
    const QByteArray body = result->getBytesData();
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    // Only a list that names at least one entry replaces the cached one.
    if (!doc.isObject() || doc.object().value(QStringLiteral("all")).toArray().isEmpty()) {
        logInfo(QStringLiteral("reply is invalid"));
        return;
    }
    // A failed save leaves the stored version untouched, so a newer remote version still counts as
    // new at the next request().
    if (!saveFile(dataDirPath() + kDataFile, body)) {
        logInfo(QStringLiteral("open data file error"));
    } else if (!m_pendingVersion.isEmpty()) {
        if (!saveFile(dataDirPath() + kVersionFile, m_pendingVersion))
            logInfo(QStringLiteral("open version file error"));
        m_pendingVersion.clear();
    }
    // The reload runs even after a failed save and then reads the previous file again. The reset
    // tells views that any row may have changed.
    beginResetModel();
    m_loadFailed = readZones();
    endResetModel();
    // Only a failed reload is repeated; network errors and invalid replies have returned above.
    if (m_loadFailed && m_retryCount < kMaxRetries) {
        request();
        ++m_retryCount;
    }
}

void KivZoneModel::onAreaCodeReply(const std::shared_ptr<KivNetworkResult> &result)
{
    const QJsonObject data = result->getDataJsonObject();
    if (!result->isSuccess() || result->getErrorNo() != 1 || !data.contains(QStringLiteral("areacode")))
        return;
    // toVariant() takes the code as a JSON string or number: 86 and "86" both give "86". The rows
    // stay as they are, so a signal is enough and no model reset is needed.
    m_areaCode = data.value(QStringLiteral("areacode")).toVariant().toString();
    emit defValueChanged();
}
