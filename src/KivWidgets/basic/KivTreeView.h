#pragma once

#include "kivwidgets_global.h"

#include <QTreeView>

class KivScrollbar;

// A tree view with a floating vertical scroll bar, no branch indicators, and
// optionally every node expanded after each item layout.
class KIVWIDGETS_EXPORT KivTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit KivTreeView(QWidget *parent = nullptr);
    ~KivTreeView() override;

    // Applies from the next resize of the view.
    void setScrollbarWidth(int width);
    // Applies from the next item layout (model reset, new model or root, layout change).
    void setIsAutoExpandAll(bool autoExpandAll);
    bool isAutoExpandAll() const;
    KivScrollbar *kivScrollbar() const;

    void doItemsLayout() override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
        const QVector<int> &roles = QVector<int>()) override;

signals:
    void signalScrolled();

protected slots:
    void onValueChanged(int value);

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_autoExpandAll = false;
    int m_scrollbarWidth;
    KivScrollbar *m_scrollbar = nullptr;
};
