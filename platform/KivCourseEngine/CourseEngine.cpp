/*
 * Answers school, course and courseware queries from in-memory hashes that the setters fill,
 * wrapping each looked-up value in a delayed future. The record and the reply plan are read when a
 * query is made, not when its reply falls due, so set both beforehand. The hashes are used without
 * a lock.
 */
#include "CourseEngine.h"

#include "KivUtils.h"

namespace KivEngine {

CourseEngine *CourseEngine::instance()
{
    static CourseEngine engine;
    return &engine;
}

QFuture<QSharedPointer<SchoolInfo>> CourseEngine::getSchoolInfoAsync(quint64 schoolId, bool)
{
    return KivUtils::finishOnWorkerLater(m_schools.value(schoolId), m_delayMs, m_cancelSchool);
}

QFuture<QSharedPointer<CourseInfo>> CourseEngine::getCourseInfoAsync(quint64 schoolId, quint64 courseId, bool refresh)
{
    // Noted before the lookup, so queries for unknown courses and those that end cancelled are
    // listed too.
    m_courseQueries.append({ schoolId, courseId, refresh });
    return KivUtils::finishOnWorkerLater(m_courses.value(courseId), m_delayMs, m_cancelCourse);
}

QFuture<CoursewareResult> CourseEngine::getCoursewareAsync(quint64, quint64 courseId)
{
    // The plan's delay applies here but its cancel flags do not. An unknown course yields a
    // default result, with ok false.
    return KivUtils::finishOnWorkerLater(m_coursewares.value(courseId), m_delayMs, false);
}

QSharedPointer<CourseInfo> CourseEngine::getCachedCourseInfo(quint64 courseId) const
{
    return m_courses.value(courseId);
}

void CourseEngine::setSchoolInfo(const SchoolInfo &info)
{
    // A new object replaces the entry, so pointers handed out earlier keep the old record.
    m_schools.insert(info.schoolId, QSharedPointer<SchoolInfo>::create(info));
}

void CourseEngine::setCourseInfo(const CourseInfo &info)
{
    m_courses.insert(info.courseId, QSharedPointer<CourseInfo>::create(info));
}

void CourseEngine::setCourseware(quint64 courseId, const CoursewareResult &result)
{
    m_coursewares.insert(courseId, result);
}

void CourseEngine::setReplyPlan(int delayMs, bool cancelSchool, bool cancelCourse)
{
    m_delayMs = delayMs;
    m_cancelSchool = cancelSchool;
    m_cancelCourse = cancelCourse;
}

QList<CourseEngine::CourseQuery> CourseEngine::courseQueries() const
{
    return m_courseQueries;
}

void CourseEngine::clear()
{
    m_schools.clear();
    m_courses.clear();
    m_coursewares.clear();
    m_courseQueries.clear();
    setReplyPlan(0, false, false);
}

} // namespace KivEngine
