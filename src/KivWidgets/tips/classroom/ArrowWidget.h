#pragma once

#include "kivwidgets_global.h"

#include <QList>
#include <QMargins>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

// Pop-up menu on a frame whose small arrow points at an anchor widget. It
// opens below the anchor (arrow on top) or above it (arrow at the bottom) as
// the preference and the screen allow, the arrow over the anchor's centre.
// The frame is one image cut into eleven nine-patch pieces.
class KIVWIDGETS_EXPORT ArrowWidget : public QMenu
{
    Q_OBJECT

public:
    explicit ArrowWidget(QWidget *parent = nullptr);

    void setPixmap(const QString &path, const QMargins &margins, int imageLeftWidth, int arrowWidth,
        int imageRightWidth, int scale);
    void setPrefer(Qt::Edge edge);
    void bindToWidget(QWidget *widget);
    void popup(int gapAbove, int gapBelow);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupPixmapFor(Qt::Edge edge);
    QList<QRect> targetRects() const;

    QList<QPixmap> m_pieces;
    QString m_imagePath;
    int m_imageScale = 2;
    QMargins m_imageMargins { 6, 14, 6, 7 };
    int m_imageLeftWidth = 103;
    int m_arrowWidth = 12;
    int m_imageRightWidth = 103;
    int m_leftStretch = 0;
    int m_rightStretch = 0;
    int m_currentEdge = 0;
    Qt::Edge m_preferredEdge = Qt::BottomEdge;
    QPointer<QWidget> m_anchor;
};
