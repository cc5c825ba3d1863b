#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <memory>

class QNetworkReply;

// The outcome of one exchange with a service: the transport's error and the
// service's JSON answer {"error_info": {"errno", "error"}, "data"}.
class KivNetworkResult
{
public:
    KivNetworkResult() = default;
    KivNetworkResult(int qtNetworkError, const QString &networkErrorText, const QByteArray &body);
    KivNetworkResult(const KivNetworkResult &) = default;
    KivNetworkResult &operator=(const KivNetworkResult &) = default;
    virtual ~KivNetworkResult() = default;

    // Reads a finished reply; the reply stays the caller's. A body cut short,
    // a reset and a redirect that was not followed are transport failures and
    // carry no body, and so does an answer past its bounds.
    static KivNetworkResult fromReply(QNetworkReply *reply);
    // Why a finished reply is no answer (QNetworkReply::NetworkError), with
    // its text: a bound it passed (KivReplyLimits), a transport or HTTP
    // error, a redirect that was not followed; 0 for an answer.
    static int failureOf(const QNetworkReply *reply, QString *text = nullptr);

    // Transport and service both succeeded (errno 1).
    virtual bool isSuccess() const;
    // The exchange itself completed without a transport or HTTP error.
    bool networkSuccess() const { return m_qtNetworkError == 0; }
    // 0 when the exchange itself succeeded (QNetworkReply::NetworkError).
    int qtNetworkError() const { return m_qtNetworkError; }
    // The service's error number, 1 for success; 0 when the answer has none
    // or it is not a whole number.
    int getErrorNo() const;
    // The transport's error text; empty after success.
    QString networkErrorText() const { return m_networkErrorText; }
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

using KivNetworkResultPtr = std::shared_ptr<KivNetworkResult>;
Q_DECLARE_METATYPE(KivNetworkResultPtr)
