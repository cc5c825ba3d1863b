#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Helpers the parts of GlobalWebBridge share.
namespace GlobalWebBridgePrivate {

inline const QString kType = QStringLiteral("type");
inline const QString kCbId = QStringLiteral("cbId");
inline const QString kMsgId = QStringLiteral("msgId");
inline const QString kData = QStringLiteral("data");

inline QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A request value through its variant form, as text.
inline QString requestText(const QJsonObject &request, const QString &key)
{
    return request.value(key).toVariant().toString();
}

// A request id: 0 when the text is not a number.
inline quint64 requestId(const QJsonObject &request, const QString &key)
{
    return requestText(request, key).toULongLong();
}

} // namespace GlobalWebBridgePrivate

using namespace GlobalWebBridgePrivate;
