#include "RequestParams.h"

#include <QUrl>

RequestParams::RequestParams(const QMap<QString, QVariant> &values) : m_values(values) { }

QByteArray RequestParams::toUrlEncoded() const
{
    QByteArray body;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value().toString());
    }
    return body;
}
