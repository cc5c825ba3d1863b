#pragma once

#include "kivwidgets_global.h"

#include <QPointer>
#include <QScrollArea>

class KivScrollbar;

// A scroll area whose vertical scroll bar floats over the content while the
// pointer is inside it, and which stays wide enough for its content.
class KIVWIDGETS_EXPORT KivScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // The flag is kept for callers; touch scrolling is always on.
    explicit KivScrollArea(QWidget *parent = nullptr, bool touchScroll = true);
    ~KivScrollArea() override;

    // Applies from the next resize of the area.
    void setScrollbarWidth(int width);
    // Hides QScrollArea::setWidget; setting the widget already held does nothing.
    void setWidget(QWidget *widget);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Scrolls to value; also reached on every change of the scroll position.
    void onValueChanged(int value);

signals:
    void scroolBarValueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_scrollbarWidth;
    KivScrollbar *m_scrollbar = nullptr;
    QPointer<QWidget> m_widget;
};
