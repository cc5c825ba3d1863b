#pragma once

#include "kivwidgets_global.h"

#include <QStyledItemDelegate>

// Rows of the location boxes' lists: grey while hovered, text 10 pixels in.
class KIVWIDGETS_AUTOTEST_EXPORT LocationComboBoxItem : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LocationComboBoxItem(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
