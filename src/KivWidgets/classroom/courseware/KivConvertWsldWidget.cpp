#include "KivConvertWsldWidget.h"
#include "ui_KivConvertWsldWidget.h"

#include "basic/TrId.h"

#include "KivTouch.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QWindow>
#include <qdrawutil.h>

#include <cmath>

namespace {

constexpr int kAnchorInset = 7;
constexpr int kIndicatorGap = 5;

const char kSliderStyle[] = "QSlider::groove:horizontal {background-color: #E8E8E8;border-radius: 2px;height: 4px;}"
                            "QSlider::handle:horizontal {background: #009265;width: 8px;border-radius: 2px;}"
                            "QSlider::sub-page:horizontal {background: #009265;border-top-left-radius: 2px;border-"
                            "bottom-left-radius: 2px;}";

} // namespace

KivConvertWsldWidget::KivConvertWsldWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::KivConvertWsldWidget>())
{
    m_form->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);

    m_form->horizontalSlider->setStyleSheet(QString::fromLatin1(kSliderStyle));
    m_form->horizontalSlider->setEnabled(false);
    m_form->percentIndicator->setStyleSheet(QStringLiteral("QLabel{color:#009265;font-size:10px;font-weight:400;}"));
    m_form->percentIndicator->hide();

    winId();
    if (QWindow *window = windowHandle()) {
        connect(window, &QWindow::activeChanged, this, [this] {
            if (!isActiveWindow())
                hide();
        });
    }
    connect(KivTouch::instance(), &KivTouch::mousePressed, this, [this](QWindow *, const QPoint &globalPos, bool) {
        if (!rect().contains(mapFromGlobal(globalPos)))
            hide();
    });

    m_background.load(QStringLiteral(":/images/convertWsld/bg.png"));
    m_form->label_5->setText(trId("ID_kivconvertwsldwidget_ConvertToCloudSlideing"));
    m_form->label_5->setToolTip(trId("ID_kivconvertwsldwidget_ConvertToCloudSlideing"));
}

KivConvertWsldWidget::~KivConvertWsldWidget() = default;

QVector<quint64> KivConvertWsldWidget::scheduleDelays()
{
    QVector<quint64> powers;
    for (int i = 1; i <= kScheduleSteps; ++i)
        powers.append(static_cast<quint64>(std::pow(16.0 * i, 4)));
    const quint64 divisor = powers.last() / kScheduleEndMs;
    QVector<quint64> delays;
    for (quint64 value : qAsConst(powers))
        delays.append(value / divisor);
    return delays;
}

void KivConvertWsldWidget::startConvert()
{
    m_schedule += scheduleDelays();
    for (quint64 delay : qAsConst(m_schedule))
        QTimer::singleShot(static_cast<int>(delay), this, &KivConvertWsldWidget::onScheduledStep);
}

void KivConvertWsldWidget::onScheduledStep()
{
    // Only the host's report of the end runs past the schedule, however
    // often the schedule was started.
    if (m_progress >= kScheduleSteps)
        return;
    onUpdateProgress();
}

void KivConvertWsldWidget::onUpdateProgress()
{
    // A second tick connection must not report the end twice.
    if (m_progress >= 100)
        return;
    m_progress = qMin(m_progress + 1, 100.0);
    setConvertProgress(m_progress, 100);
    if (static_cast<int>(m_progress) == 100) {
        if (m_completionTimer && m_completionTimer->isActive())
            m_completionTimer->stop();
        emit signalCompliteConvert();
    }
}

void KivConvertWsldWidget::compliteConvert()
{
    const int remaining = static_cast<int>(100 - m_progress);
    if (remaining <= 0)
        return;
    if (!m_completionTimer)
        m_completionTimer = new QTimer(this);
    connect(m_completionTimer, &QTimer::timeout, this, &KivConvertWsldWidget::onUpdateProgress);
    m_completionTimer->start(kCompletionMs / remaining);
}

void KivConvertWsldWidget::setConvertProgress(double current, double total)
{
    QSlider *slider = m_form->horizontalSlider;
    slider->setMaximum(static_cast<int>(total));
    slider->setValue(static_cast<int>(current));
    const QPoint left = slider->geometry().topLeft() + QPoint(kAnchorInset, 0);
    const QPoint right = slider->geometry().topRight() + QPoint(-kAnchorInset, 0);
    QString text;
    QPoint anchor = left;
    if (total == 0) {
        text = QStringLiteral("0%");
    } else {
        const double ratio = current / total;
        text = trId("ID_Online_Converting") + QStringLiteral(": %1%").arg(100 * ratio, 0, 'g');
        anchor = (QPointF(left) + QPointF(right - left) * ratio).toPoint();
    }
    QLabel *indicator = m_form->percentIndicator;
    indicator->setText(text);
    indicator->adjustSize();
    indicator->show();
    indicator->move(anchor - QPoint(indicator->width() / 2, indicator->height() + kIndicatorGap));
}

void KivConvertWsldWidget::setIsWord(bool isWord)
{
    if (!isWord)
        return;
    m_form->label_4->setStyleSheet(QStringLiteral("image:url(:/images/convertXdoc/convertTips.svg)"));
    m_form->label_5->setText(trId("ID_kivconvertwsldwidget_ConvertToXdocTips"));
}

void KivConvertWsldWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawBorderPixmap(&painter, rect(), QMargins(), m_background);
}
