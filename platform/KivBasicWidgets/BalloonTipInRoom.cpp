#include "BalloonTipInRoom.h"

BalloonTipInRoom::BalloonTipInRoom(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("BalloonTipInRoom{background-color:rgba(0,0,0,204);color:#FFFFFF;"
                                 "border-radius:4px;padding:0px 12px;font-size:12px;}"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QObject::deleteLater);
}

void BalloonTipInRoom::setText(const QString &text, Qt::TextFormat format, bool wordWrap)
{
    setTextFormat(format);
    setWordWrap(wordWrap);
    QLabel::setText(text);
    if (minimumWidth() != maximumWidth())
        adjustSize();
}

void BalloonTipInRoom::setShowTime(int ms)
{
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
