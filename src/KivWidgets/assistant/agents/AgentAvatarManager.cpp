/*
 * Turns avatar requests into round pixmaps and shares the work between requests for the same URL.
 * fetchAvatar answers from m_memCache when it can; otherwise it queues the request in m_pending,
 * and the first one queued for a URL starts a disk read or a download. Both sources feed
 * startImageProcessing, which takes the queue, sorts it into groups by size and ratio, and decodes
 * once per group on a pool thread. Back on the manager's thread the result goes into m_memCache
 * and then to the callbacks. The two hashes have no lock, so fetchAvatar must be called on the
 * manager's own thread.
 */
#include "AgentAvatarManager.h"

#include "FileDownloader.h"
#include "KivBaseUtils.h"
#include "KivPixmapHelper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include <atomic>
#include <memory>

namespace {

// Logical to device pixels, rounded to the nearest: 24 x 24 at ratio 1.5 gives 36 x 36, and 25 at
// 1.25 is 31.25, so 31.
QSize deviceSize(const QSize &size, double dpr)
{
    return QSize(qRound(size.width() * dpr), qRound(size.height() * dpr));
}

// The file name takes the URL's suffix only when it is a short plain word: a
// decoded NUL, a separator or a stream name must not reach the file system.
QString suffixOf(const QString &url)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    // The path leaves out query and fragment, so "/a/face.png" followed by a query still yields
    // "png". A name without a dot has an empty suffix, fails the pattern and becomes "jpg".
    const QString path = QUrl(url).path(QUrl::FullyDecoded);
    const QString suffix = QFileInfo(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)).suffix();
    return plain.match(suffix).hasMatch() ? suffix : QStringLiteral("jpg");
}

void writeWhole(const QString &folder, const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    // QSaveFile writes to a temporary file and renames it on commit. A short write skips the
    // commit and the temporary file is dropped, so a reader finds the old state or the whole
    // picture, never half of one.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

} // namespace

AgentAvatarManager::AgentAvatarManager(QObject *parent) : QObject(parent) { }

AgentAvatarManager::~AgentAvatarManager() = default;

AgentAvatarManager &AgentAvatarManager::instance()
{
    // Built on first use, in the thread of that first caller. Its slots create QPixmaps, so that
    // must be the GUI thread.
    static AgentAvatarManager manager;
    return manager;
}

QString AgentAvatarManager::memCacheKey(const QString &url, const QSize &size, double dpr)
{
    const QSize device = deviceSize(size, dpr);
    return QStringLiteral("%1@%2x%3").arg(url).arg(device.width()).arg(device.height());
}

QString AgentAvatarManager::cacheDirPath() const
{
    return KivBaseUtils::getServer2path() + QStringLiteral("/agenticon");
}

QString AgentAvatarManager::cacheFilePath(const QString &url) const
{
    // The hash gives a name of fixed length without characters a file system would refuse,
    // whatever the URL holds.
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex();
    return cacheDirPath() + QLatin1Char('/') + QString::fromLatin1(digest) + QLatin1Char('.') + suffixOf(url);
}

void AgentAvatarManager::deliverLater(
    const QPointer<QObject> &receiver, const std::function<void(QPixmap)> &callback, const QPixmap &pixmap)
{
    // The zero timer makes the callback run from the event loop, after fetchAvatar has returned,
    // so a caller can finish its own setup first. The receiver is tested when the timer fires, not
    // now, because it may be destroyed in between.
    QTimer::singleShot(0, this, [receiver, callback, pixmap] {
        if (receiver && callback)
            callback(pixmap);
    });
}

void AgentAvatarManager::fetchAvatar(const QString &url, const QSize &size, double dpr, QPointer<QObject> receiver,
    std::function<void(QPixmap)> callback)
{
    if (url.isEmpty()) {
        deliverLater(receiver, callback, QPixmap());
        return;
    }
    const auto cached = m_memCache.constFind(memCacheKey(url, size, dpr));
    if (cached != m_memCache.constEnd()) {
        deliverLater(receiver, callback, cached.value());
        return;
    }
    // Must be read before the next line, since operator[] creates the entry. A request that finds
    // one already there just waits for the work in progress.
    const bool alreadyPending = m_pending.contains(url);
    m_pending[url].append(AvatarWaiter { receiver, std::move(callback), size, dpr });
    if (alreadyPending)
        return;

    QFile file(cacheFilePath(url));
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        // The empty save path tells startImageProcessing that the picture is already on disk and
        // need not be written again.
        startImageProcessing(url, bytes, QString());
        return;
    }
    auto *downloader = new FileDownloader(QUrl(url), this);
    connect(downloader, &FileDownloader::finished, this, [this, downloader, url] {
        const QByteArray bytes = downloader->downloadedData();
        // Deleted later because this slot runs inside a signal of the downloader itself.
        downloader->deleteLater();
        startImageProcessing(url, bytes, cacheFilePath(url));
    });
    connect(downloader, &FileDownloader::error, this, [this, downloader, url] {
        downloader->deleteLater();
        // The queue is taken before the callbacks run, so one that asks for the same URL again
        // starts a new download instead of joining a dead queue. Nothing is put into m_memCache,
        // so a failed transfer can be tried again.
        const QList<AvatarWaiter> waiters = m_pending.take(url);
        for (const AvatarWaiter &waiter : waiters) {
            if (waiter.receiver && waiter.callback)
                waiter.callback(QPixmap());
        }
    });
    downloader->startDownload();
}

void AgentAvatarManager::startImageProcessing(const QString &url, const QByteArray &bytes, const QString &savePath)
{
    // Taking the entry closes the batch: a request that comes in while decoding runs opens a new
    // one.
    const QList<AvatarWaiter> waiters = m_pending.take(url);
    QList<AvatarWaiterGroup> groups;
    for (const AvatarWaiter &waiter : waiters) {
        // Waiters for 24 x 24 at ratios 1, 2 and 1 make two groups, so the bytes are decoded
        // twice, not three times.
        auto group = std::find_if(groups.begin(), groups.end(), [&waiter](const AvatarWaiterGroup &g) {
            return g.size == waiter.size && qFuzzyCompare(g.dpr, waiter.dpr);
        });
        if (group == groups.end())
            groups.append(AvatarWaiterGroup { waiter.size, waiter.dpr, { waiter } });
        else
            group->waiters.append(waiter);
    }
    // Downloaded bytes reach the disk once, and only after a group decoded them.
    auto written = std::make_shared<std::atomic_bool>(savePath.isEmpty());
    // Worked out here and captured by value, so that the pool thread that writes the file never
    // touches the manager.
    const QString folder = cacheDirPath();
    for (const AvatarWaiterGroup &group : qAsConst(groups)) {
        auto *watcher = new QFutureWatcher<QImage>(this);
        connect(watcher, &QFutureWatcher<QImage>::finished, this,
            [this, watcher, group, url, bytes, savePath, folder, written] {
                watcher->deleteLater();
                // A null image means the bytes did not decode; the waiters then get an empty
                // pixmap and no file is written.
                const QImage image = watcher->result();
                QPixmap pixmap;
                if (!image.isNull()) {
                    pixmap = QPixmap::fromImage(image);
                    pixmap.setDevicePixelRatio(group.dpr);
                    // exchange returns the old value, so with two groups the first to finish sees
                    // false and writes, and the second sees true and skips. It starts as true for
                    // pictures read from disk.
                    if (!written->exchange(true))
                        QThreadPool::globalInstance()->start(
                            [folder, savePath, bytes] { writeWhole(folder, savePath, bytes); });
                }
                // Stored before the callbacks run, so a callback that asks for the same avatar
                // again finds it in memory.
                m_memCache.insert(memCacheKey(url, group.size, group.dpr), pixmap);
                for (const AvatarWaiter &waiter : group.waiters) {
                    if (waiter.receiver && waiter.callback)
                        waiter.callback(pixmap);
                }
            });
        // Set after the connect above, so that the finished signal of a very quick job cannot be
        // missed.
        watcher->setFuture(QtConcurrent::run(&AgentAvatarManager::makeCircularImage, bytes, group.size, group.dpr));
    }
}

// Runs on a pool thread, so it uses only its arguments and QImage; a QPixmap belongs to the GUI
// thread.
QImage AgentAvatarManager::makeCircularImage(const QByteArray &bytes, const QSize &size, double dpr)
{
    QImage image = KivPixmapHelper::imageFromData(bytes, KivPixmapHelper::getMaxDownloadPixSize());
    if (image.isNull())
        return QImage();
    const QSize device = deviceSize(size, dpr);
    const int w = device.width();
    const int h = device.height();
    // Scales until both sides are covered, then cuts the middle out: 200 x 100 for a 48 x 48
    // target becomes 96 x 48, and the copy starts at x = 24, y = 0.
    image = image.scaled(w, h, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (image.width() != w || image.height() != h)
        image = image.copy((image.width() - w) / 2, (image.height() - h) / 2, w, h);
    QImage circle(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the corners outside the circle are not painted later
    // and must be cleared here.
    circle.fill(Qt::transparent);
    QPainter painter(&circle);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, w, h));
    painter.setClipPath(clip, Qt::ReplaceClip);
    painter.drawImage(0, 0, image);
    painter.end();
    return circle;
}
