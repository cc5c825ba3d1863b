/*
 * Writes the ids and joint-class role that the getters return; setMaster leaves the slave fields
 * alone, while setSlaveOf sets flag and master ids together.
 */
#include "CommandClassroomState.h"

void CommandClassroomState::setIds(quint64 schoolId, quint64 courseId, quint64 classroomId)
{
    m_schoolId = schoolId;
    m_courseId = courseId;
    m_classroomId = classroomId;
}

void CommandClassroomState::setMaster(bool master)
{
    m_master = master;
}

void CommandClassroomState::setSlaveOf(quint64 masterCourseId, quint64 masterClassId)
{
    m_slave = true;
    m_masterCourseId = masterCourseId;
    m_masterClassId = masterClassId;
}
