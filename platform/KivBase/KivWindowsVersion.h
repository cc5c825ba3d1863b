#pragma once

// The version of the desktop system the client runs on.
namespace KivWindowsVersion {

// Whether the system offers what Windows 8.1 and later do; every Linux
// desktop counts as that.
bool isWin81OrGreater();

} // namespace KivWindowsVersion
