#pragma once

#include "kivwidgets_global.h"

#include <QPointer>
#include <QStyledItemDelegate>

class IconGroupModel;

// A cover cell: the rounded picture, or the default one, with a ring and a
// mark on the chosen cover.
class KIVWIDGETS_AUTOTEST_EXPORT IconGroupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kCellSize = 92;

    explicit IconGroupDelegate(QObject *parent = nullptr);

    void setModel(IconGroupModel *model);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    QPointer<IconGroupModel> m_model;
};
