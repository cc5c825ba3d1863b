#pragma once

#include "KivNetworkPutTask.h"
#include "KivNetworkTask.h"
#include "RequestParams.h"

#include <QJsonObject>
#include <QString>

// Request helpers of the HTTP library.
class KivNetworkUtil
{
public:
    // The custom headers of a page's own request, as compact JSON text: the
    // body signed at the time, with the time and the user's id.
    static QString generateHeaders(const QString &json, const QString &time, const QString &userId);

    static KivNetworkUtil *instance();
    // The service path on a server: the core engine's API server when server
    // is empty, joined with exactly one "/".
    static QString buildApiUrl(const QString &path, const QString &server);
    // Tasks of a GET (the parameters as its query), a POST with the
    // parameters as a JSON object and a url-encoded POST; nothing is sent
    // before run. The url is a full address, or an API path beginning with
    // "/" that is resolved as buildApiUrl does.
    KivNetworkTaskPtr get(const QString &url, const RequestParams &params) const;
    KivNetworkTaskPtr post(const QString &url, const RequestParams &params) const;
    KivNetworkTaskPtr postUrlEncoded(const QString &url, const RequestParams &params) const;
    // A PUT of the data as it is to a full address, such as a presigned
    // storage address; no header of the service is added.
    KivNetworkPutTaskPtr getPutTask(const QString &url, const QByteArray &data) const;
};
