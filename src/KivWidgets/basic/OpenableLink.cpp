#include "OpenableLink_p.h"

#include <QUrl>

bool isOpenableLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid()
        && (((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
            || scheme == QLatin1String("mailto"));
}
