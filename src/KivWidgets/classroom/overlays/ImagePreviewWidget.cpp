#include "ImagePreviewWidget.h"
#include "ui_ImagePreviewWidget.h"

#include "basic/TrId.h"

#include "FramelessManager.h"
#include "KivGesture.h"
#include "KivTwoFingerScaleGesture.h"

#include <QGestureEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <qdrawutil.h>

// ImageViewWidget

ImageViewWidget::ImageViewWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageViewWidget"));
    resize(400, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ImageViewWidget::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
}

void ImageViewWidget::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    const int side = width() <= height() ? width() : height();
    const QPoint c = rect().center();
    QPainter painter(this);
    painter.drawPixmap(QRect(c.x() - side / 2, c.y() - side / 2, side, side), m_pixmap, m_pixmap.rect());
}

// Pinch geometry

QRect pinchedGeometry(const QRect &start, const QPointF &startCentre, const QPointF &centre, qreal factor,
    const QSize &minimum, const QRect &screen)
{
    factor = qMax(factor, 0.01);
    int width = int(start.width() * factor);
    if (width < minimum.width())
        width = minimum.width();
    else if (width > screen.width())
        width = screen.width();
    int height = int(start.height() * factor);
    if (height < minimum.height())
        height = minimum.height();
    else if (height > screen.height())
        height = screen.height();
    const QPoint movement = (centre - startCentre).toPoint();
    const qreal rx = start.width() >= 1 ? (startCentre.x() - start.left()) / start.width() : 0.5;
    const qreal ry = start.height() >= 1 ? (startCentre.y() - start.top()) / start.height() : 0.5;
    QRect rect(int(startCentre.x() - width * rx + movement.x()), int(startCentre.y() - height * ry + movement.y()),
        width, height);
    if (rect.left() < screen.left())
        rect.moveLeft(screen.left());
    if (rect.top() < screen.top())
        rect.moveTop(screen.top());
    if (rect.right() > screen.right())
        rect.moveRight(screen.right());
    if (rect.bottom() > screen.bottom())
        rect.moveBottom(screen.bottom());
    return rect;
}

// ImagePreviewWidget

ImagePreviewWidget::ImagePreviewWidget(const QPixmap &picture, QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::ImagePreviewWidget>())
{
    m_form->setupUi(this);
    // The title row takes the style's margins but on the right (-1: the style's);
    // a form can only give them all as numbers.
    m_form->horizontalLayout_2->setContentsMargins(-1, -1, 13, -1);

    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, true);
    connect(m_form->pushButton_2, &QPushButton::clicked, this, &ImagePreviewWidget::closeBtnClicked);
    connect(m_form->pushButton, &QPushButton::clicked, this, &ImagePreviewWidget::closeBtnClicked);
    connect(m_form->m_maxBtn, &QPushButton::clicked, this, &ImagePreviewWidget::onMaxBtnSlot);
    m_form->widget->setPixmap(picture);
    m_form->pushButton_2->setText(trId("ID_Close"));
    m_form->label->setText(trId("ID_ClusterInfo_ClassQRC"));
    setMinimumSize(360, 442);
    resize(360, 442);
    // Decoded once; each paint only draws its nine parts.
    m_shadow = QPixmap(QStringLiteral(":/im/images/common/shadow.png"));

    KivGesture::grab(m_form->widget_3, KivGesture::TwoFingerScale, nullptr);
    m_form->widget_3->installEventFilter(this);

    FramelessManager::createWindowHandle(this);
    FramelessManager::Options options;
    options.titleHeight = m_form->widget_2->minimumHeight();
    options.first = false;
    options.second = true;
    FramelessManager::addWindow(windowHandle(), options);
}

ImagePreviewWidget::~ImagePreviewWidget() = default;

void ImagePreviewWidget::setTitleText(const QString &text)
{
    m_form->label->setText(text);
}

void ImagePreviewWidget::onMaxBtnSlot()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

bool ImagePreviewWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_form->widget_3 || event->type() != QEvent::Gesture)
        return QWidget::eventFilter(watched, event);
    auto *gesture = static_cast<KivTwoFingerScaleGesture *>(
        static_cast<QGestureEvent *>(event)->gesture(KivGesture::type(KivGesture::TwoFingerScale)));
    if (!gesture)
        return QWidget::eventFilter(watched, event);
    if (gesture->state() == Qt::GestureFinished || gesture->state() == Qt::GestureCanceled) {
        m_gestureStartGeometry = QRect();
        return true;
    }
    if (gesture->state() == Qt::GestureStarted) {
        m_gestureStartGeometry = geometry();
        m_gestureStartCentre = gesture->center();
    }
    if (m_gestureStartGeometry.isNull())
        return true;
    QScreen *screen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen() : this->screen();
    const QRect target = pinchedGeometry(m_gestureStartGeometry, m_gestureStartCentre, gesture->center(),
        gesture->totalFactor(), minimumSize(), screen ? screen->geometry() : QRect());
    if (target != geometry())
        setGeometry(target);
    return true;
}

void ImagePreviewWidget::paintEvent(QPaintEvent *event)
{
    if (!m_shadow.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        qDrawBorderPixmap(&painter, rect(), QMargins(20, 20, 20, 20), m_shadow);
    }
    QWidget::paintEvent(event);
}

void ImagePreviewWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        m_form->m_maxBtn->setProperty("isMaximized", isMaximized());
        style()->unpolish(m_form->m_maxBtn);
        style()->polish(m_form->m_maxBtn);
        m_form->m_maxBtn->setAttribute(Qt::WA_UnderMouse, false);
        m_form->m_maxBtn->update();
    }
    QWidget::changeEvent(event);
}
