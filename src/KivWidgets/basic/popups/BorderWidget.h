#pragma once

#include "kivwidgets_global.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

// An invisible strip along an inner edge or corner of its target (its parent)
// that resizes the target while dragged with the left button. As the corner
// grip it also shows an icon.
class KIVWIDGETS_EXPORT BorderWidget : public QWidget
{
    Q_OBJECT

public:
    enum Border { Top = 0x1, Bottom = 0x2, Left = 0x4, Right = 0x8 };
    Q_DECLARE_FLAGS(Borders, Border)
    Q_FLAG(Borders)

    BorderWidget(Borders borders, QWidget *parent);

    Borders borders() const { return m_borders; }
    // In the target's parent's coordinates, like the target's geometry; a
    // rectangle that is not valid sets no limit.
    void setAllowedRect(const QRect &rect);
    QRect allowedRect() const { return m_allowedRect; }
    // Makes the strip the corner grip that shows an icon.
    void setWebMove();
    bool isWebMove() const { return m_webMove; }
    QString iconPath() const { return m_iconPath; }

signals:
    void clicked();
    void resolutionChanged(const QRect &geometry, const QRect &oldGeometry);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setIconPath(const QString &path);

    QPointer<QWidget> m_target;
    Borders m_borders;
    QRect m_allowedRect;
    QPoint m_pressPos;
    // A press at the global origin is a drag too, so the null point cannot mark "idle".
    bool m_dragging = false;
    QRect m_startGeometry;
    bool m_webMove = false;
    QString m_iconPath;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BorderWidget::Borders)
