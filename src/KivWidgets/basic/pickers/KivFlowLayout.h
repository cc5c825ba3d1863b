#pragma once

#include "kivwidgets_global.h"

#include <QLayout>
#include <QList>
#include <QStyle>

// Lays items out left to right in their preferred sizes, wrapping into rows.
// A spacing of -1 asks the surroundings.
class KIVWIDGETS_EXPORT KivFlowLayout : public QLayout
{
public:
    KivFlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit KivFlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~KivFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // Adopts the widget; it takes its place at the next layout pass.
    void insertWidget(int index, QWidget *widget);

    void setHorizontalSpacing(int spacing);
    void setVerticalSpacing(int spacing);
    int horizontalSpacing() const;
    int verticalSpacing() const;

private:
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;
    int itemSpacing(QLayoutItem *item, int spacing, Qt::Orientation orientation) const;

    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
};
