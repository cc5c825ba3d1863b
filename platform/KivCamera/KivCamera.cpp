/*
 * Allows capture only when an X display opens and reports both shared memory and damage support.
 */
#include "KivCamera.h"

#include "XcbDisplay.h"

bool ifCanUseDXGICapture()
{
    XcbDisplay display;
    return display.isOpen() && display.hasShm() && display.hasDamage();
}
