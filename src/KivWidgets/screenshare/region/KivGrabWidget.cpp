/*
 * Covers the screen with a shaded overlay on which the user drags out, moves and resizes a
 * rectangle, then cuts that rectangle from a picture of the screen, puts it on the clipboard and
 * emits it. The mouse handlers run a state machine: initShot leads through beginShot to
 * finishShot, from where a press starts a move or a resize that ends in a finish state of its own.
 * While a move or resize runs, begPoint and endPoint keep the rectangle from before it and
 * selectedRect holds the result, which the release writes back. paintEvent draws selectedRect and
 * also refreshes the handle areas that the next press is tested against.
 */
#include "KivGrabWidget.h"

#include "KivLogging_p.h"
#include "KivSettings.h"
#include "basic/TrId.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QToolBar>
#include <QTransform>

#include <cmath>
#include <cstdlib>

namespace {

// Read by isDpiAware and taken out of the worker's environment by getActualSize.
const char kCompatLayer[] = "__COMPAT_LAYER";
// Applied to the start and to the finish of the worker separately, so getActualSize can block its
// thread for up to twice this time.
const int kWorkerWaitMs = 30000;
const QColor kShade(0, 0, 0, 180);
// Replaces the shade inside the selection. The alpha is low but not 0: on Windows a fully
// transparent pixel of a translucent window lets clicks through to what lies beneath.
const QColor kInterior(255, 255, 255, 26);

// Takes the corners in either order. The size is the plain difference, so the larger coordinate
// lies just outside: (10,10) and (110,60) give 100 x 50 with right() at 109. Equal points give an
// empty rectangle.
QRect getRect(const QPoint &a, const QPoint &b)
{
    return QRect(qMin(a.x(), b.x()), qMin(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

// Handles run clockwise from the top left corner, so opposite ones, such as 1 and 5, share a
// cursor. 9 is the centre box.
Qt::CursorShape handleCursor(int position)
{
    switch (position) {
    case KivGrabWidget::moveControl1:
    case KivGrabWidget::moveControl5:
        return Qt::SizeFDiagCursor;
    case KivGrabWidget::moveControl2:
    case KivGrabWidget::moveControl6:
        return Qt::SizeVerCursor;
    case KivGrabWidget::moveControl3:
    case KivGrabWidget::moveControl7:
        return Qt::SizeBDiagCursor;
    case KivGrabWidget::moveControl4:
    case KivGrabWidget::moveControl8:
        return Qt::SizeHorCursor;
    case KivGrabWidget::moveControl9:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// A selection is shown from the first press until the grab ends.
bool showsSelection(KivGrabWidget::shotState state)
{
    return state != KivGrabWidget::initShot && state != KivGrabWidget::endShot;
}

} // namespace

namespace KivGrab {

// The setting wins; otherwise the compatibility variable decides, in whatever case it is written,
// so a value containing HIGHDPIAWARE counts.
bool isDpiAware()
{
    if (KivSettings::instance(QString())->getDpiAdaptFlag())
        return true;
    return qEnvironmentVariableIsSet(kCompatLayer)
        && qEnvironmentVariable(kCompatLayer).contains(QLatin1String("dpi"), Qt::CaseInsensitive);
}

// Whether one overlay may span all screens. Ratios matter only to a DPI aware process: 1.0 and
// 1.25 give false, 1.5 and 1.5 give true, and a single screen or an empty list gives true.
bool canGrabOnScreens(bool dpiAware, const QVector<double> &ratios)
{
    if (!dpiAware || ratios.size() <= 1)
        return true;
    for (int i = 1; i < ratios.size(); ++i) {
        if (!qFuzzyCompare(ratios[i], ratios[0]))
            return false;
    }
    return true;
}

// Expects "x,y,width,height", for example "0,0,2880,1620"; further parts are ignored and trimming
// takes off a line end. Only the size is checked: a position that is not a number becomes 0.
QRect parseWorkerArea(const QString &output, const QRect &fallback)
{
    const QStringList parts = output.split(QLatin1Char(','));
    if (parts.size() < 4)
        return fallback;
    bool widthOk = false;
    bool heightOk = false;
    const int width = parts[2].trimmed().toInt(&widthOk);
    const int height = parts[3].trimmed().toInt(&heightOk);
    // No area to scale by: a factor of 0 would cut an empty picture.
    if (!widthOk || !heightOk || width <= 0 || height <= 0)
        return fallback;
    return QRect(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), width, height);
}

// The area is in logical pixels while copy() counts device pixels. At a ratio of 1.5, an area at
// (100,100) of 200 x 100 is read at (150,150) with 300 x 150.
QPixmap cutScreenPicture(const QPixmap &screen, const QRect &area)
{
    const qreal ratio = screen.devicePixelRatio();
    const QRect device((QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize());
    return screen.copy(device.intersected(screen.rect()));
}

// One factor serves both axes, the larger of the two. An actual 2880 x 1620 against a reference of
// 1920 x 1080 gives 1.5; an empty reference gives 1.0 instead of a division by zero.
double scaleFactor(const QRect &actual, const QRect &reference)
{
    if (reference.width() <= 0 || reference.height() <= 0)
        return 1.0;
    const double fw = double(actual.width()) / reference.width();
    const double fh = double(actual.height()) / reference.height();
    return fh > fw ? fh : fw;
}

} // namespace KivGrab

// Shared by all overlays: set when a grab starts, cleared when it is saved or cancelled.
bool KivGrabWidget::m_isGrabing = false;

KivGrabWidget::KivGrabWidget(QWidget *parent, Qt::WindowFlags f) : QWidget(parent, f)
{
    setMaximumSize(10000, 5000);
    setMinimumSize(10, 10);
    // Without this the half transparent shade would be painted on an opaque window and hide the
    // screen.
    setAttribute(Qt::WA_TranslucentBackground);
    // The overlay deletes itself once closed, so whoever created it must not use the pointer after
    // a grab has finished or been cancelled.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowModal);
    initFullScreenWidget();
    setWindowModality(Qt::WindowModal);
}

KivGrabWidget::~KivGrabWidget() = default;

// The caller gives the size of the picture; the stored size adds the border on both sides, because
// selectedRect includes the border and is compared with it directly.
void KivGrabWidget::setMinSelectedSize(QSize &size)
{
    minSelectedSize = size + QSize(2 * borderWidth, 2 * borderWidth);
}

void KivGrabWidget::setMaxSelectedSize(QSize &size)
{
    maxSelectedSize = size + QSize(2 * borderWidth, 2 * borderWidth);
}

bool KivGrabWidget::isGrabing()
{
    return m_isGrabing;
}

// The ratios are read from the settings only for a DPI aware process, as they have no say
// otherwise.
bool KivGrabWidget::canGrabOnMultiScreen()
{
    const bool dpiAware = KivGrab::isDpiAware();
    QVector<double> ratios;
    if (dpiAware) {
        const int count = QGuiApplication::screens().size();
        for (int i = 0; i < count; ++i)
            ratios.append(KivSettings::instance(QString())->getScreenRatioByIndex(i));
    }
    return KivGrab::canGrabOnScreens(dpiAware, ratios);
}

// Clears points, handle areas and limit flags and hides the tool bar, which is built on the first
// call only. It leaves state and selectedRect alone; cancelSelectedRect and loadBackgroundPixmap
// set initShot themselves, and in that state no selection is drawn.
void KivGrabWidget::initFullScreenWidget()
{
    controlPosition = moveControl0;
    begPoint = endPoint = moveBeginPoint = moveEndPoint = QPoint(0, 0);
    tlRect = trRect = blRect = brRect = tcRect = bcRect = lcRect = rcRect = mbRect = QRect();
    constraintFlags = 0;
    setCursor(Qt::CrossCursor);
    if (!toolBar) {
        toolBar = new QToolBar(QString(), this);
        // Lets eventFilter see the pointer enter the bar.
        toolBar->installEventFilter(this);
        auto *ok = new QAction(QIcon(QStringLiteral("://images/yes.png")), trId("ID_OK"), toolBar);
        // onActionTriggered tells the two actions apart by object name, since their captions are
        // translated. Renaming one here disables its button.
        ok->setObjectName(QStringLiteral("yes"));
        ok->setToolTip(trId("ID_CcreenShot_Start"));
        auto *cancel = new QAction(QIcon(QStringLiteral("://images/no.png")), trId("ID_Cancel"), toolBar);
        cancel->setObjectName(QStringLiteral("no"));
        cancel->setToolTip(trId("ID_CcreenShot_Cancel"));
        toolBar->addAction(ok);
        toolBar->addSeparator();
        toolBar->addAction(cancel);
        toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toolBar->setStyleSheet(QStringLiteral(
            "QToolBar{background-color: black; border-radius: 5px; } QToolBar>QToolButton{color: white; }"));
        connect(toolBar, &QToolBar::actionTriggered, this, &KivGrabWidget::onActionTriggered);
        toolBar->setFixedHeight(infoHeight);
    }
    toolBar->hide();
}

// Drops the selection but keeps the overlay open and the grab running, ready for a new first
// press.
void KivGrabWidget::cancelSelectedRect()
{
    initFullScreenWidget();
    state = initShot;
    update();
}

void KivGrabWidget::onActionTriggered(QAction *action)
{
    if (!action)
        return;
    if (action->objectName() == QLatin1String("yes"))
        finishGrabImage();
    else if (action->objectName() == QLatin1String("no"))
        cancelGrabImage();
}

// A call while the overlay is visible keeps the picture taken earlier, because a new one would
// show the overlay itself.
void KivGrabWidget::grabWindowScreen()
{
    m_isGrabing = true;
    // Without a compositor nothing beneath is drawn again in time once the
    // overlay hides, so the picture is taken before the overlay is mapped.
    if (!isVisible()) {
        if (QScreen *primary = QGuiApplication::primaryScreen())
            m_screenBeneath = primary->grabWindow(0);
    }
    show();
    activateWindow();
    loadBackgroundPixmap();
}

// With two screens at 1.0 and 1.5 in a DPI aware process this is the overlay's own screen; with
// both at 1.25 it is the whole desktop. oneScreen may be null.
QRect KivGrabWidget::coveredScreenArea(bool *oneScreen)
{
    const bool own = !canGrabOnMultiScreen() && QGuiApplication::screens().size() > 1;
    if (oneScreen)
        *oneScreen = own;
    if (own && screen())
        return screen()->geometry();
    return QApplication::desktop()->geometry();
}

// Loads no picture: it fits the overlay to the covered area and returns to initShot. The full size
// kept here is the limit that checkMoveEndPoint holds a moved selection to.
void KivGrabWidget::loadBackgroundPixmap()
{
    bool oneScreen = false;
    const QRect area = coveredScreenArea(&oneScreen);
    if (oneScreen)
        qCInfo(lcKivScreenshare) << "grab current screen when multi screen with different dpi" << area;
    fullWidth = area.width();
    fullHeight = area.height();
    state = initShot;
    setGeometry(area);
    // Needed for move events without a pressed button, which place the tip and change the cursor
    // over the handles.
    setMouseTracking(true);
    initFullScreenWidget();
}

// Asks a helper process for the screen area when this process is DPI aware. The desktop geometry
// stands in when the helper is not needed, does not start or prints nothing usable.
QRect KivGrabWidget::getActualSize()
{
    const QRect fallback = QApplication::desktop()->geometry();
    if (!KivGrab::isDpiAware())
        return fallback;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A child inherits the environment, so the variable is removed to keep this process's
    // compatibility setting from shaping what the helper measures.
    environment.remove(QString::fromLatin1(kCompatLayer));
    QStringList arguments { QStringLiteral("special") };
    // When the overlay covers one screen only, the helper is told which one.
    if (!canGrabOnMultiScreen())
        arguments << QString::number(QApplication::desktop()->screenNumber(this));
    QProcess worker;
    worker.setProcessEnvironment(environment);
    worker.start(QStringLiteral("%1/Snapgrab-worker.exe").arg(QCoreApplication::applicationDirPath()), arguments,
        QIODevice::ReadWrite);
    if (!worker.waitForStarted(kWorkerWaitMs))
        return fallback;
    // The result is not checked: after a timeout, whatever has been printed so far is parsed, and
    // empty output leads to the fallback.
    worker.waitForFinished(kWorkerWaitMs);
    return KivGrab::parseWorkerArea(QString::fromLocal8Bit(worker.readAllStandardOutput()), fallback);
}

// Cuts the area from the picture taken before the overlay appeared, or grabs it now if there is
// none. Null without a primary screen.
QPixmap KivGrabWidget::getFullScreenPixmap(QRect area)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return {};
    QPixmap full = m_screenBeneath.isNull()
        ? primary->grabWindow(0, area.left(), area.top(), area.width(), area.height())
        : KivGrab::cutScreenPicture(m_screenBeneath, area);
    // One pixel per logical pixel, below a ratio of 1 as above it: the
    // selection is cut in logical pixels.
    const qreal ratio = primary->devicePixelRatio();
    if (!qFuzzyCompare(ratio, 1.0)) {
        // At a ratio of 2.0 a picture 3840 pixels wide becomes 1920. The ratio is then reset to 1,
        // or the picture would count as half that size again.
        full = full.scaledToWidth(int(full.width() / ratio), Qt::SmoothTransformation);
        full.setDevicePixelRatio(1.0);
    }
    return full;
}

// How much larger the measured area is than the one the overlay covers; saveGrabImage uses it to
// carry the selection over to the picture.
double KivGrabWidget::scaleFactor(const QRect &actual)
{
    return KivGrab::scaleFactor(actual, coveredScreenArea());
}

// Hidden first, so that a picture grabbed only now does not contain the overlay.
void KivGrabWidget::finishGrabImage()
{
    hide();
    saveGrabImage();
}

// Takes the border off the selection, scales the rest to the picture and copies it. With a factor
// of 1.5, an inner rectangle at (100,50) of 400 x 300 is cut at (150,75) with 600 x 450.
void KivGrabWidget::saveGrabImage()
{
    const QRect actual = getActualSize();
    const QPixmap full = getFullScreenPixmap(actual);
    const QRect r = selectedRect.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
    const double f = scaleFactor(actual);
    const QPixmap picture = full.copy(QTransform::fromScale(f, f).mapRect(r));
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture.toImage(), QClipboard::Clipboard);
    // Cleared before the signal, so a slot that asks isGrabing() or starts another grab finds this
    // one ended. The signal comes before close(), which starts the deletion.
    m_isGrabing = false;
    emit signalGrabFinished(picture);
    close();
}

void KivGrabWidget::cancelGrabImage()
{
    m_isGrabing = false;
    emit signalGrabCanceled();
    // Detached from its parent, the overlay now depends on WA_DeleteOnClose alone for its
    // deletion.
    setParent(nullptr);
    close();
}

// Gives an arrow over the buttons in place of the handle or cross cursor last set on the overlay.
// The event is passed on, so the bar works as usual.
bool KivGrabWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == toolBar && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

// The inside of the selection, one controlSize away from each side. If controlSize were 10, a 100
// x 60 selection would leave 80 x 40. A selection too small for that gives a null rectangle, which
// contains no point.
QRect KivGrabWidget::moveArea() const
{
    const QRect &s = selectedRect;
    const int c = controlSize;
    if (s.width() < 2 * c || s.height() < 2 * c)
        return {};
    return QRect(s.x() + c, s.y() + c, s.width() - 2 * c, s.height() - 2 * c);
}

// Paints nothing: it computes the nine areas for queryControlPointPosition. The handles reach
// controlSize into the selection and part of the border width out of it. With a border of 4 and
// controlSize 10, a selection from x 100 with width 200 has its left handles at 98 to 109 and its
// right ones at 290 to 301.
void KivGrabWidget::draw8ControlPoint(const QRect &rect)
{
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    const int c = controlSize;
    // The border is split in two so that an odd width loses no pixel: 5 becomes 2 and 3.
    const int a = borderWidth / 2;
    const int b = borderWidth - a;
    // Keeps the right and bottom handles from starting before the selection does when it is
    // smaller than controlSize.
    const int right = qMax(x + w - c, x);
    const int bottom = qMax(y + h - c, y);
    mbRect
        = QRect(qMax(x + (w - moveBoxWidth) / 2, x), qMax(y + (h - moveBoxHeight) / 2, y), moveBoxWidth, moveBoxHeight);
    tlRect = QRect(x - a, y - a, c + a, c + a);
    trRect = QRect(right, y - a, c + b, c + a);
    blRect = QRect(x - a, bottom, c + a, c + b);
    brRect = QRect(right, bottom, c + b, c + b);
    tcRect = QRect(x + c, y - a, w - 2 * c, c + a);
    bcRect = QRect(x + c, bottom, w - 2 * c, c + b);
    lcRect = QRect(x - a, y + c, c + a, h - 2 * c);
    rcRect = QRect(right, y + c, c + b, h - 2 * c);
}

// Before the first drag has ended there is nothing to take hold of, and areas left from an earlier
// selection must not match.
KivGrabWidget::controlPointEnum KivGrabWidget::queryControlPointPosition(const QPoint &p) const
{
    if (state == initShot || state == beginShot)
        return moveControl0;
    // The order must follow the enum, since the index plus one becomes the handle. The first hit
    // wins, so on a small selection a corner or side goes before the centre box, which is last.
    const QRect *areas[] = { &tlRect, &tcRect, &trRect, &rcRect, &brRect, &bcRect, &blRect, &lcRect, &mbRect };
    for (int i = 0; i < 9; ++i) {
        if (areas[i]->contains(p))
            return controlPointEnum(i + 1);
    }
    return moveControl0;
}

// Starts the drag that fits the state and the place pressed. A press that hits neither the move
// area nor a handle leaves the state and the selection as they are.
void KivGrabWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->pos();
        switch (state) {
        case initShot:
            state = beginShot;
            begPoint = p;
            break;
        case finishShot:
            if (moveArea().contains(p)) {
                state = beginMoveShot;
                moveBeginPoint = p;
            } else if (const controlPointEnum handle = queryControlPointPosition(p);
                       handle != moveControl0 && handle != moveControl9) {
                state = beginControl;
                moveBeginPoint = p;
                controlPosition = handle;
            }
            break;
        case finishMoveShot:
        case finishControl: {
            const controlPointEnum handle = queryControlPointPosition(p);
            // The centre box moves the selection, as its cursor says.
            if (moveArea().contains(p) || handle == moveControl9) {
                state = beginMoveShot;
                moveBeginPoint = p;
            } else if (handle != moveControl0) {
                state = beginControl;
                moveBeginPoint = p;
                controlPosition = handle;
            }
            break;
        }
        default:
            break;
        }
    }
    QWidget::mousePressEvent(event);
}

// Each move computes the selection anew from the points kept at the press, so rounding and limits
// do not add up over a drag.
void KivGrabWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->pos();
    switch (state) {
    case initShot:
        tipsPoint = p;
        update();
        break;
    case beginShot:
        endPoint = p;
        // Must come before the rectangle is built, because it may shift endPoint to keep within
        // the size limits.
        constraintFlags = constraintEndPoint();
        selectedRect = getRect(begPoint, endPoint);
        update();
        break;
    case beginMoveShot:
        moveEndPoint = p;
        selectedRect = calcMoveAllSelectedRect();
        showToolBar(selectedRect);
        update();
        break;
    case beginControl:
        moveEndPoint = p;
        constraintFlags = constraintMoveEndPoint();
        selectedRect = calcMoveControlSelectedRect();
        showToolBar(selectedRect);
        update();
        break;
    default:
        break;
    }
    updateMouseShape(p);
}

// Repeats the calculation of the move event for the final position, then stores the result as the
// start of the next drag.
void KivGrabWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->pos();
        switch (state) {
        case beginShot:
            state = finishShot;
            endPoint = p;
            constraintFlags = constraintEndPoint();
            selectedRect = getRect(begPoint, endPoint);
            // Only after selectedRect is final: the points are taken from it.
            updateBeginEndPointValue();
            controlPosition = moveControl0;
            showToolBar(selectedRect);
            update();
            break;
        case beginMoveShot:
            state = finishMoveShot;
            moveEndPoint = p;
            selectedRect = calcMoveAllSelectedRect();
            updateBeginEndPointValue();
            update();
            break;
        case beginControl:
            state = finishControl;
            moveEndPoint = p;
            constraintFlags = constraintMoveEndPoint();
            selectedRect = calcMoveControlSelectedRect();
            updateBeginEndPointValue();
            controlPosition = moveControl0;
            showToolBar(selectedRect);
            update();
            break;
        default:
            break;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

// The base class hands a double click to mousePressEvent, so its second press can start a move or
// resize like any other.
void KivGrabWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}

// Enter counts only while the tool bar is visible, that is, once there is a selection to save.
void KivGrabWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        cancelGrabImage();
    else if ((event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) && toolBar && toolBar->isVisible())
        finishGrabImage();
    // Closing deletes the overlay through the event loop later, so it still exists here after a
    // finish or cancel.
    QWidget::keyPressEvent(event);
}

// endPoint lies one past the last pixel, so that getRect gives selectedRect back. For (10,20) with
// 100 x 50 it is (110,70), while bottomRight() is (109,69).
void KivGrabWidget::updateBeginEndPointValue()
{
    begPoint = selectedRect.topLeft();
    endPoint = selectedRect.topLeft() + QPoint(selectedRect.width(), selectedRect.height());
    moveBeginPoint = moveEndPoint = selectedRect.topLeft();
}

// Clamps a width and height and tells which limits they touch: 1 greatest width, 2 greatest
// height, 4 least width, 8 least height. A size exactly on a limit sets the flag too. The minimum
// is applied last and so wins over a smaller maximum.
int KivGrabWidget::limitSize(int *dw, int *dh) const
{
    int flags = 0;
    *dw = qMin(maxSelectedSize.width(), *dw);
    if (*dw == maxSelectedSize.width())
        flags |= 1;
    *dh = qMin(maxSelectedSize.height(), *dh);
    if (*dh == maxSelectedSize.height())
        flags |= 2;
    *dw = qMax(*dw, minSelectedSize.width());
    if (*dw == minSelectedSize.width())
        flags |= 4;
    *dh = qMax(*dh, minSelectedSize.height());
    if (*dh == minSelectedSize.height())
        flags |= 8;
    return flags;
}

// begPoint stays and the direction of the drag is kept. With a minimum of 50 x 50, a drag from
// (300,300) to (290,200) ends at (250,200) with flag 4. A click without a drag yields the minimum
// size, to the right and down.
int KivGrabWidget::constraintEndPoint()
{
    int dw = std::abs(endPoint.x() - begPoint.x());
    int dh = std::abs(endPoint.y() - begPoint.y());
    const int flags = limitSize(&dw, &dh);
    if (flags) {
        endPoint = QPoint(endPoint.x() < begPoint.x() ? begPoint.x() - dw : begPoint.x() + dw,
            endPoint.y() < begPoint.y() ? begPoint.y() - dh : begPoint.y() + dh);
    }
    return flags;
}

int KivGrabWidget::constraintMoveEndPoint()
{
    // The corner that stays put, opposite the dragged handle. A side handle shares the anchor of a
    // neighbouring corner, as calcMoveControlSelectedRect reads just one of its coordinates. The 1
    // is taken off because endPoint lies one past the selection.
    QPoint anchor;
    switch (controlPosition) {
    case moveControl1:
    case moveControl2:
        anchor = QPoint(endPoint.x() - 1, endPoint.y() - 1);
        break;
    case moveControl3:
    case moveControl4:
        anchor = QPoint(begPoint.x(), endPoint.y() - 1);
        break;
    case moveControl5:
    case moveControl6:
        anchor = begPoint;
        break;
    case moveControl7:
    case moveControl8:
        anchor = QPoint(endPoint.x() - 1, begPoint.y());
        break;
    default:
        break;
    }
    QPoint m = moveEndPoint;
    int dw = std::abs(m.x() - anchor.x());
    int dh = std::abs(m.y() - anchor.y());
    const int flags = limitSize(&dw, &dh);
    m = QPoint(
        m.x() < anchor.x() ? anchor.x() - dw : anchor.x() + dw, m.y() < anchor.y() ? anchor.y() - dh : anchor.y() + dh);

    // Near an edge of the overlay the selection may only grow away from it.
    const QRect g = rect();
    const int p = controlPosition;
    // Dragging a top handle past the bottom edge would turn the selection over downwards. With the
    // overlay's bottom at 1079, endPoint.y at 1060 and a least height of 50 there is no room for
    // that, so y is mirrored to above the anchor. The other three cases do the same for their
    // sides.
    if ((p == moveControl1 || p == moveControl2 || p == moveControl3)
        && std::abs(endPoint.y() - g.bottom()) < minSelectedSize.height())
        m.setY(anchor.y() - dh);
    if ((p == moveControl3 || p == moveControl4 || p == moveControl5)
        && std::abs(begPoint.x() - g.left()) < minSelectedSize.width())
        m.setX(anchor.x() + dw);
    if ((p == moveControl5 || p == moveControl6 || p == moveControl7)
        && std::abs(begPoint.y() - g.top()) < minSelectedSize.height())
        m.setY(anchor.y() + dh);
    if ((p == moveControl7 || p == moveControl8 || p == moveControl1)
        && std::abs(endPoint.x() - g.right()) < minSelectedSize.width())
        m.setX(anchor.x() - dw);
    moveEndPoint = m;
    return flags;
}

// Builds the resized rectangle from the one before the drag and the limited moveEndPoint. Call
// constraintMoveEndPoint first, as no size limit is applied here.
QRect KivGrabWidget::calcMoveControlSelectedRect()
{
    const QRect r = getRect(begPoint, endPoint);
    const QPoint m = moveEndPoint;
    const int c = controlSize;
    // A handle moved by no more than controlSize counts as not moved, so a small slip on pressing
    // it changes nothing. A corner must be near on both axes for that.
    auto near = [c](int a, int b) { return std::abs(a - b) <= c; };
    QRect result = r;
    switch (controlPosition) {
    case moveControl1:
        if (!(near(m.x(), r.left()) && near(m.y(), r.top())))
            result = getRect(r.bottomRight(), m);
        break;
    case moveControl3:
        if (!(near(m.x(), r.right()) && near(m.y(), r.top())))
            result = getRect(r.bottomLeft(), m);
        break;
    case moveControl5:
        if (!(near(m.x(), r.right()) && near(m.y(), r.bottom())))
            result = getRect(r.topLeft(), m);
        break;
    case moveControl7:
        if (!(near(m.x(), r.left()) && near(m.y(), r.bottom())))
            result = getRect(m, r.topRight());
        break;
    // The bottom edge stays as the reference. For top 100 and bottom 199, dragging to y 50 gives
    // top 50 and height 149; dragging past the bottom to 250 turns the selection over, to top 199
    // and height 51. The other side handles work alike.
    case moveControl2:
        if (!near(m.y(), r.top())) {
            result.setTop(qMin(m.y(), r.bottom()));
            result.setHeight(std::abs(m.y() - r.bottom()));
        }
        break;
    case moveControl6:
        if (!near(m.y(), r.bottom())) {
            result.setTop(qMin(r.top(), m.y()));
            result.setHeight(std::abs(m.y() - r.top()));
        }
        break;
    case moveControl4:
        if (!near(m.x(), r.right())) {
            result.setLeft(qMin(r.left(), m.x()));
            result.setWidth(std::abs(m.x() - r.left()));
        }
        break;
    case moveControl8:
        if (!near(m.x(), r.left())) {
            result.setLeft(qMin(m.x(), r.right()));
            result.setWidth(std::abs(m.x() - r.right()));
        }
        break;
    default:
        result = QRect();
        break;
    }
    return result;
}

// Shortens the move so that the selection stays on the overlay. With fullWidth 1920 and the right
// edge at 1899, a move by 50 is cut to 20. The distance is taken again after each correction,
// since the next check depends on it.
void KivGrabWidget::checkMoveEndPoint()
{
    const QRect r = getRect(begPoint, endPoint);
    QPoint d = moveEndPoint - moveBeginPoint;
    if (r.left() + d.x() < 0)
        moveEndPoint.setX(moveBeginPoint.x() - r.left());
    d = moveEndPoint - moveBeginPoint;
    if (r.top() + d.y() < 0)
        moveEndPoint.setY(moveBeginPoint.y() - r.top());
    d = moveEndPoint - moveBeginPoint;
    if (r.right() + d.x() > fullWidth - 1)
        moveEndPoint.setX(moveBeginPoint.x() + fullWidth - 1 - r.right());
    d = moveEndPoint - moveBeginPoint;
    if (r.bottom() + d.y() > fullHeight - 1)
        moveEndPoint.setY(moveBeginPoint.y() + fullHeight - 1 - r.bottom());
}

// Both points shift by the same distance, so the size is kept.
QRect KivGrabWidget::calcMoveAllSelectedRect()
{
    checkMoveEndPoint();
    const QPoint d = moveEndPoint - moveBeginPoint;
    return getRect(begPoint + d, endPoint + d);
}

void KivGrabWidget::updateMouseShape(const QPoint &p)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (state) {
    case finishShot:
    case finishMoveShot: {
        const int position = queryControlPointPosition(p);
        shape = moveArea().contains(p) ? Qt::SizeAllCursor
                                       : handleCursor(position == moveControl9 ? moveControl0 : position);
        break;
    }
    // During a drag the cursor follows the action, not the place, as the pointer may well leave
    // the handle.
    case beginMoveShot:
        shape = Qt::SizeAllCursor;
        break;
    case beginControl:
        shape = handleCursor(controlPosition);
        break;
    case finishControl:
        shape = moveArea().contains(p) ? Qt::SizeAllCursor : handleCursor(queryControlPointPosition(p));
        break;
    default:
        break;
    }
    setCursor(shape);
}

// Puts the bar below the selection, aligned with its right edge, and pushes it back inside the
// overlay where it would stick out. With the overlay's bottom at 1079 and a bar 30 high, a
// selection ending at 1070 gets the bar at y 1049, over the selection.
void KivGrabWidget::showToolBar(const QRect &r)
{
    if (!toolBar || r.width() <= 0 || r.height() == 0)
        return;
    // Shown before it is measured, because Qt settles the size of a widget on its first show.
    if (toolBar->isHidden())
        toolBar->show();
    const QRect window = rect();
    const int w = toolBar->width();
    const int h = toolBar->height();
    int x = r.right() - w;
    int y = r.bottom() + borderWidth;
    if (y + h >= window.bottom())
        y = window.bottom() - h;
    if (x < 0)
        x = 0;
    else if (x + w >= window.right())
        x = window.right() - w;
    toolBar->move(x, y);
}

// Joins the messages for the flags of limitSize, with an "and" only between a width and a height
// part. Flags 1 and 8 together read as greatest width and least height reached.
QString KivGrabWidget::limitNoticeText() const
{
    QString text = trId("ID_Reach");
    if (constraintFlags & 1)
        text += trId("ID_kivgrabwidget_MaxWidth");
    if (constraintFlags & 4)
        text += trId("ID_kivgrabwidget_MinWidth");
    const bool width = constraintFlags & (1 | 4);
    if (constraintFlags & 2) {
        if (width)
            text += trId("ID_kivgrabwidget_And");
        text += trId("ID_kivgrabwidget_MaxHeight");
    }
    if (constraintFlags & 8) {
        if (width)
            text += trId("ID_kivgrabwidget_And");
        text += trId("ID_kivgrabwidget_MinHeight");
    }
    return text;
}

void KivGrabWidget::drawSizeLabel()
{
    const QRect &s = selectedRect;
    const QRect window = rect();
    int x = s.left() + borderWidth;
    // Above the selection if there is room for the label, otherwise inside its top edge.
    const int y = s.top() > infoHeight ? s.top() - infoHeight - borderWidth : s.top() + borderWidth;
    if (x + infoWidth - 1 > window.right())
        x = window.right() - infoWidth - borderWidth;
    const QRect box(x, y, infoWidth, infoHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(box, 5, 5);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, sizeLabelText());
}

// The size without the border, which is what saveGrabImage cuts before scaling. With a border of
// 4, a selection of 408 x 308 reads 400 * 300.
QString KivGrabWidget::sizeLabelText() const
{
    return QStringLiteral("%1 * %2")
        .arg(selectedRect.width() - 2 * borderWidth)
        .arg(selectedRect.height() - 2 * borderWidth);
}

void KivGrabWidget::drawLimitNotice()
{
    const QString text = limitNoticeText();
    const QRect &s = selectedRect;
    const QRect window = rect();
    // Leaves 10 pixels on either side of the text.
    const int boxWidth = painter.fontMetrics().horizontalAdvance(text) + 20;
    const int boxHeight = infoHeight;
    int x = 0;
    int y = 0;
    if (toolBar && toolBar->isVisible()) {
        const QRect bar = toolBar->geometry();
        y = bar.top();
        // The bar sits at the right end of the selection, so a centred notice is clear of it only
        // if the gap beside the notice holds the bar. With a selection 600 wide and a notice of
        // 200 the gap is 200: a bar of 150 fits, but one of 250 sends the notice to the bar's
        // right.
        if ((s.width() - boxWidth) / 2 < bar.width())
            x = bar.right() + 2;
        else
            x = s.left() + (s.width() - boxWidth) / 2;
        // No room to the right of the bar, so the notice goes to its left.
        if (x + boxWidth > window.right())
            x = bar.left() - boxWidth - 2;
    } else {
        // The first drag comes here, as the bar stays hidden until the button is released.
        x = qBound(window.left(), s.left() + (s.width() - boxWidth) / 2, window.right());
        y = s.bottom() + 2;
        if (y + boxHeight > window.bottom()) {
            y = window.bottom() - boxHeight - 2;
            x = s.right() + 2;
        }
    }
    const QRect box(x, y, boxWidth, boxHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(box, 5, 5);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

// The painter is a member that drawSizeLabel and drawLimitNotice draw with, so both may be called
// only between begin and end.
void KivGrabWidget::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // The shade is kept between paints in device pixels and made again only when size or ratio
    // changes: 1920 x 1080 at 1.5 needs 2880 x 1620.
    if (m_shade.size() != size() * ratio || !qFuzzyCompare(m_shade.devicePixelRatioF(), ratio)) {
        m_shade = QPixmap(size() * ratio);
        m_shade.setDevicePixelRatio(ratio);
        m_shade.fill(kShade);
    }
    painter.begin(this);
    painter.drawPixmap(0, 0, m_shade);
    if (state == initShot) {
        // The point (0,0) stands for no pointer position yet, so no tip is drawn for it.
        if (tipsPoint != QPoint(0, 0)) {
            const QRect box(tipsPoint + QPoint(10, 20), QSize(tipWidth, tipHeight));
            painter.fillRect(box, Qt::black);
            const QPoint at = box.topLeft() + QPoint(10, 20);
            painter.setPen(Qt::white);
            painter.drawText(at, trId("ID_CcreenShot_DragLeftButton"));
            painter.setPen(Qt::gray);
            painter.drawText(at + QPoint(0, 20), trId("ID_ESCToQuit"));
        }
    } else if (showsSelection(state)) {
        painter.drawRect(selectedRect);
        if (selectedRect.width() > 0 && selectedRect.height() != 0) {
            // Source mode replaces the shade; blending over it would leave the selection dark. The
            // mode must be set back, or the border and labels would overwrite instead of blend.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(selectedRect, kInterior);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        painter.setPen(QPen(borderColor, borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(selectedRect);
        // Brings the handle areas in line with the selection just drawn. Without this call,
        // presses would be tested against old places.
        draw8ControlPoint(selectedRect);
        if (selectedRect.width() >= minSelectedSize.width() && selectedRect.height() >= minSelectedSize.height())
            drawSizeLabel();
        // The notice shows only while a drag presses against a limit; the flags themselves outlast
        // the release.
        if ((state == beginShot || state == beginControl) && constraintFlags != 0)
            drawLimitNotice();
    }
    painter.end();
}
