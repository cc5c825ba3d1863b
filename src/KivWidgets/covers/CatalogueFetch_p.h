#pragma once

#include "KivReplyLimits.h"
#include "TaskPool"
#include "kivwidgets_global.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <future>
#include <vector>

// Blocking downloads of the catalogue managers, run on their worker threads:
// each request has its own access manager and local event loop.
namespace KivCatalogueFetch {

// How long one request may take before it counts as failed.
constexpr int kDefaultTimeoutMs = 300000;
// Tests lower the bound; 0 or less restores the default.
KIVWIDGETS_AUTOTEST_EXPORT void setTimeoutMs(int ms);
KIVWIDGETS_AUTOTEST_EXPORT int timeoutMs();

struct Result {
    // QNetworkReply::NetworkError; NoError (0) on success.
    int error = 0;
    QByteArray body;
};

// GET within the time-out and the kind's size bound (KivReplyLimits),
// following one redirect by the rule of KivRedirect. A redirect answer not
// followed, another scheme, a second redirect or a bound passed is a failure.
KIVWIDGETS_AUTOTEST_EXPORT Result get(const QUrl &url, KivReplyLimits::Kind kind);

// A catalogue address on the static server: the base, "/" unless the path
// has one, then the path. The base's host is kept whatever the path holds.
KIVWIDGETS_AUTOTEST_EXPORT QUrl staticUrl(const QString &base, const QString &path);

// The picture downloads of one pass: at most five at once; wait() returns
// once every committed download has ended.
class FetchBatch
{
public:
    static constexpr int kWorkers = 5;

    template <class F, class... Args> void commit(F &&f, Args &&...args)
    {
        m_futures.push_back(m_pool.commit(std::forward<F>(f), std::forward<Args>(args)...));
    }
    void wait()
    {
        for (auto &future : m_futures)
            future.wait();
    }

private:
    TP::TaskPool m_pool { kWorkers };
    std::vector<std::future<int>> m_futures;
};

} // namespace KivCatalogueFetch
