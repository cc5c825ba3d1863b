#pragma once

#include "kivwidgets_global.h"

#include "KivWebView.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace KivPageCapabilities {

// What the view itself keeps for "basicCapacity_getInfo".
struct ViewState {
    int webStatus = 0;
    QJsonObject webData;
    quint64 currentStudentId = 0;
    int sceneOverride = -1;
};

// The info a page gets about the user and the classroom it runs in.
KIVWIDGETS_AUTOTEST_EXPORT QJsonObject pageInfo(const ViewState &state);
// Awards the trophies of the request; the reply's data.
KIVWIDGETS_AUTOTEST_EXPORT QJsonObject sendTrophies(const QJsonObject &data);
KIVWIDGETS_AUTOTEST_EXPORT ScreenshotRequest screenshotRequest(const QJsonObject &data);
// A JSON number as an unsigned id, truncated; 0 for anything else or a negative one.
KIVWIDGETS_AUTOTEST_EXPORT quint64 unsignedId(const QJsonValue &value);
// The wait before a screen grab of the capture type.
KIVWIDGETS_AUTOTEST_EXPORT int grabDelayMs(int type);
// The address without its query, which may hold a signature.
KIVWIDGETS_AUTOTEST_EXPORT QString addressForLog(const QString &url);
// The text with every form of the address in it cut before the query.
KIVWIDGETS_AUTOTEST_EXPORT QString withoutQuery(QString text, const QString &url);

// How long a camera photo may take before its request fails.
constexpr int kCameraPhotoTimeoutMs = 30000;
KIVWIDGETS_AUTOTEST_EXPORT int cameraPhotoTimeoutMs();
KIVWIDGETS_AUTOTEST_EXPORT void setCameraPhotoTimeoutMs(int ms);

} // namespace KivPageCapabilities
