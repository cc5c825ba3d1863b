#pragma once

#include <QByteArray>
#include <QUrl>

class QNetworkReply;

// The redirect rule of the downloads that follow redirects themselves (Qt
// fills no redirect target for some answers, such as 305): the answers and
// failures of Qt's safe policy, which the other requests use.
namespace KivRedirect {

// How many redirects one request follows at most.
constexpr int kMaxRedirects = 10;

struct Step {
    // Where a redirect answer points, resolved against the request; invalid
    // when the answer is no redirect to follow (a 3xx answer without a usable
    // Location, or 308, is then a failed answer).
    QUrl target;
    // Why the target is not followed (QNetworkReply::NetworkError): another
    // scheme, https to http, more than `most` redirects; 0 to follow it.
    int error = 0;
};

// The step after an answer of the status and Location header to the request,
// after `followed` redirects: 301, 302, 303, 305 and 307 are followed.
Step next(const QUrl &request, int status, const QByteArray &location, int followed, int most);
// The same for a finished reply, reading the Location header; a target is
// logged as "Redirection: " with its scheme, host and path.
Step next(const QNetworkReply *reply, int followed, int most);

} // namespace KivRedirect
