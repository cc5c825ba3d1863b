/*
 * Turns two JSON objects into typed record lists that one shared manager keeps for its getters.
 * Both parse methods first check that their top-level key has the right type and leave the stored
 * data alone when it does not. After that, parsing is lenient: readList() walks an array,
 * readNames() fills the names the record types have in common, and a callback per type reads the
 * rest. Bad or missing values become 0, empty texts or empty lists instead of failing the parse.
 */
#include "SchoolDataManager.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

// Whole numbers only, and only where the target type holds them.
template <typename T> T wholeNumber(const QJsonValue &value)
{
    // Numbers written as text, such as "7", are not converted and give 0.
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // 2^53 bounds what a JSON number holds exactly.
    constexpr double kExact = 9007199254740992.0;
    // The range has to be checked before the cast, since casting a double that the integer type
    // cannot hold is undefined. For int, 7.0 gives 7, while 7.5 and 3000000000 give 0; qint64
    // accepts the latter. The largest qint64 rounds up to 2^63 as a double, so for that type the
    // 2^53 bound is the one that counts.
    if (!std::isfinite(d) || std::trunc(d) != d || d < double(std::numeric_limits<T>::lowest())
        || d > double(std::numeric_limits<T>::max()) || std::fabs(d) > kExact)
        return 0;
    return static_cast<T>(d);
}

// A template because the record structs share these field names but no base class; a new record
// type needs all of them to be read through readList().
template <typename Record> void readNames(const QJsonObject &object, Record &record)
{
    record.name = object.value(QLatin1String("name")).toString();
    const QJsonObject names = object.value(QLatin1String("names")).toObject();
    record.zhCNName = names.value(QLatin1String("zh-CN")).toString();
    record.enName = names.value(QLatin1String("en")).toString();
    record.zhTWName = names.value(QLatin1String("zh-TW")).toString();
    record.thName = names.value(QLatin1String("th")).toString();
    record.koName = names.value(QLatin1String("ko")).toString();
    record.arName = names.value(QLatin1String("ar")).toString();
    record.esName = names.value(QLatin1String("es")).toString();
    record.frName = names.value(QLatin1String("fr")).toString();
    record.huName = names.value(QLatin1String("hu")).toString();
    record.idName = names.value(QLatin1String("id")).toString();
    record.jaName = names.value(QLatin1String("ja")).toString();
    record.ptName = names.value(QLatin1String("pt")).toString();
    record.ruName = names.value(QLatin1String("ru")).toString();
    record.viName = names.value(QLatin1String("vi")).toString();
}

// A value that is not an array gives an empty list. The callback runs after the names are filled
// in and sees the same JSON object, so it adds only the fields particular to its type.
template <typename Record, typename Read> QList<Record> readList(const QJsonValue &value, Read read)
{
    QList<Record> list;
    const QJsonArray array = value.toArray();
    // The limit holds for each array on its own, so nested grades and subjects are counted afresh
    // for every parent.
    for (int i = 0; i < array.size() && i < SchoolDataManager::kMaxRecords; ++i) {
        // An entry that is not an object reads as an empty one and still adds a record with zero
        // ids and empty names, so list positions match the array.
        const QJsonObject object = array.at(i).toObject();
        Record record;
        readNames(object, record);
        read(object, record);
        list.append(record);
    }
    return list;
}

QList<SubjectItem> readSubjects(const QJsonValue &value)
{
    return readList<SubjectItem>(value, [](const QJsonObject &object, SubjectItem &subject) {
        subject.subjectId = wholeNumber<int>(object.value(QLatin1String("id")));
        // The sort value is only stored; the list keeps the order of the JSON array.
        subject.sort = wholeNumber<int>(object.value(QLatin1String("sort")));
    });
}

} // namespace

SchoolDataManager *SchoolDataManager::instance()
{
    static SchoolDataManager manager;
    return &manager;
}

bool SchoolDataManager::parseIdentityList(const QJsonObject &object)
{
    const QJsonValue list = object.value(QLatin1String("identityList"));
    if (!list.isArray())
        return false;
    // An empty array is still a list: it clears the identities and the method returns true.
    m_identities = readList<IdentityInfo>(list, [](const QJsonObject &item, IdentityInfo &identity) {
        identity.identityId = wholeNumber<int>(item.value(QLatin1String("id")));
        identity.iconPath = item.value(QLatin1String("icon")).toString();
        identity.description = item.value(QLatin1String("description")).toString();
        identity.sort = wholeNumber<int>(item.value(QLatin1String("sort")));
    });
    return true;
}

bool SchoolDataManager::parseGradeLevelInfo(const QJsonObject &object)
{
    const QJsonValue info = object.value(QLatin1String("gradeLevelInfo"));
    if (!info.isObject())
        return false;
    // From here on all three parts are overwritten. An empty "gradeLevelInfo" object therefore
    // empties both lists, sets the eight defaults to 0 and still returns true.
    const QJsonObject data = info.toObject();
    m_teacherData = readList<TeacherDataItem>(
        data.value(QLatin1String("teacher")), [](const QJsonObject &item, TeacherDataItem &stage) {
            stage.stageId = wholeNumber<qint64>(item.value(QLatin1String("stageId")));
            stage.subjects = readSubjects(item.value(QLatin1String("subjects")));
        });
    m_studentData = readList<StudentStage>(
        data.value(QLatin1String("student")), [](const QJsonObject &item, StudentStage &stage) {
            stage.stageId = wholeNumber<int>(item.value(QLatin1String("stageId")));
            // The nested calls follow the data: each stage reads its grades, and each grade its
            // own subjects. Teacher stages have no grade level and hold subjects directly.
            stage.grades
                = readList<GradeItem>(item.value(QLatin1String("grades")), [](const QJsonObject &g, GradeItem &grade) {
                      grade.gradeId = wholeNumber<int>(g.value(QLatin1String("id")));
                      grade.subjects = readSubjects(g.value(QLatin1String("subjects")));
                  });
        });
    const QJsonObject defaults = data.value(QLatin1String("defaults")).toObject();
    // An id of 0 can mean a missing key, a value that is not a whole number or a real 0; the
    // result does not tell them apart.
    auto read = [&defaults](const char *key) { return wholeNumber<qint32>(defaults.value(QLatin1String(key))); };
    m_defaults.teacherIdentityId = read("teacherIdentityId");
    m_defaults.teacherStageId = read("teacherStageId");
    m_defaults.teacherGradeId = read("teacherGradeId");
    m_defaults.teacherSubjectId = read("teacherSubjectId");
    m_defaults.studentIdentityId = read("studentIdentityId");
    m_defaults.studentStageId = read("studentStageId");
    m_defaults.studentGradeId = read("studentGradeId");
    m_defaults.studentSubjectId = read("studentSubjectId");
    return true;
}
