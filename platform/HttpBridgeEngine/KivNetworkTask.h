#pragma once

#include "KivNetworkResult.h"

#include <QByteArray>
#include <QNetworkRequest>

#include <functional>
#include <memory>

class QObject;

// One prepared request; run sends it.
class KivNetworkTask
{
public:
    using Callback = std::function<void(const KivNetworkResult &)>;

    KivNetworkTask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body);

    // Sends the request. The callback runs on the calling thread once the
    // answer is in, and only while the guard lives; without a guard always.
    void run(const QObject *guard, Callback callback) const;

    QNetworkRequest request() const { return m_request; }
    QByteArray body() const { return m_body; }

private:
    QNetworkRequest m_request;
    QByteArray m_verb;
    QByteArray m_body;
};

using KivNetworkTaskPtr = std::shared_ptr<KivNetworkTask>;
