#pragma once

#include "kivwidgets_global.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>

#include <functional>

// One queued avatar request.
struct AvatarWaiter {
    QPointer<QObject> receiver;
    std::function<void(QPixmap)> callback;
    QSize size;
    double dpr = 1.0;
};

// The waiters of one batch that share a size and pixel ratio.
struct AvatarWaiterGroup {
    QSize size;
    double dpr = 1.0;
    QList<AvatarWaiter> waiters;
};

// Round avatars of the AI agents, by URL: from memory, else from the cache folder
// on disk, else downloaded. One transfer or disk read per URL at a time; decoding
// and masking run on the global thread pool. Callbacks run later on the GUI
// thread, at most once, and only while their receiver lives; an empty pixmap
// means nothing could be had. Only pictures that decode are written to disk.
class KIVWIDGETS_EXPORT AgentAvatarManager : public QObject
{
    Q_OBJECT

public:
    static AgentAvatarManager &instance();
    ~AgentAvatarManager() override;

    void fetchAvatar(const QString &url, const QSize &size, double dpr, QPointer<QObject> receiver,
        std::function<void(QPixmap)> callback);

    // Where the picture of url is kept on disk.
    QString cacheFilePath(const QString &url) const;
    // The picture decoded, cut to cover size x dpr device pixels and masked to a circle.
    static QImage makeCircularImage(const QByteArray &bytes, const QSize &size, double dpr);
    static QString memCacheKey(const QString &url, const QSize &size, double dpr);

private:
    explicit AgentAvatarManager(QObject *parent = nullptr);
    QString cacheDirPath() const;
    void startImageProcessing(const QString &url, const QByteArray &bytes, const QString &savePath);
    void deliverLater(
        const QPointer<QObject> &receiver, const std::function<void(QPixmap)> &callback, const QPixmap &pixmap);

    QHash<QString, QPixmap> m_memCache;
    QHash<QString, QList<AvatarWaiter>> m_pending;
};
