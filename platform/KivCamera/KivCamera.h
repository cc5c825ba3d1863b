#pragma once

// Whether desktop duplication may be used for screen capture on this machine.
bool ifCanUseDXGICapture();
