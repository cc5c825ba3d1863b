#pragma once

#include "kivwidgets_global.h"

#include <QTreeWidget>

class KivScrollbar;

// A tree widget whose vertical scroll bar floats over the content while the
// pointer is inside it.
class KIVWIDGETS_EXPORT KivTreeWidget : public QTreeWidget {
public:
    explicit KivTreeWidget(QWidget *parent = nullptr);
    ~KivTreeWidget() override;

    // Applies from the next resize of the tree.
    void setScrollbarWidth(int width);

protected:
    void onValueChanged(int value);
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_scrollbarWidth;
    KivScrollbar *m_scrollbar = nullptr;
};
