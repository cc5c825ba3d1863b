#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QTimer;
class QVBoxLayout;

// The white bubble of a pointing pop-up: a backing widget laid out beside the
// painted arrow, with the caller's centre widget kept over it in global
// coordinates (the centre widget is never reparented).
class KIVWIDGETS_EXPORT KivPointHandleItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KivPointHandleItemWidget(QWidget *parent = nullptr, bool shadow = true);
    ~KivPointHandleItemWidget() override;

    void setCenterWidget(QWidget *widget);
    void setCenterWidgetSize(int w, int h);
    void processCenterWidgetSize();

    void setCutHeadYPos(int pos);
    int cutHeadYPos() const { return m_cutHeadPos; }
    void setCutHeadWidth(int width);
    int cutHeadWidth() const { return m_cutHeadWidth; }
    void setCurrentAlignment(Qt::Alignment alignment);
    Qt::Alignment getCurrentAlignment() const;
    void setHasArrow(bool hasArrow, const QColor &color);
    bool hasArrow() const;

    QWidget *centerWidget() const { return m_centerWidget; }
    QWidget *backingWidget() const { return m_backingWidget; }

protected:
    virtual void paintRightArrow(QPainter *painter);
    virtual void paintTopArrow(QPainter *painter);
    virtual void paintBottomArrow(QPainter *painter);
    virtual void paintLeftArrow(QPainter *painter);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void keepCenterWidgetOnTop();
    // Where the arrow's tip sits along its edge: the stored position when set.
    int tipAlongEdge(int fallback) const;

    QVBoxLayout *m_layout = nullptr;
    int m_cutHeadWidth = 5;
    QPointer<QWidget> m_centerWidget;
    QWidget *m_backingWidget = nullptr;
    int m_cutHeadPos = -1;
    Qt::Alignment m_alignment = Qt::AlignRight;
    bool m_hasArrow = true;
    QColor m_arrowColor = Qt::white;
    QTimer *m_keepOnTopTimer = nullptr;
};
