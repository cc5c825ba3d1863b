#include "WaitingSpinnerWidget.h"

#include <QEvent>
#include <QPainter>
#include <QTextDocument>

namespace {
constexpr int kRadius = 10;
constexpr int kLineLength = 7;
constexpr int kTextGap = 8;
} // namespace

WaitingSpinnerWidget::WaitingSpinnerWidget(QWidget *parent, bool centerOnParent, bool disableParentWhenSpinning)
    : QWidget(parent)
    , m_centerOnParent(centerOnParent)
    , m_disableParent(disableParentWhenSpinning)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !disableParentWhenSpinning);
    setMinimumSize(2 * (kRadius + kLineLength) + 2, 2 * (kRadius + kLineLength) + 2);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kLineCount;
        update();
    });
    if (parent && centerOnParent)
        parent->installEventFilter(this);
    QWidget::hide();
}

WaitingSpinnerWidget::~WaitingSpinnerWidget()
{
    // Deleted while spinning: give the parent its input back.
    if (m_timer.isActive() && m_disableParent && parentWidget())
        parentWidget()->setEnabled(true);
}

void WaitingSpinnerWidget::setText(const QString &text, bool richText)
{
    m_text = text;
    m_richText = richText;
    update();
}

void WaitingSpinnerWidget::start()
{
    followParent();
    QWidget::show();
    if (m_disableParent && parentWidget())
        parentWidget()->setEnabled(false);
    if (!m_timer.isActive())
        m_timer.start();
}

void WaitingSpinnerWidget::stop()
{
    if (!m_timer.isActive() && isHidden())
        return;
    m_timer.stop();
    QWidget::hide();
    if (m_disableParent && parentWidget())
        parentWidget()->setEnabled(true);
}

void WaitingSpinnerWidget::followParent()
{
    if (m_centerOnParent && parentWidget())
        setGeometry(parentWidget()->rect());
}

bool WaitingSpinnerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

void WaitingSpinnerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QTextDocument doc;
    if (m_richText)
        doc.setHtml(m_text);
    else
        doc.setPlainText(m_text);
    doc.setDefaultFont(font());
    doc.setTextWidth(width());
    const qreal textHeight = m_text.isEmpty() ? 0.0 : doc.size().height() + kTextGap;

    const QPointF centre(width() / 2.0, (height() - textHeight) / 2.0);
    painter.translate(centre);
    for (int i = 0; i < kLineCount; ++i) {
        const int age = (m_step - i + kLineCount) % kLineCount;
        QColor c(0x00, 0x92, 0x65);
        c.setAlphaF(1.0 - 0.8 * age / kLineCount);
        painter.setPen(QPen(c, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.rotate(360.0 * i / kLineCount);
        painter.drawLine(QPointF(0, -kRadius), QPointF(0, -kRadius - kLineLength));
        painter.restore();
    }
    if (!m_text.isEmpty()) {
        painter.resetTransform();
        const qreal idealWidth = doc.idealWidth();
        painter.translate((width() - idealWidth) / 2.0, centre.y() + kRadius + kLineLength + kTextGap);
        doc.drawContents(&painter);
    }
}
