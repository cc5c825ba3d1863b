#include "KivConvertWsldWidget.h"

#include "basic/TrId.h"

#include "KivTouch.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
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

QSpacerItem *fixedSpacer(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

} // namespace

struct KivConvertWsldWidget::Form {
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QLabel *label_4 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QLabel *label_5 = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QSlider *horizontalSlider = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *percentIndicator = nullptr;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("KivConvertWsldWidget"));
        form->resize(349, 127);
        form->setMinimumSize(349, 127);
        horizontalLayout_2 = new QHBoxLayout(form);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(20, 10, 20, 30);

        horizontalLayout_5 = new QHBoxLayout;
        horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
        horizontalLayout_5->setSpacing(0);
        const QMargins defaults = horizontalLayout_5->contentsMargins();
        horizontalLayout_5->setContentsMargins(15, defaults.top(), defaults.right(), defaults.bottom());
        horizontalLayout_5->addItem(fixedSpacer(0, 20));
        label_4 = new QLabel(form);
        label_4->setObjectName(QStringLiteral("label_4"));
        label_4->setMinimumSize(37, 40);
        label_4->setMaximumSize(37, 40);
        label_4->setStyleSheet(QStringLiteral("image:url(:/images/convertWsld/converting.svg);"));
        horizontalLayout_5->addWidget(label_4);
        horizontalLayout_5->addItem(fixedSpacer(0, 20));
        horizontalLayout_2->addLayout(horizontalLayout_5);

        verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 14, verticalLayout->contentsMargins().right(), 14);

        horizontalLayout_6 = new QHBoxLayout;
        horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
        horizontalLayout_6->setSpacing(0);
        horizontalLayout_6->addItem(fixedSpacer(11, 0));
        label_5 = new QLabel(form);
        label_5->setObjectName(QStringLiteral("label_5"));
        label_5->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        label_5->setMinimumSize(0, 26);
        label_5->setStyleSheet(QStringLiteral("font-size: 12px;\nfont-weight: 400;\ncolor: #333333;\n\n\n"));
        label_5->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        label_5->setWordWrap(true);
        horizontalLayout_6->addWidget(label_5);
        horizontalLayout_6->addItem(fixedSpacer(5, 0));
        verticalLayout->addLayout(horizontalLayout_6);

        horizontalLayout_7 = new QHBoxLayout;
        horizontalLayout_7->setObjectName(QStringLiteral("horizontalLayout_7"));
        horizontalLayout_7->setSpacing(0);
        horizontalLayout_7->addItem(fixedSpacer(11, 0));
        horizontalSlider = new QSlider(form);
        horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
        horizontalSlider->setOrientation(Qt::Horizontal);
        horizontalSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        horizontalLayout_7->addWidget(horizontalSlider);
        horizontalLayout_7->addItem(fixedSpacer(16, 0));
        verticalLayout->addLayout(horizontalLayout_7);

        horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->addItem(fixedSpacer(11, 1));
        percentIndicator = new QLabel(form);
        percentIndicator->setObjectName(QStringLiteral("percentIndicator"));
        horizontalLayout->addWidget(percentIndicator);
        horizontalLayout->addItem(fixedSpacer(16, 0));
        verticalLayout->addLayout(horizontalLayout);

        horizontalLayout_2->addLayout(verticalLayout);

        form->setWindowTitle(QCoreApplication::translate("KivConvertWsldWidget", "Form"));
        label_5->setText(QCoreApplication::translate("KivConvertWsldWidget", "Turn to editable courseware "));
    }
};

KivConvertWsldWidget::KivConvertWsldWidget(QWidget *parent) : QWidget(parent), m_form(std::make_unique<Form>())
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
