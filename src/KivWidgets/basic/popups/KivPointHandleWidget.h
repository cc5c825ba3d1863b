#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QWidget>

class KivPointHandleItemWidget;
class QMouseEvent;

// A frameless, translucent pop-up that points at a spot with a small arrow and
// shows the caller's centre widget on a white, shadowed bubble.
class KIVWIDGETS_EXPORT KivPointHandleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KivPointHandleWidget(QWidget *parent = nullptr, bool shadow = true);
    ~KivPointHandleWidget() override;

    void setCenterWidget(QWidget *widget);
    void setCenterWidgetSize(int w, int h);
    void setCutHeadYPos(int pos);
    void setCutHeadWidth(int width);
    void setCurrentAlignment(Qt::Alignment alignment);
    Qt::Alignment getCurrentAlignment() const;
    void setHasArrow(bool hasArrow, const QColor &color = Qt::white);
    bool hasArrow() const;

    void raiseWidget();
    void hideWidget();
    void processCenterWidgetSize();
    // Top-left at p less 40 pixels scaled by the interface scale factor.
    void movePos(const QPoint &p);

    virtual void popup(const QPoint &p);

    KivPointHandleItemWidget *bubble() const { return m_bubble; }

protected:
    // Hands a mouse event outside the bubble to the parent's child beneath it.
    virtual void transMouseEvents(QMouseEvent *event);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool closesOnEvent(QObject *watched, QEvent *event) const;

    KivPointHandleItemWidget *m_bubble = nullptr;
    bool m_filtersApplication = false;
};
