#pragma once

#include <QtGlobal>

#include <set>
#include <tuple>

// The classrooms joined into one joint class: a master classroom and its
// sub-classrooms, each named by school, course and classroom id.
class JointClass
{
public:
    struct ClassKey {
        quint64 schoolId = 0;
        quint64 courseId = 0;
        quint64 classroomId = 0;

        bool operator<(const ClassKey &other) const
        {
            return std::tie(schoolId, courseId, classroomId)
                < std::tie(other.schoolId, other.courseId, other.classroomId);
        }
    };

    // The sub-classrooms of a master classroom, in order; empty when it has none.
    static std::set<ClassKey> getSlaveClassList(const ClassKey &master);
    static void setSlaveClassList(const ClassKey &master, const std::set<ClassKey> &slaves);
};
