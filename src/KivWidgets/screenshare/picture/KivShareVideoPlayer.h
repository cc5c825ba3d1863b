#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

// Shows a shared screen: the whole picture as one backing pixmap, painted
// unscaled. Decoded blocks are painted into it where they belong.
class KIVWIDGETS_EXPORT KivShareVideoPlayer : public QWidget
{
    Q_OBJECT
public:
    explicit KivShareVideoPlayer(QWidget *parent = nullptr);

    // Paints the block into the picture (scaled to rect) and repaints that part.
    void updateCell(QRect rect, QPixmap cellpix);
    // Replaces the picture; the widget takes its size.
    void updateWholePixmap(const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};
