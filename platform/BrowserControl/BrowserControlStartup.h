#pragma once

// Process settings QtWebEngine needs before the QApplication exists: a shared
// OpenGL context, the software scene graph when there is no GPU-backed
// platform, and no Chromium sandbox when running as root (Chromium refuses to
// start otherwise). Call it first thing in main().
void prepareBrowserControlStartup();
