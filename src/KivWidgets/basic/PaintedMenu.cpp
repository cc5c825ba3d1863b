/*
 * Lays out, hit-tests and runs a hand-painted popup menu. hitTest matches the rectangles from
 * stackRows to the actions by index, so both need the same list in the same order. A Session works
 * in sequence: wrap puts the menu in its holder, run blocks in a nested event loop, and activate
 * or release ends that loop. The menu may be deleted meanwhile, so guarded pointers decide what
 * can still be touched.
 */
#include "PaintedMenu_p.h"

#include <QAction>
#include <QColor>
#include <QEventLoop>
#include <QGraphicsDropShadowEffect>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace PaintedMenu {

namespace {
const char kHoverProperty[] = "isHover";
constexpr int kCloseTimerMs = 100;
} // namespace

// Separators get a rectangle too, which keeps the indexes equal to those of the action list. With
// top 10, rowHeight 30 and action, separator, action, the rows start at 10, 40 and 41.
QVector<QRect> stackRows(const QRect &content, const QList<QAction *> &actions, int rowHeight)
{
    QVector<QRect> rows;
    rows.reserve(actions.size());
    int y = content.top();
    for (const QAction *action : actions) {
        const int h = action->isSeparator() ? 1 : rowHeight;
        rows.append(QRect(content.left(), y, content.width(), h));
        y += h;
    }
    return rows;
}

// The loop goes on after a hit so that later rows lose their hover as well. The hit action's own
// hover is left as it was, for the caller to set.
QAction *hitTest(const QVector<QRect> &rows, const QList<QAction *> &actions, const QPoint &pos)
{
    QAction *hit = nullptr;
    for (int i = 0; i < actions.size() && i < rows.size(); ++i) {
        QAction *action = actions.at(i);
        if (action->isSeparator())
            continue;
        if (rows.at(i).contains(pos))
            hit = action;
        else
            setHover(action, false);
    }
    return hit;
}

void initMenuWidget(QWidget *menu, int pixelSize)
{
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setMouseTracking(true);
    QFont f = menu->font();
    f.setPixelSize(pixelSize);
    menu->setFont(f);
}

QAction *newCheckableAction(
    QWidget *menu, const QString &text, QObject *receiver, const char *member, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, menu);
    action->setShortcut(shortcut);
    action->setCheckable(true);
    if (receiver && member)
        QObject::connect(action, SIGNAL(triggered(bool)), receiver, member, Qt::QueuedConnection);
    return action;
}

void setHover(QAction *action, bool hover)
{
    action->setProperty(kHoverProperty, hover);
}

bool isHovered(const QAction *action)
{
    return action->property(kHoverProperty).toBool();
}

// The timer has no slot; its running state alone marks the 100 ms after a click. As a child of the
// menu it goes with it.
Session::Session(QWidget *menu) : m_menu(menu), m_closeTimer(new QTimer(menu))
{
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(kCloseTimerMs);
}

Session::~Session()
{
    // A menu destroyed while its loop runs must not leave exec hanging.
    if (m_loop)
        m_loop->quit();
}

QWidget *Session::wrap(QWidget *holderParent, const HolderLook &look)
{
    auto *layout = new QVBoxLayout;
    layout->addWidget(m_menu);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(0);
    layout->setContentsMargins(look.margins);

    auto *holder = new QWidget(holderParent);
    holder->setLayout(layout);
    holder->setWindowFlags(look.flags);
    holder->setAttribute(Qt::WA_TranslucentBackground);

    auto *shadow = new QGraphicsDropShadowEffect(m_menu);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, look.shadowAlpha));
    shadow->setBlurRadius(look.shadowBlur);
    holder->setGraphicsEffect(shadow);

    m_holder = holder;
    return holder;
}

void Session::run(const QPoint &pos)
{
    m_exec = true;
    QPointer<QWidget> menuAlive(m_menu);
    // Kept apart from the session, which goes if the menu is deleted while open.
    const QPointer<QWidget> holder = m_holder;
    QEventLoop loop;
    m_loop = &loop;
    // wrap must have been called before, since it makes the holder shown here.
    holder->move(pos);
    holder->show();
    loop.exec();
    // A deleted menu may have taken the session with it, so the member is written only while the
    // menu lives.
    if (menuAlive)
        m_loop = nullptr;
    // Also when the loop ended without release (the menu deleted, the application quitting).
    if (holder) {
        holder->hide();
        holder->deleteLater();
    }
}

void Session::release()
{
    if (!m_exec)
        return;
    if (m_loop)
        m_loop->quit();
    if (m_holder) {
        m_holder->hide();
        m_holder->deleteLater();
    }
}

bool Session::activate(QAction *action)
{
    if (!action || !action->isEnabled())
        return false;
    if (m_holder) {
        // Started before the hide, so that releaseOnHide already answers false while the hide is
        // handled.
        m_closeTimer->start();
        m_holder->hide();
    }
    QPointer<QWidget> guard(m_menu);
    // Emitted directly instead of through trigger(), so a checkable action keeps its checked
    // state. A slot may delete the menu, and the guard then skips release.
    emit action->triggered(true);
    if (guard)
        release();
    return true;
}

bool Session::releaseOnHide() const
{
    return !m_closeTimer->isActive();
}

} // namespace PaintedMenu
