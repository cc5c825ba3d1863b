#pragma once

#include "kivwidgets_global.h"

#include <QStyledItemDelegate>

// Draws rows without their text, each with a grey line just above its last pixel row.
class KIVWIDGETS_EXPORT KivItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KivItemDelegate(QWidget *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
