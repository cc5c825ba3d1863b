#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// The fields of a url-encoded request body.
class RequestParams
{
public:
    RequestParams() = default;
    explicit RequestParams(const QMap<QString, QVariant> &values);

    QMap<QString, QVariant> values() const { return m_values; }
    // "key=value&..." in key order, keys and values percent-encoded as UTF-8
    // (so a "+" or "&" inside a value survives).
    QByteArray toUrlEncoded() const;

private:
    QMap<QString, QVariant> m_values;
};
