/*
 * Adds a clicked signal, a grey text painted over the right end and the reduced context menu to a
 * QLineEdit. Both constructors go through initTimer, so the timer exists before a right-click
 * hands it to execReduced together with the open flag.
 */
#include "KivBaseLineEdit.h"

#include "EditContextMenu_p.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int kMenuTimerMs = 100;
}

KivBaseLineEdit::KivBaseLineEdit(QWidget *parent) : QLineEdit(parent)
{
    initTimer();
}

KivBaseLineEdit::KivBaseLineEdit(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    initTimer();
}

void KivBaseLineEdit::initTimer()
{
    m_menuTimer = new QTimer(this);
    m_menuTimer->setInterval(kMenuTimerMs);
    m_menuTimer->setSingleShot(true);
}

void KivBaseLineEdit::setRightText(const QString &text)
{
    m_rightText = text;
}

void KivBaseLineEdit::mousePressEvent(QMouseEvent *event)
{
    // Emitted before the base class acts, so directly connected slots still see the old cursor
    // position and selection.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLineEdit::mousePressEvent(event);
}

void KivBaseLineEdit::paintEvent(QPaintEvent *event)
{
    // The base paints first, or it would cover the grey text.
    QLineEdit::paintEvent(event);
    if (m_rightText.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QColor(153, 153, 153));
    QFont f = painter.font();
    f.setPixelSize(14);
    f.setWeight(QFont::Normal);
    painter.setFont(f);
    const QFontMetrics fm(f);
    const int x = width() - fm.horizontalAdvance(m_rightText);
    // drawText takes a baseline: height 38 and font height 16 give 54 / 2 - 4 = 23.
    const int y = (height() + fm.height()) / 2 - 4;
    painter.drawText(x, y, m_rightText);
}

void KivBaseLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    EditContextMenu::execReduced(
        this, createStandardContextMenu(), mapToGlobal(event->pos()), m_menuTimer, &m_menuOpen);
}
