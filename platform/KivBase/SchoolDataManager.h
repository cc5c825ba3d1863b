#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtGlobal>

// The school data of the first-run guidance: the identities a user can pick
// and, per identity, the school stages with their grades or subjects.
//
// Every record carries a default name and fourteen names by language, read
// from an object "names" whose keys are "zh-CN", "en", "zh-TW", "th", "ko",
// "ar", "es", "fr", "hu", "id", "ja", "pt", "ru" and "vi" (a missing key
// gives an empty name). The JSON layout, with every key optional:
//
//   {
//     "identityList": [
//       { "id": 1, "name": "Teacher", "icon": "/guidance/teacher.png",
//         "names": { "zh-CN": "...", "en": "...", ... },
//         "description": "...", "sort": 1 }, ...
//     ],
//     "gradeLevelInfo": {
//       "teacher": [ { "stageId": 3, "name": "...", "names": {...},
//                      "subjects": [ { "id": 12, "name": "...", "sort": 1, "names": {...} } ] } ],
//       "student": [ { "stageId": 2, "name": "...", "names": {...},
//                      "grades": [ { "id": 7, "name": "...", "names": {...}, "subjects": [...] } ] } ],
//       "defaults": { "teacherIdentityId": 1, "teacherStageId": 3, "teacherGradeId": 0,
//                     "teacherSubjectId": 12, "studentIdentityId": 2, "studentStageId": 2,
//                     "studentGradeId": 7, "studentSubjectId": 0 }
//     }
//   }
//
// Ids are whole numbers; one that is not, or does not fit its field, reads as 0.
// At most kMaxRecords entries of any list are read.

#define KIV_SCHOOL_LANGUAGE_NAMES                                                                                      \
    QString zhCNName;                                                                                                  \
    QString enName;                                                                                                    \
    QString zhTWName;                                                                                                  \
    QString thName;                                                                                                    \
    QString koName;                                                                                                    \
    QString arName;                                                                                                    \
    QString esName;                                                                                                    \
    QString frName;                                                                                                    \
    QString huName;                                                                                                    \
    QString idName;                                                                                                    \
    QString jaName;                                                                                                    \
    QString ptName;                                                                                                    \
    QString ruName;                                                                                                    \
    QString viName;

struct IdentityInfo {
    int identityId = 0;
    QString name;
    QString iconPath;
    KIV_SCHOOL_LANGUAGE_NAMES
    QString description;
    int sort = 0;
};

struct SubjectItem {
    int subjectId = 0;
    QString name;
    int sort = 0;
    KIV_SCHOOL_LANGUAGE_NAMES
};

struct GradeItem {
    QString name;
    int gradeId = 0;
    KIV_SCHOOL_LANGUAGE_NAMES
    QList<SubjectItem> subjects;
};

struct TeacherDataItem {
    QString name;
    qint64 stageId = 0;
    KIV_SCHOOL_LANGUAGE_NAMES
    QList<SubjectItem> subjects;
};

struct StudentStage {
    QString name;
    int stageId = 0;
    KIV_SCHOOL_LANGUAGE_NAMES
    QList<GradeItem> grades;
};

struct IdentityDefault {
    qint32 teacherIdentityId = 0;
    qint32 teacherStageId = 0;
    qint32 teacherGradeId = 0;
    qint32 teacherSubjectId = 0;
    qint32 studentIdentityId = 0;
    qint32 studentStageId = 0;
    qint32 studentGradeId = 0;
    qint32 studentSubjectId = 0;
};

#undef KIV_SCHOOL_LANGUAGE_NAMES

class SchoolDataManager
{
public:
    static constexpr int kMaxRecords = 1000;

    static SchoolDataManager *instance();

    // True when the object holds an identity list; the list is then replaced.
    bool parseIdentityList(const QJsonObject &object);
    QList<IdentityInfo> getIdentityList() const { return m_identities; }

    // True when the object holds grade data; the three parts are then replaced.
    bool parseGradeLevelInfo(const QJsonObject &object);
    QList<TeacherDataItem> getTeacherData() const { return m_teacherData; }
    QList<StudentStage> getStudentData() const { return m_studentData; }
    IdentityDefault getIdentityDefault() const { return m_defaults; }

private:
    SchoolDataManager() = default;

    QList<IdentityInfo> m_identities;
    QList<TeacherDataItem> m_teacherData;
    QList<StudentStage> m_studentData;
    IdentityDefault m_defaults;
};
