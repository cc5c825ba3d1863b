#pragma once

#include <QString>

// Where the upload manager stores a prepared file: the storage path prefix
// and the storage's token kind; the other places are passed on untouched.
struct CosUploadPathPrefixPod {
    CosUploadPathPrefixPod() = default;
    CosUploadPathPrefixPod(const QString &pathPrefix, int tokenFlag, bool publicRead, const QString &bucket,
        const QString &region, const QString &endpoint)
        : pathPrefix(pathPrefix), tokenFlag(tokenFlag), publicRead(publicRead), bucket(bucket), region(region),
          endpoint(endpoint)
    { }

    QString pathPrefix;
    int tokenFlag = 0;
    bool publicRead = false;
    QString bucket;
    QString region;
    QString endpoint;
};
