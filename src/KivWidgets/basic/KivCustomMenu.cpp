/*
 * Lays out, paints and tracks a menu by hand over one list, m_actions. sizeHint adds up the row
 * heights, and rows() yields the rectangles that both painting and hit testing use, so a click
 * lands on the row that was drawn. Adding or dropping an action calls adjustSize to keep the
 * widget in step with the list. Framing, the local loop and the release go through m_session: exec
 * and carpace wrap the menu with different flags, a mouse release offers it the hit action, and a
 * hide asks it whether to let go.
 */
#include "KivCustomMenu.h"

#include "PaintedMenu_p.h"
#include "PictureCache_p.h"
#include "TrId.h"

#include <QAction>
#include <QCursor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Blank ring around the rows. sizeHint adds it on both sides and rows() takes it off again, so the
// two must use the same value.
constexpr int kInset = 4;
constexpr int kCheckedIconSide = 24;
constexpr int kIconGap = 8;
constexpr int kCheckSpace = kCheckedIconSide + kIconGap;
constexpr int kFrameMargin = 20;
const char kIconPathKey[] = "iconPath";

// The icon path sits in the action's data as JSON text, such as {"iconPath":":/a.svg"}. Empty
// data, or data that is not a JSON object, yields an empty path, which callers read as "no icon".
QString iconPathOf(const QAction *action)
{
    const QJsonDocument doc = QJsonDocument::fromJson(action->data().toString().toUtf8());
    return doc.object().value(QLatin1String(kIconPathKey)).toString();
}

} // namespace

KivCustomMenu::KivCustomMenu(QWidget *parent)
    : QWidget(parent), m_session(std::make_unique<PaintedMenu::Session>(this)), m_itemMargins(12, 10, 12, 10),
      m_itemMinimumWidth(168), m_iconSize(20, 20), m_itemHeight(38)
{
    PaintedMenu::initMenuWidget(this, 14);
}

KivCustomMenu::~KivCustomMenu()
{
    // Actions handed in may be our own children, destroyed after our members.
    for (QAction *action : qAsConst(m_actions))
        disconnect(action, &QObject::destroyed, this, nullptr);
}

// Unlike the actions given to addActions, one made here is not watched for destruction, so it must
// stay alive as long as it is listed.
QAction *KivCustomMenu::addAction(
    const QString &text, QObject *receiver, const char *member, const QString &iconPath, const QKeySequence &shortcut)
{
    QAction *action = PaintedMenu::newCheckableAction(this, text, receiver, member, shortcut);
    if (!iconPath.isEmpty()) {
        const QJsonObject data { { QLatin1String(kIconPathKey), iconPath } };
        action->setData(QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
    }
    m_actions.append(action);
    adjustSize();
    return action;
}

void KivCustomMenu::addActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (!action)
            continue;
        // This changes the caller's own action, and it stays checkable after the menu is gone.
        action->setCheckable(true);
        m_actions.append(action);
        // When destroyed arrives the QAction part no longer exists; the captured pointer serves
        // only to find the entry and must not be dereferenced.
        connect(action, &QObject::destroyed, this, [this, action] { dropAction(action); });
    }
    adjustSize();
}

void KivCustomMenu::dropAction(QAction *action)
{
    m_actions.removeAll(action);
    // With its last action gone the menu has nothing to show, so it is released instead of
    // resized.
    if (m_actions.isEmpty())
        release();
    else
        adjustSize();
}

QAction *KivCustomMenu::addSeparator()
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    m_actions.append(separator);
    adjustSize();
    return separator;
}

QAction *KivCustomMenu::insertSeparator(QAction *action)
{
    QAction *separator = nullptr;
    // -1 stands for both a null action and one that is not listed; nothing is inserted then.
    const int index = action ? m_actions.indexOf(action) : -1;
    if (index >= 0) {
        separator = new QAction(this);
        separator->setSeparator(true);
        m_actions.insert(index, separator);
    }
    adjustSize();
    return separator;
}

void KivCustomMenu::setItemMargins(const QMargins &margins)
{
    m_itemMargins = margins;
    adjustSize();
}

void KivCustomMenu::setMenuFixedWidth(int width)
{
    // Stored only, like the other plain setters below: sizeHint reads the value the next time it
    // is asked.
    m_menuFixedWidth = width;
}

void KivCustomMenu::setItemMinimumWidth(int width)
{
    m_itemMinimumWidth = width;
}

void KivCustomMenu::setMenuItemHeight(int height)
{
    m_itemHeight = height;
}

void KivCustomMenu::setCheckedIcon(const QString &svgPath)
{
    m_checkedIcon = svgPath;
}

void KivCustomMenu::setIconSize(const QSize &size)
{
    m_iconSize = size;
}

bool KivCustomMenu::isEmpty() const
{
    return m_actions.isEmpty();
}

QSize KivCustomMenu::getMenuSize() const
{
    return sizeHint();
}

QList<KivCustomMenu::MenuItemUIInfo> KivCustomMenu::getMenuItemUIInfo() const
{
    return m_itemInfos;
}

// Example with the default margins, a check icon set and one row of 60 pixels of text with an
// icon: 8 + 24 + (60 + 28) + 32 = 152, raised to the minimum of 168. Two such rows and a separator
// are 8 + 2 * 38 + 1 = 85 high.
QSize KivCustomMenu::sizeHint() const
{
    int width = 2 * kInset + m_itemMargins.left() + m_itemMargins.right();
    int widest = 0;
    int height = 2 * kInset;
    const QFontMetrics fm = fontMetrics();
    for (const QAction *action : m_actions) {
        int w = fm.horizontalAdvance(action->text());
        if (!iconPathOf(action).isEmpty())
            w += m_iconSize.width() + kIconGap;
        widest = qMax(widest, w);
        height += action->isSeparator() ? 1 : m_itemHeight;
    }
    width += widest;
    if (!m_checkedIcon.isEmpty())
        width += kCheckSpace;
    if (m_itemMinimumWidth != 0 && width < m_itemMinimumWidth)
        width = m_itemMinimumWidth;
    // Applied last, so a fixed width beats both the minimum and the content; 0 switches either
    // limit off.
    if (m_menuFixedWidth != 0)
        width = m_menuFixedWidth;
    return QSize(width, height);
}

QVector<QRect> KivCustomMenu::rows() const
{
    return PaintedMenu::stackRows(rect().adjusted(kInset, kInset, -kInset, -kInset), m_actions, m_itemHeight);
}

QAction *KivCustomMenu::mouseAt(const QPoint &pos)
{
    return PaintedMenu::hitTest(rows(), m_actions, pos);
}

void KivCustomMenu::exec(const QPoint &globalPos)
{
    m_session->wrap(nullptr,
        { QMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin),
            Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint, 76, 20 });
    // The menu deletes itself on closing, so no member may be touched after this call.
    m_session->run(globalPos);
}

QWidget *KivCustomMenu::carpace(QWidget *parent, int bottomMargin)
{
    return m_session->wrap(parent,
        { QMargins(kFrameMargin, kFrameMargin, kFrameMargin, bottomMargin),
            Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint, 26, 20 });
}

void KivCustomMenu::release()
{
    m_session->release();
}

void KivCustomMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // The hit can be null. Only a release the session does not take goes on to QWidget.
    if (!m_session->activate(mouseAt(event->pos())))
        QWidget::mouseReleaseEvent(event);
}

void KivCustomMenu::mouseMoveEvent(QMouseEvent *event)
{
    QAction *action = mouseAt(event->pos());
    if (action && action->isEnabled())
        PaintedMenu::setHover(action, true);
    // Repaints even when no row was hit, so that a row the pointer has left can lose its fill.
    update();
    QWidget::mouseMoveEvent(event);
}

void KivCustomMenu::enterEvent(QEvent *event)
{
    emit signalEnterEvent();
    QWidget::enterEvent(event);
}

void KivCustomMenu::leaveEvent(QEvent *event)
{
    mouseAt(mapFromGlobal(QCursor::pos()));
    update();
    emit signalLeaveEvent();
    QWidget::leaveEvent(event);
}

void KivCustomMenu::hideEvent(QHideEvent *event)
{
    if (m_session->releaseOnHide())
        release();
    QWidget::hideEvent(event);
}

void KivCustomMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), 12, 12);

    // Rebuilt on each paint, so getMenuItemUIInfo reports the last painted positions and is empty
    // before the first paint. Separators are left out, so its indexes can differ from those of
    // m_actions.
    m_itemInfos.clear();
    const QVector<QRect> rowRects = rows();
    for (int i = 0; i < m_actions.size(); ++i) {
        QAction *action = m_actions.at(i);
        const QRect &row = rowRects.at(i);
        if (action->isSeparator()) {
            painter.setPen(QPen(QColor(230, 230, 230, 153), 1, Qt::SolidLine));
            painter.drawLine(row.bottomLeft(), row.bottomRight());
            continue;
        }
        drawRow(painter, action, row);
        m_itemInfos.append({ action->text(), QRect(mapToGlobal(row.topLeft()), mapToGlobal(row.bottomRight())) });
    }
}

void KivCustomMenu::drawRow(QPainter &painter, QAction *action, const QRect &row)
{
    const QMargins &m = m_itemMargins;
    // Reserved in every row, checked or not, so that text never runs under the mark; 0 also means
    // that no mark is drawn.
    const int checkSpace = m_checkedIcon.isEmpty() ? 0 : kCheckSpace;
    if (action->isEnabled() && PaintedMenu::isHovered(action)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#F5F5F5")));
        painter.drawRoundedRect(row, 8, 8);
    }
    if (checkSpace && action->isChecked()) {
        // QRect::right() is the last pixel inside, hence the + 1. A row from 4 with width 160 ends
        // at 164, so with a margin of 12 the mark starts at 164 - 12 - 24 = 128. The text
        // rectangle ends at 164 - 44 = 120, which leaves the gap of 8.
        const QRect check(row.right() + 1 - m.left() - kCheckedIconSide,
            row.top() + (row.height() - kCheckedIconSide) / 2, kCheckedIconSide, kCheckedIconSide);
        renderSvgFile(painter, m_checkedIcon, check);
    }
    QRect textRect = row.adjusted(m.left(), m.top(), -(m.right() + checkSpace), -m.bottom());
    const QString iconPath = iconPathOf(action);
    if (!iconPath.isEmpty()) {
        const QRect icon(
            QPoint(row.left() + m.left(), row.top() + (row.height() - m_iconSize.height()) / 2), m_iconSize);
        renderSvgFile(painter, iconPath, icon);
        textRect.setLeft(textRect.left() + m_iconSize.width() + kIconGap);
    }

    QColor color(QStringLiteral("#B2B2B2"));
    // The red row is recognised by its translated title alone; an enabled action titled in any
    // other way stays dark.
    if (action->isEnabled())
        color = QColor(action->text() == trId("ID_Delete") ? QStringLiteral("#F04438") : QStringLiteral("#1A1A1A"));
    // Keeps the text's font and pen from leaking into the rows that follow.
    painter.save();
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, action->text());
    painter.restore();
}
