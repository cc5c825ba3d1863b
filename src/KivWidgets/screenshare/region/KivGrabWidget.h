#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

class QAction;
class QToolBar;

// The screenshot tool's overlay: laid over the desktop (or one screen), the
// user drags out a rectangle, moves it, resizes it by eight handles and
// confirms it (OK, Enter, Return) or abandons it (Cancel, Escape). The
// confirmed part of the screen goes to the clipboard and to
// signalGrabFinished; the overlay then deletes itself.
class KIVWIDGETS_EXPORT KivGrabWidget : public QWidget
{
    Q_OBJECT
public:
    enum shotState {
        initShot = 0,
        beginShot,
        finishShot,
        endShot,
        beginMoveShot,
        finishMoveShot,
        beginControl,
        finishControl,
    };
    enum controlPointEnum {
        moveControl0 = 0,
        moveControl1, // tl
        moveControl2, // tc
        moveControl3, // tr
        moveControl4, // rc
        moveControl5, // br
        moveControl6, // bc
        moveControl7, // bl
        moveControl8, // lc
        moveControl9, // mb
    };

    explicit KivGrabWidget(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~KivGrabWidget() override;

    // Both store the size grown by the border on every side.
    void setMinSelectedSize(QSize &size);
    void setMaxSelectedSize(QSize &size);

    // Whether one grab of the whole desktop serves every attached screen.
    static bool canGrabOnMultiScreen();
    static bool isGrabing();

    QPixmap getFullScreenPixmap(QRect area);

signals:
    void signalGrabCanceled();
    void signalGrabFinished(QPixmap pixmap);

public slots:
    void loadBackgroundPixmap();
    void cancelSelectedRect();
    void saveGrabImage();
    void onActionTriggered(QAction *action);
    void grabWindowScreen();
    void cancelGrabImage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class TestKivGrabWidget;
    friend class TestRegionGrab;

    void initFullScreenWidget();
    void finishGrabImage();
    QRect getActualSize();
    double scaleFactor(const QRect &actual);
    QRect coveredScreenArea(bool *oneScreen = nullptr);
    void draw8ControlPoint(const QRect &rect);
    QRect moveArea() const;
    controlPointEnum queryControlPointPosition(const QPoint &p) const;
    // Bounds a width and height by the size limits; the flags of the limits reached.
    int limitSize(int *dw, int *dh) const;
    int constraintEndPoint();
    int constraintMoveEndPoint();
    QRect calcMoveControlSelectedRect();
    QRect calcMoveAllSelectedRect();
    void checkMoveEndPoint();
    void updateBeginEndPointValue();
    void updateMouseShape(const QPoint &p);
    void showToolBar(const QRect &r);
    void drawSizeLabel();
    QString sizeLabelText() const;
    void drawLimitNotice();
    QString limitNoticeText() const;

    static bool m_isGrabing;

    // The hit areas: corners, edges and the centre box (tr would hide QObject::tr).
    QRect tlRect, trRect, blRect, brRect, tcRect, bcRect, lcRect, rcRect, mbRect;
    QPainter painter;
    QPoint begPoint;
    QPoint endPoint;
    QPoint moveBeginPoint;
    QPoint moveEndPoint;
    QPoint tipsPoint;
    QSize minSelectedSize { 36, 36 };
    QSize maxSelectedSize { 4000, 4000 };
    QRect selectedRect;
    shotState state = initShot;
    controlPointEnum controlPosition = moveControl0;
    int fullWidth = 0;
    int fullHeight = 0;
    QToolBar *toolBar = nullptr;
    int tipWidth = 220;
    int tipHeight = 50;
    int infoWidth = 80;
    int infoHeight = 25;
    QColor borderColor { 0, 255, 114 };
    int borderWidth = 2;
    int moveBoxWidth = 25;
    int moveBoxHeight = 25;
    int controlSize = 5;
    int constraintFlags = 0;

    QPixmap m_shade; // the darkening layer, rebuilt only for a new size or ratio
    QPixmap m_screenBeneath; // the whole screen as it was before the overlay showed
};

namespace KivGrab {

// Whether the application handles high DPI itself: the settings' flag, or
// "dpi" in the compatibility layer of its environment.
KIVWIDGETS_AUTOTEST_EXPORT bool isDpiAware();
// The decision of canGrabOnMultiScreen from the scale ratios of the screens,
// screen 0 first.
KIVWIDGETS_AUTOTEST_EXPORT bool canGrabOnScreens(bool dpiAware, const QVector<double> &ratios);
// The worker's "x,y,width,height"; the fallback for anything that does not
// describe a non-empty area.
KIVWIDGETS_AUTOTEST_EXPORT QRect parseWorkerArea(const QString &output, const QRect &fallback);
// The part of a picture of the whole screen (device pixels, the picture's
// ratio) that shows area (logical pixels), clipped to the picture.
KIVWIDGETS_AUTOTEST_EXPORT QPixmap cutScreenPicture(const QPixmap &screen, const QRect &area);
// How many device pixels one pixel of the reference holds: the larger of the
// two ratios, the width's on a tie.
KIVWIDGETS_AUTOTEST_EXPORT double scaleFactor(const QRect &actual, const QRect &reference);

} // namespace KivGrab
