#pragma once

#include "kivwidgets_global.h"

#include <QString>
#include <QVariantMap>

// Where a failed page resource was shown, for the "CloudResourceReload" event.
struct CloudResourceSource {
    bool fromClassroom = false;
    quint64 userFileId = 0;
    QString fileType;
    int retryCount = 0;
};

// The event's values for a resource of the page at loadUrl that failed with
// the status (-1 when the browser gave none).
KIVWIDGETS_AUTOTEST_EXPORT QVariantMap cloudResourceReloadValues(const CloudResourceSource &source,
    const QString &loadUrl, const QString &resourceUrl, int status, const QString &statusText);

// Sends the event unless the status is 200 or 404.
void trackCloudResourceReload(const CloudResourceSource &source, const QString &loadUrl, const QString &resourceUrl,
    int status, const QString &statusText);
