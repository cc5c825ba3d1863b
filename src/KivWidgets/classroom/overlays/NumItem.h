#pragma once

#include "kivwidgets_global.h"

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

// Rows of a people list: round avatar, text, and on a selected row a delete icon
// at the right end. A left press on the delete spot emits deleteItem; removing
// the row is the host's job. The text is the display role, the user id
// (quint64) role kUserIdRole.
class KIVWIDGETS_EXPORT NumItem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kUserIdRole = Qt::UserRole + 1;
    static constexpr int kRowHeight = 40;

    explicit NumItem(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

signals:
    void deleteItem(QModelIndex index);

private:
    QPixmap shapedAvatar(quint64 uid, qreal dpr) const;

    mutable QHash<QString, QPixmap> m_avatars;
};
