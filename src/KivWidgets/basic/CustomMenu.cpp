#include "CustomMenu.h"

#include "PaintedMenu_p.h"
#include "PictureCache_p.h"

#include <QAction>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kInsetV = 3;
constexpr int kRowHeight = 35;
constexpr int kCheckedIconSide = 16;
constexpr int kCheckSpace = kCheckedIconSide + 4;
constexpr int kFrameMargin = 10;

} // namespace

CustomMenu::CustomMenu() : m_session(std::make_unique<PaintedMenu::Session>(this)), m_itemMargins(24, 0, 24, 0)
{
    PaintedMenu::initMenuWidget(this, 13);
}

CustomMenu::~CustomMenu() = default;

QAction *CustomMenu::addAction(const QString &text, QObject *receiver, const char *member, const QKeySequence &shortcut)
{
    QAction *action = PaintedMenu::newCheckableAction(this, text, receiver, member, shortcut);
    m_actions.append(action);
    adjustSize();
    return action;
}

void CustomMenu::setItemMargins(const QMargins &margins)
{
    m_itemMargins = margins;
    adjustSize();
}

void CustomMenu::setItemMinimumWidth(int width)
{
    m_itemMinimumWidth = width;
}

void CustomMenu::setCheckedIcon(const QString &svgPath)
{
    m_checkedIcon = svgPath;
}

QSize CustomMenu::sizeHint() const
{
    int widest = 0;
    const QFontMetrics fm = fontMetrics();
    for (const QAction *action : m_actions)
        widest = qMax(widest, fm.horizontalAdvance(action->text()));
    int width = m_itemMargins.left() + m_itemMargins.right() + widest;
    if (!m_checkedIcon.isEmpty())
        width += kCheckSpace;
    if (m_itemMinimumWidth != 0 && width < m_itemMinimumWidth)
        width = m_itemMinimumWidth;
    return QSize(width, 2 * kInsetV + kRowHeight * int(m_actions.size()));
}

QVector<QRect> CustomMenu::rows() const
{
    return PaintedMenu::stackRows(rect().adjusted(0, kInsetV, 0, -kInsetV), m_actions, kRowHeight);
}

QAction *CustomMenu::mouseAt(const QPoint &pos)
{
    return PaintedMenu::hitTest(rows(), m_actions, pos);
}

void CustomMenu::exec(const QPoint &globalPos, QWidget *parent)
{
    m_session->wrap(parent,
        { QMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin),
            Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint, 76, 10 });
    m_session->run(globalPos);
}

QWidget *CustomMenu::carpace(QWidget *parent)
{
    return m_session->wrap(parent,
        { QMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin),
            Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint, 26, 40 });
}

void CustomMenu::release()
{
    m_session->release();
}

void CustomMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_session->activate(mouseAt(event->pos())))
        QWidget::mouseReleaseEvent(event);
}

void CustomMenu::mouseMoveEvent(QMouseEvent *event)
{
    QAction *action = mouseAt(event->pos());
    if (action && action->isEnabled())
        PaintedMenu::setHover(action, true);
    update();
    QWidget::mouseMoveEvent(event);
}

void CustomMenu::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void CustomMenu::leaveEvent(QEvent *event)
{
    mouseAt(mapFromGlobal(QCursor::pos()));
    update();
    QWidget::leaveEvent(event);
}

void CustomMenu::hideEvent(QHideEvent *event)
{
    if (m_session->releaseOnHide())
        release();
    QWidget::hideEvent(event);
}

void CustomMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), 3, 3);

    const QMargins &m = m_itemMargins;
    const int checkSpace = m_checkedIcon.isEmpty() ? 0 : kCheckSpace;
    const QVector<QRect> rowRects = rows();
    for (int i = 0; i < m_actions.size(); ++i) {
        QAction *action = m_actions.at(i);
        const QRect &row = rowRects.at(i);
        if (action->isEnabled() && PaintedMenu::isHovered(action))
            painter.fillRect(row, QColor(QStringLiteral("#F0F0F0")));
        if (checkSpace && action->isChecked()) {
            const QRect check(row.left() + m.left(), row.top() + (row.height() - kCheckedIconSide) / 2,
                kCheckedIconSide, kCheckedIconSide);
            renderSvgFile(painter, m_checkedIcon, check);
        }
        const QRect textRect = row.adjusted(m.left() + checkSpace, m.top(), -m.right(), -m.bottom());
        painter.save();
        painter.setFont(font());
        painter.setPen(QColor(action->isEnabled() ? QStringLiteral("#333333") : QStringLiteral("#B2B2B2")));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, action->text());
        painter.restore();
    }
}
