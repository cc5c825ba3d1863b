#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class QNetworkReply;

// The outcome of one exchange with a service: the transport's error and the
// service's JSON answer {"error_info": {"errno", "error"}, "data"}.
class KivNetworkResult
{
public:
    KivNetworkResult() = default;
    KivNetworkResult(int qtNetworkError, const QString &networkErrorText, const QByteArray &body);
    // Reads a finished reply; the reply stays the caller's.
    static KivNetworkResult fromReply(QNetworkReply *reply);

    // 0 when the exchange itself succeeded (QNetworkReply::NetworkError).
    int qtNetworkError() const { return m_qtNetworkError; }
    // The service's error number, 1 for success; 0 when the answer has none.
    int getErrorNo() const;
    // The service's error text, else the transport's.
    QString getErrorInfoError() const;
    QJsonObject getJsonObject() const { return m_json; }
    QJsonObject getDataJsonObject() const;
    QByteArray getBytesData() const { return m_body; }

private:
    int m_qtNetworkError = 0;
    QString m_networkErrorText;
    QByteArray m_body;
    QJsonObject m_json;
};
