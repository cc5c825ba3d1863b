#pragma once

#include "kivwidgets_global.h"

#include <QListWidget>

class KivScrollbar;
class QScrollBar;

// A list widget whose vertical scroll bar floats over the content while the
// pointer is inside it.
class KIVWIDGETS_EXPORT KivListWidget : public QListWidget {
public:
    explicit KivListWidget(QWidget *parent = nullptr, bool touchScroll = true);
    ~KivListWidget() override;

    // Applies from the next resize of the list.
    void setScrollbarWidth(int width);
    // The overlay bar, not the native one.
    QScrollBar *getVerticalScrollBar() const;

protected:
    void onValueChanged(int value);
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_scrollbarWidth;
    KivScrollbar *m_scrollbar = nullptr;
};
