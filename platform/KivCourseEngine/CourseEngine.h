#pragma once

#include <QFuture>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

namespace KivEngine {

// A school as the course engine knows it; brief holds JSON text.
struct SchoolInfo {
    quint64 schoolId = 0;
    qint32 status = 0;
    qint32 type = 0;
    qint32 authentication = 0;
    qint32 attribute = 0;
    QString name;
    QString photoUrl;
    QString notice;
    QString brief;
    qint64 createTime = 0;
};

struct CourseInfo {
    quint64 schoolId = 0;
    quint64 courseId = 0;
    quint64 timeTag = 0;
    quint64 masterUid = 0;
    qint32 status = 0;
    quint16 type = 0;
    qint32 attribute = 0;
    QString courseName;
    QString brief;
    qint64 createTime = 0;
    qint64 expiryTime = 0;
};

// The courseware list of a course; a failed query may still carry a text.
struct CoursewareResult {
    bool ok = false;
    QString text;
};

// Schools, courses and coursewares of the signed-in user. The host (or a
// test) sets the records; queries end on a worker thread after the reply
// delay with the record (null when unknown), or end cancelled.
class CourseEngine
{
public:
    struct CourseQuery {
        quint64 schoolId;
        quint64 courseId;
        bool refresh;
    };

    static CourseEngine *instance();

    QFuture<QSharedPointer<SchoolInfo>> getSchoolInfoAsync(quint64 schoolId, bool refresh);
    QFuture<QSharedPointer<CourseInfo>> getCourseInfoAsync(quint64 schoolId, quint64 courseId, bool refresh);
    QFuture<CoursewareResult> getCoursewareAsync(quint64 schoolId, quint64 courseId);
    // The course record kept from earlier queries, null when there is none.
    QSharedPointer<CourseInfo> getCachedCourseInfo(quint64 courseId) const;

    void setSchoolInfo(const SchoolInfo &info);
    void setCourseInfo(const CourseInfo &info);
    void setCourseware(quint64 courseId, const CoursewareResult &result);
    void setReplyPlan(int delayMs, bool cancelSchool, bool cancelCourse);
    QList<CourseQuery> courseQueries() const;
    void clear();

private:
    QHash<quint64, QSharedPointer<SchoolInfo>> m_schools;
    QHash<quint64, QSharedPointer<CourseInfo>> m_courses;
    QHash<quint64, CoursewareResult> m_coursewares;
    QList<CourseQuery> m_courseQueries;
    int m_delayMs = 0;
    bool m_cancelSchool = false;
    bool m_cancelCourse = false;
};

} // namespace KivEngine
