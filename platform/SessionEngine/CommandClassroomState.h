#pragma once

#include <QtGlobal>

// The state of the classroom the user is in: its ids and, in a joint class,
// whether it is the master classroom or one of its sub-classrooms.
class CommandClassroomState
{
public:
    quint64 getSchoolId() const { return m_schoolId; }
    quint64 getCourseId() const { return m_courseId; }
    quint64 getClassroomId() const { return m_classroomId; }
    quint64 getMasterCourseId() const { return m_masterCourseId; }
    quint64 getMasterClassId() const { return m_masterClassId; }
    bool isMasterClassroom() const { return m_master; }
    bool isSlaveClassroom() const { return m_slave; }

    void setIds(quint64 schoolId, quint64 courseId, quint64 classroomId);
    // A master classroom of a joint class, or a sub-classroom of the given master.
    void setMaster(bool master);
    void setSlaveOf(quint64 masterCourseId, quint64 masterClassId);

private:
    quint64 m_schoolId = 0;
    quint64 m_courseId = 0;
    quint64 m_classroomId = 0;
    quint64 m_masterCourseId = 0;
    quint64 m_masterClassId = 0;
    bool m_master = false;
    bool m_slave = false;
};
