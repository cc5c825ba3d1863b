#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QSize>
#include <QToolButton>

// A picture with rounded corners and, while editable, a camera badge over its
// bottom-right corner. A press on either emits clickedImage; the button
// itself is never pressed.
class KIVWIDGETS_EXPORT KivProfilePhotoWidget : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int kBadgeOverlap = 13;

    explicit KivProfilePhotoWidget(QWidget *parent = nullptr);

    // The widget takes the picture size plus what the badge sticks out.
    void setCurrentImageSize(int width, int height);
    void setCurrentPixmap(const QPixmap &pixmap, bool isDefault = false);
    void setCurrentPixmap(const QPixmap &pixmap, int radius, bool isDefault = false);
    // Null until a picture other than the default one has been set once.
    QPixmap getCurrentPixmap() const;
    QPixmap getSrcPixmap(bool rounded) const;
    void setEditable(bool editable);

signals:
    void clickedImage();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect pictureRect() const;
    QRect badgeRect() const;
    bool hits(const QPoint &pos) const;
    void takePixmap(const QPixmap &pixmap, const QPixmap &rounded, bool isDefault);

    QPixmap m_currentPixmap;
    QPixmap m_srcPixmap;
    QSize m_imageSize { 36, 36 };
    QSize m_badgeSize { 18, 18 };
    bool m_customPictureSet = false;
    int m_imageLeft = 0;
    int m_imageTop = 0;
    int m_badgeOverlap = kBadgeOverlap;
    bool m_editable = true;
};
