#pragma once

#include "KivNetworkResult.h"
#include "KivNetworkTask.h"

#include <QString>

// The result of a PUT to a storage address: such an address answers no
// service envelope, so success is a 2xx answer without a transport error.
class KivNetworkPutResult : public KivNetworkResult
{
public:
    KivNetworkPutResult(const KivNetworkResult &result, int httpStatus);

    bool isSuccess() const override;
    int httpStatus() const { return m_httpStatus; }

private:
    int m_httpStatus = 0;
};

// An HTTP PUT of a body as it is, without the service's headers (a presigned
// address carries its own signature).
class KivNetworkPutTask : public KivNetworkTask
{
    Q_OBJECT

public:
    KivNetworkPutTask(const QNetworkRequest &request, const QByteArray &body);

    KivNetworkPutTask *setContentType(const QString &contentType);
    KivNetworkResultPtr resultOf(QNetworkReply *reply) const override;
};

using KivNetworkPutTaskPtr = std::shared_ptr<KivNetworkPutTask>;
