/*
 * Shows a short text notice in one of two builds, chosen by the constructor and sharing one timer.
 * The plain build is itself the label and deletes itself on timeout. The coloured build holds an
 * inner label, and a set m_textLabel is how setText and the size hints tell the two apart. Showing
 * runs through setVisible, which calls the position function, and then showEvent, which centres an
 * unplaced tip, raises it if asked and starts the timer.
 */
#include "BalloonTipInRoom.h"

#include <QHBoxLayout>

BalloonTipInRoom::BalloonTipInRoom(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("BalloonTipInRoom{background-color:rgba(0,0,0,204);color:#FFFFFF;"
                                 "border-radius:4px;padding:0px 12px;font-size:12px;}"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QObject::deleteLater);
}

BalloonTipInRoom::BalloonTipInRoom(const QString &background, const QString &textColor, QWidget *parent)
    : QLabel(parent)
{
    initColoured(background, textColor, background, 4);
}

BalloonTipInRoom::BalloonTipInRoom(
    const QString &background, const QString &textColor, const QString &border, int radius, QWidget *parent)
    : QLabel(parent)
{
    initColoured(background, textColor, border, radius);
}

void BalloonTipInRoom::initColoured(
    const QString &background, const QString &textColor, const QString &border, int radius)
{
    setAttribute(Qt::WA_StyledBackground);
    // A negative radius is written as 0px, so the style sheet stays well formed.
    setStyleSheet(QStringLiteral("BalloonTipInRoom{background-color:%1;border:1px solid %2;border-radius:%3px;}")
                      .arg(background, border)
                      .arg(qMax(0, radius)));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("tipTextLabel"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setStyleSheet(QStringLiteral("QLabel{color:%1;background:transparent;}").arg(textColor));
    layout->addWidget(m_textLabel);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonTipInRoom::setText(const QString &text, Qt::TextFormat format, bool wordWrap)
{
    QLabel *label = m_textLabel ? m_textLabel.data() : this;
    label->setTextFormat(format);
    label->setWordWrap(wordWrap);
    label->setText(text);
    // Equal minimum and maximum mean a fixed width, which is left alone, and then the height is
    // not adjusted either. Otherwise the tip takes the size of the new text.
    if (minimumWidth() != maximumWidth())
        adjustSize();
}

void BalloonTipInRoom::setTextStyleSheet(const QString &styleSheet)
{
    if (!m_textLabel)
        return;
    m_textLabel->setStyleSheet(styleSheet);
    if (minimumWidth() != maximumWidth())
        adjustSize();
}

void BalloonTipInRoom::setPositionFunction(const PositionFunction &position)
{
    m_position = position;
    if (m_position && isVisible())
        m_position();
}

void BalloonTipInRoom::setVisible(bool visible)
{
    // Read before QLabel::setVisible changes the state. A tip already on screen gets no new show
    // event, so its timer is restarted here, while a hidden one has it started by showEvent.
    const bool again = visible && isVisible();
    if (visible && m_position)
        m_position();
    QLabel::setVisible(visible);
    if (again && m_showTimeMs > 0)
        m_timer.start(m_showTimeMs);
}

QSize BalloonTipInRoom::sizeHint() const
{
    if (!m_textLabel)
        return QLabel::sizeHint();
    // QWidget's hint comes from the layout, which measures the inner label. Polishing that label
    // first applies its style sheet, so its font and padding count in the result.
    m_textLabel->ensurePolished();
    return QWidget::sizeHint();
}

QSize BalloonTipInRoom::minimumSizeHint() const
{
    if (!m_textLabel)
        return QLabel::minimumSizeHint();
    m_textLabel->ensurePolished();
    return QWidget::minimumSizeHint();
}

void BalloonTipInRoom::setShowTime(int ms)
{
    // Negative times become 0, which starts no timer.
    m_showTimeMs = qMax(0, ms);
    if (isVisible() && m_showTimeMs > 0)
        m_timer.start(m_showTimeMs);
}

void BalloonTipInRoom::setTopmost()
{
    m_topmost = true;
    raise();
}

void BalloonTipInRoom::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    // A tip that was given no position appears in the middle of its parent.
    if (parentWidget() && !isWindow() && !testAttribute(Qt::WA_Moved))
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    if (m_topmost)
        raise();
    if (m_showTimeMs > 0)
        m_timer.start(m_showTimeMs);
}
