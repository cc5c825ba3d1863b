/*
 * Shows a list as a turning drum whose middle row is the current entry. Dragging shifts the rows
 * by m_offset pixels and moves m_currentIndex silently for each full row passed; the release picks
 * the nearest step, signals the value and animates the offset back to zero. The mouse wheel,
 * setDataList and setCurrentData change the index directly and signal at once.
 */
#include "basic/pickers/SlidingSeleactor.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QToolTip>
#include <QWheelEvent>

#include <cstdlib>

namespace {

constexpr int kSnapDurationMs = 300;

bool isDragButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::MiddleButton;
}

QFont rowFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

SlidingSeleactor::SlidingSeleactor(QWidget *parent)
    : QLabel(parent), m_rowStyles({ { 14, 100, 0 }, { 14, 50, 30 }, { 14, 25, 45 }, { 14, 15, 70 } }),
      m_snapAnimation(new QPropertyAnimation(this, "offset", this))
{
    m_snapAnimation->setDuration(kSnapDurationMs);
    m_snapAnimation->setEasingCurve(QEasingCurve::OutQuad);
    setMinimumWidth(20);
    // Delivers moves without a pressed button too, which the tooltips need.
    setMouseTracking(true);
}

// An empty list is ignored and the old entries stay. The current index is kept if the new list
// reaches that far, otherwise the last entry is taken: index 8 becomes 4 in a list of five. The
// signal goes out even for an unchanged index, since another value may now stand there.
void SlidingSeleactor::setDataList(QList<QPair<QString, QVariant>> list)
{
    if (list.isEmpty())
        return;
    m_entries = list;
    m_firstIndex = 0;
    m_lastIndex = m_entries.size() - 1;
    if (m_currentIndex < m_firstIndex || m_currentIndex > m_lastIndex)
        m_currentIndex = m_lastIndex;
    emitCurrent();
    repaint();
}

// Takes the first entry with this value and signals even if it was already current. An unknown
// value leaves the selection alone and sends no signal.
void SlidingSeleactor::setCurrentData(QVariant value)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).second == value) {
            m_currentIndex = i;
            emit valueChanged(value);
            break;
        }
    }
    update();
}

QVariant SlidingSeleactor::currentData() const
{
    if (m_currentIndex < 0 || m_currentIndex >= m_entries.size())
        return QVariant();
    return m_entries.at(m_currentIndex).second;
}

void SlidingSeleactor::setItemSize(int width, int height)
{
    m_itemWidth = width;
    // Every drag and hover step divides by the row height.
    m_itemHeight = qMax(1, height);
    setMinimumWidth(width);
    setMinimumHeight(m_itemHeight * m_visibleRows);
}

void SlidingSeleactor::setOffset(int value)
{
    m_offset = value;
    repaint();
}

void SlidingSeleactor::emitCurrent()
{
    if (!m_entries.isEmpty())
        emit valueChanged(currentData());
}

void SlidingSeleactor::mousePressEvent(QMouseEvent *event)
{
    if (!isDragButton(event->button()))
        return;
    // A running snap would go on writing m_offset against the drag.
    m_snapAnimation->stop();
    m_pressY = event->y();
    m_dragging = true;
}

void SlidingSeleactor::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isDragButton(event->button()))
        return;
    if (m_dragging && !m_entries.isEmpty()) {
        const int h = m_itemHeight;
        int start = m_offset;
        // With rows of 40, a release at offset 30 steps to the previous entry and snaps from 20 -
        // 30 = -10 to 0; at -30 it steps to the next and snaps from 10. At either end of the list
        // the index stays and the rows slide back from where they are.
        if (m_offset > h / 2) {
            if (m_currentIndex - 1 >= m_firstIndex) {
                start = h / 2 - m_offset;
                --m_currentIndex;
            }
        } else if (m_offset <= (-h) / 2) {
            if (m_currentIndex + 1 <= m_lastIndex) {
                start = -m_offset - h / 2;
                ++m_currentIndex;
            }
        }
        m_snapAnimation->setStartValue(start);
        m_snapAnimation->setEndValue(0);
        emitCurrent();
        m_snapAnimation->start();
    }
    m_dragging = false;
}

void SlidingSeleactor::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        const int y = event->y();
        const int h = m_itemHeight;
        // The first and last entries cannot be dragged past the middle. These two returns also
        // keep the index steps below inside the list.
        if (m_currentIndex == m_lastIndex && y <= m_pressY)
            return;
        if (m_currentIndex == m_firstIndex && y >= m_pressY)
            return;
        m_offset = y - m_pressY;
        // Moving the press point along by one row keeps later moves consistent: pressed at 100 and
        // now at 145, the offset of 45 becomes 5, the press point 140 and the index one less.
        if (m_offset > h) {
            m_pressY += h;
            m_offset %= h;
            --m_currentIndex;
            repaint();
            return;
        }
        if (m_offset < -h) {
            m_pressY -= h;
            m_offset %= h;
            ++m_currentIndex;
            repaint();
            return;
        }
        update();
    }
    updateToolTip(event);
    QLabel::mouseMoveEvent(event);
}

// Finds the entry under the pointer and shows its full text if the row is too narrow for it. With
// 7 rows of 40 and no offset, y = 130 falls in row 3, the middle one, which is the current entry.
void SlidingSeleactor::updateToolTip(QMouseEvent *event)
{
    const int half = m_visibleRows / 2;
    const int index = (event->y() - m_offset) / m_itemHeight + m_currentIndex - half;
    if (index < 0 || index >= m_entries.size())
        return;
    // Measured in the font paintEvent uses for that row, so the tooltip agrees with the elided
    // text.
    const QFont font = rowFont(m_rowStyles.at(qMin(std::abs(index - m_currentIndex), half)).at(0));
    const QString &text = m_entries.at(index).first;
    if (QFontMetrics(font).horizontalAdvance(text) > width())
        QToolTip::showText(event->globalPos(), text, this);
    else
        QToolTip::hideText();
}

void SlidingSeleactor::wheelEvent(QWheelEvent *event)
{
    if (m_entries.isEmpty())
        return;
    // One event moves one entry, however large its angle. At the ends the index stays, but the
    // value is signalled again.
    if (event->angleDelta().y() > 0)
        m_currentIndex = qMax(m_firstIndex, m_currentIndex - 1);
    else
        m_currentIndex = qMin(m_lastIndex, m_currentIndex + 1);
    emitCurrent();
    update();
}

void SlidingSeleactor::paintEvent(QPaintEvent *)
{
    if (m_entries.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int half = m_visibleRows / 2;
    for (int i = -half; i <= half; ++i) {
        const int index = m_currentIndex + i;
        if (index < m_firstIndex || index > m_lastIndex)
            continue;
        const int y = m_itemHeight * (i + half) + m_offset;
        // The distance picks the style, so m_rowStyles needs m_visibleRows / 2 + 1 entries, 4 for
        // 7 rows.
        const QVector<int> &style = m_rowStyles.at(qMin(std::abs(i), half));
        const int angle = style.at(2) * (i < 0 ? 1 : -1);
        const int centreY = y + m_itemHeight / 2;

        painter.save();
        // Tilts the row about its own centre line: the origin moves there, turns and moves back.
        // Rows above and below the middle lean in opposite directions.
        QTransform tilt;
        tilt.translate(width() / 2, centreY);
        tilt.rotate(angle, Qt::XAxis);
        tilt.translate(-(width() / 2), -centreY);
        painter.setTransform(tilt, true);
        const QFont font = rowFont(style.at(0));
        painter.setFont(font);
        QColor pen(Qt::black);
        pen.setAlpha(style.at(1) * 255 / 100);
        painter.setPen(pen);
        const QString text = QFontMetrics(font).elidedText(m_entries.at(index).first, Qt::ElideRight, width());
        painter.drawText(QRect(0, y, width(), m_itemHeight), Qt::AlignCenter, text);
        // Without this the tilts would add up from row to row, as setTransform combines with the
        // present one.
        painter.restore();
    }
}
