#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <memory>

namespace Ui {
class ImagePreviewWidget;
}

// Paints its picture into the largest centred square (stretched when not square).
class KIVWIDGETS_EXPORT ImageViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageViewWidget(QWidget *parent = nullptr);
    // Stored for the next paint.
    void setPixmap(const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};

// Where a pinch puts the window: the start geometry scaled by factor (at least
// 0.01) within minimum and the screen's size, the point between the fingers kept
// at its relative place and following their movement, then pulled onto screen.
KIVWIDGETS_AUTOTEST_EXPORT QRect pinchedGeometry(const QRect &start, const QPointF &startCentre, const QPointF &centre,
    qreal factor, const QSize &minimum, const QRect &screen);

// An application-modal window showing a picture large (by default the class QR
// code), with maximise and close buttons; a two-finger pinch on its card grows or
// shrinks the window. closeBtnClicked() leaves closing to the host; a closed
// window deletes itself.
class KIVWIDGETS_EXPORT ImagePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    ImagePreviewWidget(const QPixmap &picture, QWidget *parent);
    ~ImagePreviewWidget() override;

    void setTitleText(const QString &text);

public slots:
    void onMaxBtnSlot();

signals:
    void closeBtnClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ImagePreviewWidget> m_form;
    QRect m_gestureStartGeometry;
    QPointF m_gestureStartCentre;
    QPixmap m_shadow;
};
