#pragma once

#include "kivwidgets_global.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The local side of saving a page's text into the cloud disk: what a page may
// ask for, and the temporary file the upload reads.
namespace PageFileSaver {

// More than this is not a document a page exports; it is refused, not written.
constexpr int kMaxContentBytes = 32 * 1024 * 1024;

// The suffix the page asks for, as text.
KIVWIDGETS_AUTOTEST_EXPORT QString requestSuffix(const QJsonObject &data);

// The reason a request's "data" is refused, or an empty text.
KIVWIDGETS_AUTOTEST_EXPORT QString requestError(const QJsonObject &data);

// Whether name + "." + suffix is one plain file name (no folder part).
KIVWIDGETS_AUTOTEST_EXPORT bool isPlainFileName(const QString &name, const QString &suffix);

// A name from a page reduced to one plain file name: its last path part, with
// control characters dropped; empty for "." and "..".
KIVWIDGETS_AUTOTEST_EXPORT QString plainFileName(const QString &name);

// The path the user chose, with "." + the expected suffix appended when it
// ends otherwise. An appended name that is taken gets a fresh one: the user
// confirmed only the path they chose.
KIVWIDGETS_AUTOTEST_EXPORT QString withExpectedSuffix(const QString &path, const QString &suffix);

// Writes the bytes to a new private folder inside the system's temporary
// folder and returns the file's path; on failure an empty path and the reply
// text in error.
KIVWIDGETS_AUTOTEST_EXPORT QString writeTempFile(
    const QString &name, const QString &suffix, const QByteArray &content, QString *error);

// Removes the file and its private folder.
KIVWIDGETS_AUTOTEST_EXPORT void removeTempFile(const QString &path);

} // namespace PageFileSaver
