#pragma once

#include "KivNetworkResult.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// The QR-code login requests of the HTTP library. A code is asked for with
// GET kLoginQRCodePath; the answer's data holds "url", an address whose query
// carries "loginQRCodeUUID". Its state is asked for with GET
// kQRCodeStatusPath?uuid=...; the data holds "state" (0 waiting, 1 scanned,
// 2 confirmed, 3 expired) and, once confirmed, "code" (the service's status of
// the login), "userId", "token", "accountType", "nickname", "account" and
// "loginMode".
class KivNetworkRequestUtil
{
public:
    using ResultCallback = std::function<void(std::shared_ptr<KivNetworkResult>)>;
    using QRCodeCallback = std::function<void(int networkError, int errorNo, QString message, QUrl url)>;
    using ErrorTextFunc = std::function<QString(int networkError, int errorNo)>;
    using ErrorCallback = std::function<void(QString message)>;
    using ConfirmedCallback = std::function<void(
        quint64 userId, QString token, int accountType, int code, QString nickname, QString account, int loginMode)>;
    using RenewCallback = std::function<void()>;
    using PendingCallback = std::function<void(int state)>;

    static const QString kLoginQRCodePath;
    static const QString kQRCodeStatusPath;

    // The callbacks run on the calling thread, and never once the guard is gone.
    static void requestGetLoginQRCode(QPointer<QObject> guard, ResultCallback callback);
    static void parseRequestGetLoginQRCode(std::shared_ptr<KivNetworkResult> result, QRCodeCallback callback);
    static void requestQRCodeStatus(QPointer<QObject> guard, const QString &uuid, ResultCallback callback);
    // A failed exchange goes to onError with the text errorText gives for it;
    // a confirmed code to onConfirmed, an expired one to onRenew, any other
    // state to onPending. Callbacks left empty are skipped.
    static void parseQRCodeStatus(std::shared_ptr<KivNetworkResult> result, ErrorTextFunc errorText,
        ErrorCallback onError, ConfirmedCallback onConfirmed, RenewCallback onRenew, PendingCallback onPending);
};
