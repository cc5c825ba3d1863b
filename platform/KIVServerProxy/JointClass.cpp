#include "JointClass.h"

#include <map>

namespace {
std::map<JointClass::ClassKey, std::set<JointClass::ClassKey>> &slaveLists()
{
    static std::map<JointClass::ClassKey, std::set<JointClass::ClassKey>> lists;
    return lists;
}
} // namespace

std::set<JointClass::ClassKey> JointClass::getSlaveClassList(const ClassKey &master)
{
    const auto it = slaveLists().find(master);
    return it == slaveLists().end() ? std::set<ClassKey>() : it->second;
}

void JointClass::setSlaveClassList(const ClassKey &master, const std::set<ClassKey> &slaves)
{
    slaveLists()[master] = slaves;
}
