#include "basic/pickers/KivImageSliderWidget.h"

#include "KivBaseUtils.h"
#include "ui_KivImageSliderWidget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

KivImageSliderWidget::KivImageSliderWidget(QWidget *parent) : QWidget(parent), ui(new Ui::KivImageSliderWidget)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    for (QToolButton *button : { ui->toolButton_zoomin, ui->toolButton_zoomout }) {
        button->setAttribute(Qt::WA_AcceptTouchEvents);
        button->installEventFilter(this);
    }
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    connect(ui->widget, &KivSliderBar::signalScaleChanged, this, &KivImageSliderWidget::signalScaleChanged);
    connect(ui->widget, &KivSliderBar::signalScaleFinish, this, &KivImageSliderWidget::signalScaleFinish);
    connect(ui->toolButton_zoomin, &QToolButton::clicked, this, &KivImageSliderWidget::signalZoomin);
    connect(ui->toolButton_zoomout, &QToolButton::clicked, this, &KivImageSliderWidget::signalZoomout);
}

KivImageSliderWidget::~KivImageSliderWidget()
{
    delete ui;
}

void KivImageSliderWidget::setRange(double minimum, double maximum)
{
    ui->widget->setRange(minimum, maximum);
}

void KivImageSliderWidget::setCurrentScale(double scale)
{
    ui->widget->setCurrentScale(scale);
}

void KivImageSliderWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap background(QStringLiteral(":/images/imageslider_background.png"));
    qDrawBorderPixmap(&painter, rect(), m_backgroundMargins, background, background.rect(), m_backgroundMargins);
    painter.end();
    QWidget::paintEvent(event);
}

bool KivImageSliderWidget::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    const bool zoomButton = button == ui->toolButton_zoomin || button == ui->toolButton_zoomout;
    if (zoomButton && button->isEnabled() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->source() == Qt::MouseEventSynthesizedBySystem) {
        // After a tap the pointer would stay over the button and keep its hover look.
        const QPoint pos = QCursor::pos();
        if (QScreen *screen = KivBaseUtils::screen(pos))
            QCursor::setPos(screen, pos - QPoint(button->width(), 0));
    }
    return QObject::eventFilter(watched, event);
}
