#pragma once

#include "kivwidgets_global.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QPointer>

class IconGroupDataManager;
class QListView;

// The covers of one picker package; each index points at its cell.
class KIVWIDGETS_AUTOTEST_EXPORT IconGroupModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The cover picture, rounded to the cell's picture size.
    static constexpr int kPixmapRole = Qt::UserRole + 1;
    static constexpr int kPictureSize = 80;

    IconGroupModel(int logicIndex, IconGroupDataManager *dataManager, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int logicIndex() const { return m_logicIndex; }
    // A press on a ready cell chooses its cover.
    void selectItem(const QModelIndex &index);
    void setSelectedId(int id);
    void clearSelection();
    void refresh();
    void setView(QListView *view);

signals:
    void currentSelectedIndexChanged(int logicIndex, int selectedIndex);

private:
    QPixmap rounded(const QPixmap &source) const;

    int m_logicIndex;
    IconGroupDataManager *m_dataManager;
    int m_selectedId = -1;
    QPointer<QListView> m_view;
    // Rounded pictures by source and ratio, made once and not at every paint.
    mutable QHash<QPair<qint64, qreal>, QPixmap> m_rounded;
};
