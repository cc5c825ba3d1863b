#pragma once

#include "kivwidgets_global.h"

#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

// Paints a drop shadow around a floating panel (its parent widget, which it
// covers) and moves or resizes that panel inside a client area. Near the
// area's edge the shadow on that side is cut back instead of the panel
// crossing it. A move or resize started by the owner follows the pointer
// until any mouse button is released.
class KIVWIDGETS_EXPORT ShadowWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    ShadowWidgetContainer(QWidget *panel, const QMargins &shadowMargins, int borderExtra);
    ~ShadowWidgetContainer() override;

    // In the coordinates of the panel's parent, like client rectangles.
    QRect clientArea() const;
    void setClientArea(const QRect &area);
    QRect clientGeometry() const;
    // keepInside: first push the rectangle into the bounds of the last move
    // (the client area when there was none).
    void setClientGeometry(const QRect &rect, bool keepInside = false);
    void moveClient(const QPoint &topLeft);

    // A null bounds rectangle keeps the client inside the client area.
    void startMove(const QRect &bounds = QRect());
    void updateMove();
    void startResize(Qt::Edges edges);
    void updateResize();
    bool isMoving() const;
    bool isResizing() const;

    void setShadowPixmap(const QPixmap &pixmap, bool wholePixmap = false);
    void setShadowPixmap(const QString &path, bool wholePixmap = false);

    void setClientMinimumSize(const QSize &size);
    QSize clientMinimumSize() const;
    void setClientMinimumWith(int width);
    int clientMinimumWith() const;
    void setClientMinimumHeight(int height);
    int clientMinimumHeight() const;
    void setClientMaximumSize(const QSize &size);
    QSize clientMaximumSize() const;
    void setClientMaximumWith(int width);
    int clientMaximumWith() const;
    void setClientMaximumHeight(int height);
    int clientMaximumHeight() const;

    // Shadow margins less what is cut back; always the contents margins.
    QMargins effectiveMargins() const;
    QMargins shrinkedMargins() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins caculateShrinkedMargins(const QRect &clientRect) const;
    bool refuseStart(const char *operation) const;
    void beginTracking();
    QPoint cursorPos() const;

    QPixmap m_shadowPixmap;
    QMargins m_shadowMargins;
    int m_borderExtra = 0;
    QString m_shadowImagePath;
    QMargins m_shrinkedMargins;
    QRect m_clientArea;
    bool m_wholePixmap = false;
    QPoint m_pressCursor;
    QRect m_startGeometry;
    Qt::Edges m_resizeEdges;
    int m_clientMinimumWidth = 0;
    int m_clientMinimumHeight = 0;
    int m_clientMaximumWidth = QWIDGETSIZE_MAX;
    int m_clientMaximumHeight = QWIDGETSIZE_MAX;
    bool m_moving = false;
    bool m_resizing = false;
    QRect m_moveBounds;
};

// A plain widget clipped to a rounded rectangle whenever it is resized.
class KIVWIDGETS_EXPORT KivMaskedWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCornerRadius = 10;

    explicit KivMaskedWidget(QWidget *parent = nullptr);
    ~KivMaskedWidget() override;

    // The rounded mask over rect with both radii radius.
    static QRegion roundedMask(const QRect &rect, qreal radius);

protected:
    bool event(QEvent *event) override;
};
