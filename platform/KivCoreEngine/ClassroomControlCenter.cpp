/*
 * Provides the single shared object whose signals link photo requesters and the camera side.
 */
#include "ClassroomControlCenter.h"

ClassroomControlCenter *ClassroomControlCenter::instance()
{
    static ClassroomControlCenter center;
    return &center;
}
