/*
 * Shows a rounded picture with a badge and turns presses on either into a signal. takePixmap
 * stores both the source and a version rounded for the current size; painting uses the rounded
 * one, while getSrcPixmap starts from the source. pictureRect and badgeRect define the geometry
 * for painting, hit testing and the cursor alike.
 */
#include "frames/leaves/KivProfilePhotoWidget.h"

#include "basic/PictureCache_p.h"

#include "ImageOp.h"
#include "KivUtils.h"

#include <QMouseEvent>
#include <QPainter>

KivProfilePhotoWidget::KivProfilePhotoWidget(QWidget *parent) : QToolButton(parent)
{
    setCurrentImageSize(36, 36);
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(true);
}

void KivProfilePhotoWidget::setCurrentImageSize(int width, int height)
{
    m_imageSize = QSize(width, height);
    // A picture of 36 with a badge of 18 that overlaps it by 13 gives 36 + 18 - 13 = 41 pixels.
    setFixedSize(width + m_badgeSize.width() - m_badgeOverlap, height + m_badgeSize.height() - m_badgeOverlap);
    update();
}

void KivProfilePhotoWidget::setCurrentPixmap(const QPixmap &pixmap, bool isDefault)
{
    // Rounded for the size in force now; after a later size change the stored result is only
    // scaled when painted.
    takePixmap(pixmap, ImageOp::roundedRectCoursePixmap(pixmap, QSizeF(m_imageSize), KivUtils::screenDeviceRatio(this)),
        isDefault);
}

void KivProfilePhotoWidget::setCurrentPixmap(const QPixmap &pixmap, int radius, bool isDefault)
{
    takePixmap(pixmap,
        ImageOp::roundedRectCoursePixmap(pixmap, QSizeF(m_imageSize), KivUtils::screenDeviceRatio(this), radius),
        isDefault);
}

void KivProfilePhotoWidget::takePixmap(const QPixmap &pixmap, const QPixmap &rounded, bool isDefault)
{
    m_currentPixmap = rounded;
    m_srcPixmap = pixmap;
    update();
    // The flag is never cleared, so a default picture set after a custom one is returned by
    // getCurrentPixmap too.
    if (!isDefault)
        m_customPictureSet = true;
}

QPixmap KivProfilePhotoWidget::getCurrentPixmap() const
{
    return m_customPictureSet ? m_currentPixmap : QPixmap();
}

QPixmap KivProfilePhotoWidget::getSrcPixmap(bool rounded) const
{
    if (!rounded)
        return m_srcPixmap;
    return ImageOp::roundedRectCoursePixmap(m_srcPixmap, QSizeF(80, 80), devicePixelRatioF());
}

void KivProfilePhotoWidget::setEditable(bool editable)
{
    m_editable = editable;
    // A disabled widget gets no mouse events, so clickedImage stays silent and hits need not ask
    // whether the badge is shown.
    setEnabled(editable);
    update();
}

QRect KivProfilePhotoWidget::pictureRect() const
{
    return { QPoint(m_imageLeft, m_imageTop), m_imageSize };
}

QRect KivProfilePhotoWidget::badgeRect() const
{
    // With the default sizes the badge starts at 36 - 13 = 23 and ends at 41, the widget's edge.
    return { m_imageLeft + m_imageSize.width() - m_badgeOverlap, m_imageTop + m_imageSize.height() - m_badgeOverlap,
        m_badgeSize.width(), m_badgeSize.height() };
}

bool KivProfilePhotoWidget::hits(const QPoint &pos) const
{
    return pictureRect().contains(pos) || badgeRect().contains(pos);
}

void KivProfilePhotoWidget::mousePressEvent(QMouseEvent *event)
{
    if (hits(event->pos()))
        emit clickedImage();
    // Never passed on: the tool button must not be pressed.
    event->accept();
}

void KivProfilePhotoWidget::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(hits(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QToolButton::mouseMoveEvent(event);
}

void KivProfilePhotoWidget::paintEvent(QPaintEvent *)
{
    // Without a picture the badge is not drawn either.
    if (m_currentPixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), m_currentPixmap);
    if (m_editable) {
        renderSvgFile(painter, QStringLiteral(":/course/images/course/camera2.svg"), badgeRect());
    }
}
