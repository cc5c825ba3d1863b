#pragma once

#include "kivwidgets_global.h"

#include <QImage>
#include <QObject>
#include <QString>

class QPainter;
class QRect;
class QWidget;

// Paints a speech bubble behind a widget of the voice assistant: a panel
// with a small arrow near the right-hand corner of its bottom edge (above)
// or top edge, put together from nine pictures and an arrow at the widget's
// device-pixel size. The widget's own painting lands on top.
class KIVWIDGETS_EXPORT AIArrowBackgroundDecoration : public QObject
{
    Q_OBJECT

public:
    AIArrowBackgroundDecoration(QWidget *target, double scale, bool above);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    void paintDownArrowBackground(QPainter *painter, const QRect &rect);
    void paintUpArrowBackground(QPainter *painter, const QRect &rect);

private:
    struct Layout;
    void paintBackground(QPainter *painter, const QRect &rect, const Layout &layout);
    QImage compose(const QSize &deviceSize, qreal ratio, const Layout &layout) const;

    QString m_folder;
    double m_scale;
    bool m_above;
};
