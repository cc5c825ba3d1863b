#include "KivRedirect.h"

#include "KivUtilsWeb.h"

#include <QDebug>
#include <QNetworkReply>

#include <algorithm>
#include <iterator>

namespace KivRedirect {

Step next(const QUrl &request, int status, const QByteArray &location, int followed, int most)
{
    static const int followedStatus[] = { 301, 302, 303, 305, 307 };
    Step step;
    const QUrl where = QUrl::fromEncoded(location);
    if (std::find(std::begin(followedStatus), std::end(followedStatus), status) == std::end(followedStatus)
        || location.isEmpty() || !where.isValid())
        return step;
    step.target = request.resolved(where);
    const QString scheme = step.target.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        step.error = QNetworkReply::ProtocolUnknownError;
    else if (request.scheme().toLower() == QLatin1String("https") && scheme == QLatin1String("http"))
        step.error = QNetworkReply::InsecureRedirectError;
    else if (followed >= most)
        step.error = QNetworkReply::TooManyRedirectsError;
    return step;
}

Step next(const QNetworkReply *reply, int followed, int most)
{
    const Step step = next(reply->url(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        reply->rawHeader("Location"), followed, most);
    if (step.target.isValid())
        qInfo().noquote() << QStringLiteral("Redirection: ") + KivUtils::loggableAddress(step.target);
    return step;
}

} // namespace KivRedirect
