#include "KivNetworkRequestUtil.h"

#include "KivNetworkUtil.h"

#include <QJsonObject>
#include <QVariant>

const QString KivNetworkRequestUtil::kLoginQRCodePath = QStringLiteral("/usercenter/v2/app/qrcode/create");
const QString KivNetworkRequestUtil::kQRCodeStatusPath = QStringLiteral("/usercenter/v2/app/qrcode/status");

namespace {

constexpr int kStateConfirmed = 2;
constexpr int kStateExpired = 3;

} // namespace

void KivNetworkRequestUtil::requestGetLoginQRCode(QPointer<QObject> guard, ResultCallback callback)
{
    KivNetworkUtil::instance()->get(kLoginQRCodePath, RequestParams())->run(guard, std::move(callback));
}

void KivNetworkRequestUtil::parseRequestGetLoginQRCode(
    std::shared_ptr<KivNetworkResult> result, QRCodeCallback callback)
{
    if (!callback)
        return;
    if (!result) {
        callback(-1, 0, QString(), QUrl());
        return;
    }
    const QUrl url(result->getDataJsonObject().value(QStringLiteral("url")).toString());
    callback(result->qtNetworkError(), result->getErrorNo(),
        result->networkSuccess() ? result->getErrorInfoError() : result->networkErrorText(), url);
}

void KivNetworkRequestUtil::requestQRCodeStatus(QPointer<QObject> guard, const QString &uuid, ResultCallback callback)
{
    KivNetworkUtil::instance()
        ->get(kQRCodeStatusPath, RequestParams({ { QStringLiteral("uuid"), uuid } }))
        ->run(guard, std::move(callback));
}

void KivNetworkRequestUtil::parseQRCodeStatus(std::shared_ptr<KivNetworkResult> result, ErrorTextFunc errorText,
    ErrorCallback onError, ConfirmedCallback onConfirmed, RenewCallback onRenew, PendingCallback onPending)
{
    if (!result || !result->networkSuccess() || result->getErrorNo() != 1) {
        if (onError)
            onError(errorText ? errorText(result ? result->qtNetworkError() : -1, result ? result->getErrorNo() : 0)
                              : QString());
        return;
    }
    const QJsonObject data = result->getDataJsonObject();
    const int state = data.value(QStringLiteral("state")).toInt();
    if (state == kStateConfirmed) {
        if (onConfirmed)
            onConfirmed(data.value(QStringLiteral("userId")).toVariant().toULongLong(),
                data.value(QStringLiteral("token")).toString(), data.value(QStringLiteral("accountType")).toInt(),
                data.value(QStringLiteral("code")).toInt(), data.value(QStringLiteral("nickname")).toString(),
                data.value(QStringLiteral("account")).toString(), data.value(QStringLiteral("loginMode")).toInt());
    } else if (state == kStateExpired) {
        if (onRenew)
            onRenew();
    } else if (onPending) {
        onPending(state);
    }
}
