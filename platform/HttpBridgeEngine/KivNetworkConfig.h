#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <functional>

// The HTTP library's request credentials: the access token of a server, and
// the signature and custom headers that go with a signed request.
class KivNetworkConfig
{
public:
    // Gives the token for the server; a future that ends cancelled has none.
    using TokenSource = std::function<QFuture<QString>(const QString &server, bool forceRefresh)>;

    static QFuture<QString> requestToken(const QString &server, bool forceRefresh);
    // The source requestToken asks from now on; an empty one restores the
    // built-in source, which answers at once with the token last given to
    // setToken and has none before that.
    static void setTokenSource(TokenSource source);
    static void setToken(const QString &token);

    // Signature of a request body at a time (seconds since the epoch), keyed
    // with the current token: 64 lower-case hexadecimal digits.
    static QString generateJsonSign(const QString &json, qint64 time);
    // A school's key at a time, made the same way.
    static QString getSignKey(quint64 schoolId, qint64 time);
    // The safe key a page gets with the user's data: made the same way over
    // the user id and the time.
    static QString getSafeKey(qulonglong userId, qint64 time);
    // Signature of a form's fields, made the same way over "key=value" pairs
    // in key order joined by "&", keys and values percent-encoded.
    static QString getSignKey(const QMap<QString, QString> &fields);
    // The custom headers of a signed request: "X-Kiv-Sign" and
    // "X-Kiv-Timestamp" always, "X-Kiv-Token" with withToken, "X-Kiv-Client"
    // with withClient, "X-Kiv-User" (the signed-in user's id) with withUser.
    static QJsonObject getCustomHeader(
        const QString &sign, qint64 time, bool withToken, bool withClient, bool withUser);
};
