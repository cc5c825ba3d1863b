#pragma once

#include "IconGroupData.h"
#include "kivwidgets_global.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QVector>

using IconGroupCells = QVector<QSharedPointer<IconGroupData>>;

// The picker's view of the cover catalogue: the stored packages, or the
// placeholders of a running pass, on the GUI thread.
class KIVWIDGETS_AUTOTEST_EXPORT IconGroupDataManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPlaceholderCount = 60;

    static IconGroupDataManager *instance();

    // Starts a catalogue request.
    void requestData();
    bool isLoaded() const { return m_loaded; }
    QList<IconGroupKey> packageKeys() const { return m_packages.keys(); }
    bool packageKeyAt(int index, IconGroupKey &key) const;
    QSharedPointer<IconGroupCells> packageItems(int index) const;
    QSharedPointer<IconGroupData> findItem(int index, int id) const;
    // Refills the packages from the cover store.
    void rebuildFromStore();

signals:
    void packagesLoadedFinised(bool needUpdate);
    // The packages changed.
    void recvedSize();

private slots:
    void onRequestPackagesFinished(bool needUpdate);
    void onRecvPkgInfo(int pkgId, int pkgSize, int itemSize, QVector<int> itemIds, QString name);
    void onDownLoadItemFinished(int itemId, QPixmap spixmap, QString surl, QPixmap pixmap, QString url);
    void onStartGetPackInfo();

private:
    IconGroupDataManager();

    QMap<IconGroupKey, QSharedPointer<IconGroupCells>> m_packages;
    bool m_loaded = false;
};
