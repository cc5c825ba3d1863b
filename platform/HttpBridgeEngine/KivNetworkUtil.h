#pragma once

#include <QString>

// Request helpers of the HTTP library.
class KivNetworkUtil
{
public:
    // The custom headers of a page's own request, as compact JSON text: the
    // body signed at the time, with the time and the user's id.
    static QString generateHeaders(const QString &json, const QString &time, const QString &userId);
};
