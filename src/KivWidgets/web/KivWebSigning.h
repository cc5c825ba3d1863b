#pragma once

#include "kivwidgets_global.h"

#include <QJsonObject>
#include <QString>

// Signatures over a page's own request parameters, as the service's servers
// check them.
namespace KivWebSigning {

// The setting that holds the signing constant the servers share.
KIVWIDGETS_AUTOTEST_EXPORT extern const QString kConstantSettingKey;
KIVWIDGETS_AUTOTEST_EXPORT QString signingConstant();

// The pairs "key=value" of the parameters sorted by key, with "timeStamp" set
// to the time and "key" left out, entries without text skipped, then the
// pair "key=" + constant; joined with "&".
KIVWIDGETS_AUTOTEST_EXPORT QString signedText(const QJsonObject &parameters, qint64 time, const QString &constant);
// MD5 of that text in lower-case hexadecimal.
KIVWIDGETS_AUTOTEST_EXPORT QString signature(const QJsonObject &parameters, qint64 time, const QString &constant);

} // namespace KivWebSigning
