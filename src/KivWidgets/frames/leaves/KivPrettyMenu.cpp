/*
 * Lays out, paints and tracks the rows of a pop-up menu by itself. The geometry builds up in
 * steps: sizeHint reserves room for shadow, pointer and rows, contentRect takes shadow and pointer
 * off again, and rowRect cuts the rest into rows. Painting and mouse handling both use rowRect, so
 * what is drawn and what is hit agree. Mouse moves store the hover mark in the actions, and the
 * next paint reads it from there.
 */
#include "frames/leaves/KivPrettyMenu.h"
#include "frames/leaves/NinePatch_p.h"

#include "basic/PaintedMenu_p.h"

#include <QAction>
#include <QCursor>
#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

namespace {
constexpr int kIconSize = 17;
// Covers the 17 pixels of the icon and leaves 7 before the text.
constexpr int kIconTextShift = 24; // icon and the spacing after it
constexpr qreal kCornerRadius = 4;
const QColor kHoverRow(0xF7, 0xF7, 0xF7);
const QColor kSeparator(0xF2, 0xF2, 0xF2);
const QColor kText(0x23, 0x23, 0x23);
const QColor kDisabledText(0xD3, 0xD3, 0xD3);
} // namespace

KivPrettyMenu::KivPrettyMenu(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_shadow(QStringLiteral(":/common/images/common/menu_shadow.png"))
{
    PaintedMenu::initMenuWidget(this, 12);
    // Closing deletes the menu, so it must be created on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
}

QAction *KivPrettyMenu::addAction(
    const QString &text, QObject *receiver, const char *member, const QKeySequence &shortcut)
{
    return addAction(QIcon(), text, receiver, member, shortcut);
}

QAction *KivPrettyMenu::addAction(
    const QIcon &icon, const QString &text, QObject *receiver, const char *member, const QKeySequence &shortcut)
{
    // The action has to be checkable because setChecked carries the hover mark.
    QAction *action = PaintedMenu::newCheckableAction(this, text, receiver, member, shortcut);
    action->setIcon(icon);
    m_actions.append(action);
    adjustSize();
    return action;
}

void KivPrettyMenu::setItemMargins(const QMargins &margins)
{
    m_itemMargins = margins;
    adjustSize();
}

// The position is the distance from the start of that side of the content to the triangle's base;
// -1 has paintEvent work it out from the content width.
void KivPrettyMenu::setArrow(Qt::AlignmentFlag side, int position)
{
    m_hasArrow = true;
    m_arrowSide = side;
    m_arrowPosition = position;
    adjustSize();
}

void KivPrettyMenu::setArrowSize(const QSize &size)
{
    m_arrowSize = size;
}

void KivPrettyMenu::exec(const QPoint &pos)
{
    move(pos);
    show();
}

QList<KivPrettyMenu::MenuItemUIInfo> KivPrettyMenu::getMenuItemUIInfo() const
{
    return m_rowInfos;
}

// Room is kept, and a triangle drawn, for these four sides only; with another alignment flag the
// menu looks as if it had no arrow.
bool KivPrettyMenu::arrowReservesRoom() const
{
    return m_hasArrow
        && (m_arrowSide == Qt::AlignLeft || m_arrowSide == Qt::AlignRight || m_arrowSide == Qt::AlignTop
            || m_arrowSide == Qt::AlignBottom);
}

QSize KivPrettyMenu::sizeHint() const
{
    const QFontMetrics fm(font());
    int textWidth = 0;
    for (const QAction *action : m_actions) {
        textWidth = qMax(textWidth, fm.horizontalAdvance(action->text()));
        // The flag is set here as a side effect of measuring, and drawRow relies on it. It is not
        // cleared again, so the icon column stays once an action has had an icon.
        if (!action->icon().isNull())
            m_hasIcons = true;
    }
    // Three rows without icons and a widest text of 100 pixels give 24 + 24 + 20 + 20 + 100 = 188
    // wide and 16 + 24 + 150 = 190 high; a top arrow of height 8 makes that 198.
    int width = m_itemMargins.left() + m_itemMargins.right() + kShadowMargins.left() + kShadowMargins.right()
        + textWidth + (m_hasIcons ? kIconTextShift : 0);
    int height = kShadowMargins.top() + kShadowMargins.bottom() + kRowHeight * m_actions.size();
    if (arrowReservesRoom()) {
        // On the left or right the triangle lies on its side, so its height adds to the menu's
        // width.
        if (m_arrowSide == Qt::AlignLeft || m_arrowSide == Qt::AlignRight)
            width += m_arrowSize.height();
        else
            height += m_arrowSize.height();
    }
    return { width, height };
}

// The white area without shadow band and pointer. A widget of 188 by 190 without arrow leaves 148
// by 150 at (20, 16), which is just the space of three rows.
QRect KivPrettyMenu::contentRect() const
{
    QRect r = rect().marginsRemoved(kShadowMargins);
    if (!arrowReservesRoom())
        return r;
    const int h = m_arrowSize.height();
    switch (m_arrowSide) {
    case Qt::AlignLeft:
        r.setLeft(r.left() + h);
        break;
    case Qt::AlignRight:
        r.setRight(r.right() - h);
        break;
    case Qt::AlignTop:
        r.setTop(r.top() + h);
        break;
    default:
        r.setBottom(r.bottom() - h);
        break;
    }
    return r;
}

QRect KivPrettyMenu::rowRect(int row) const
{
    const QRect content = contentRect();
    return { content.left(), content.top() + kRowHeight * row, content.width(), kRowHeight };
}

// Returns the row's action under the point, or null, and on the way unchecks the other actions.
// The hit itself is left as it is; mouseMoveEvent checks it if it is enabled.
QAction *KivPrettyMenu::hoverTest(const QPoint &pos) const
{
    QAction *hit = nullptr;
    for (int i = 0; i < m_actions.size(); ++i) {
        if (rowRect(i).contains(pos))
            hit = m_actions.at(i);
        else
            m_actions.at(i)->setChecked(false);
    }
    return hit;
}

void KivPrettyMenu::mouseReleaseEvent(QMouseEvent *event)
{
    QAction *action = hoverTest(event->pos());
    if (action && action->isEnabled()) {
        // The signal is emitted directly, so the action's own checked state, which only marks the
        // hover, is not toggled by the choice. A disabled row does not get here and leaves the
        // menu open.
        emit action->triggered(true);
        hide();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void KivPrettyMenu::mouseMoveEvent(QMouseEvent *event)
{
    QAction *action = hoverTest(event->pos());
    if (action && action->isEnabled())
        action->setChecked(true);
    update();
    QWidget::mouseMoveEvent(event);
}

void KivPrettyMenu::leaveEvent(QEvent *event)
{
    // The real cursor position is tested, so the marks vanish when the pointer is outside the
    // rows.
    hoverTest(mapFromGlobal(QCursor::pos()));
    update();
    QWidget::leaveEvent(event);
}

void KivPrettyMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawNinePatch(painter, rect(), kShadowMargins, m_shadow);

    const QRect content = contentRect();
    QPainterPath shape;
    shape.addRoundedRect(content, kCornerRadius, kCornerRadius);
    if (arrowReservesRoom()) {
        const int w = m_arrowSize.width();
        const int h = m_arrowSize.height();
        // With a top arrow, content 148 wide and a base of 22, the offset is (148 - 22) / 2 = 63,
        // which puts the tip 74 pixels from the left edge.
        const int o = m_arrowPosition == -1 ? (content.width() - w) / 2 : m_arrowPosition;
        // The base lies on the content's edge and the tip reaches h pixels into the room that
        // contentRect left free.
        QPolygon triangle;
        switch (m_arrowSide) {
        case Qt::AlignLeft:
            triangle << QPoint(content.left(), content.top() + o)
                     << QPoint(content.left() - h, content.top() + o + w / 2)
                     << QPoint(content.left(), content.top() + o + w);
            break;
        case Qt::AlignRight:
            triangle << QPoint(content.right(), content.top() + o)
                     << QPoint(content.right() + h, content.top() + o + w / 2)
                     << QPoint(content.right(), content.top() + o + w);
            break;
        case Qt::AlignTop:
            triangle << QPoint(content.left() + o, content.top())
                     << QPoint(content.left() + o + w / 2, content.top() - h)
                     << QPoint(content.left() + o + w, content.top());
            break;
        default:
            triangle << QPoint(content.left() + o, content.bottom())
                     << QPoint(content.left() + o + w / 2, content.bottom() + h)
                     << QPoint(content.left() + o + w, content.bottom());
            break;
        }
        QPainterPath arrow;
        arrow.addPolygon(triangle);
        arrow.closeSubpath();
        // One united outline serves as both clip and fill, so the rows painted later cannot spill
        // over the rounded corners.
        shape = shape.united(arrow);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(shape, Qt::ReplaceClip);
    // The rows cover the content only; the pointer needs the same white.
    painter.fillPath(shape, Qt::white);

    m_rowInfos.clear();
    for (int i = 0; i < m_actions.size(); ++i) {
        const QRect r = rowRect(i);
        QAction *action = m_actions.at(i);
        drawRow(painter, r, action, i != m_actions.size() - 1);
        // Recorded while painting, in screen coordinates, so the list is empty before the first
        // paint and keeps the old positions until the next one.
        m_rowInfos.append({ action->text(), QRect(mapToGlobal(r.topLeft()), mapToGlobal(r.bottomRight())) });
    }
}

void KivPrettyMenu::drawRow(QPainter &painter, const QRect &r, QAction *action, bool separator) const
{
    painter.fillRect(r, action->isChecked() ? kHoverRow : QColor(Qt::white));
    // The line takes the last pixel row of the row's own 50, so it adds no height; the last row
    // gets none.
    if (separator)
        painter.fillRect(QRect(r.left() + m_itemMargins.left(), r.bottom(),
                             r.width() - m_itemMargins.left() - m_itemMargins.right(), 1),
            kSeparator);
    QRect t = r.marginsRemoved(m_itemMargins);
    if (m_hasIcons) {
        if (!action->icon().isNull()) {
            const int inset = (t.height() - kIconSize) / 2;
            // With a 50-pixel row and no vertical margins the inset is (50 - 17) / 2 = 16, which
            // makes the icon area 17 wide and 18 high.
            const QRect iconRect(t.left(), t.top() + inset, kIconSize, t.height() - 2 * inset);
            action->icon().paint(
                &painter, iconRect, Qt::AlignCenter, action->isChecked() ? QIcon::Active : QIcon::Normal, QIcon::Off);
        }
        // Rows without an icon are shifted too, so that all texts start at the same place.
        t.setLeft(t.left() + kIconTextShift);
    }
    painter.setFont(font());
    painter.setPen(action->isEnabled() ? kText : kDisabledText);
    painter.drawText(t, Qt::AlignLeft | Qt::AlignVCenter, action->text());
}
