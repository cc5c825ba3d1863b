#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <Qt>

class QAction;
class QEventLoop;
class QKeySequence;
class QObject;
class QString;
class QTimer;
class QWidget;

// What the two hand-painted menus share: the translucent holder with its
// shadow, the local loop of exec, the click that closes, and the row stacking.
namespace PaintedMenu {

struct HolderLook {
    QMargins margins;
    Qt::WindowFlags flags;
    int shadowAlpha;
    int shadowBlur;
};

// Rows stacked from the content's top: a separator takes one pixel, any other action rowHeight.
QVector<QRect> stackRows(const QRect &content, const QList<QAction *> &actions, int rowHeight);

// Clears "isHover" on every non-separator row away from pos and returns the
// action whose row holds pos (edges included); separators are never hit.
QAction *hitTest(const QVector<QRect> &rows, const QList<QAction *> &actions, const QPoint &pos);

// Translucent, mouse-tracking, with the menu's text size.
void initMenuWidget(QWidget *menu, int pixelSize);

// A checkable row action owned by menu; its triggered(bool) reaches member of
// receiver, queued, when both are given.
QAction *newCheckableAction(
    QWidget *menu, const QString &text, QObject *receiver, const char *member, const QKeySequence &shortcut);

void setHover(QAction *action, bool hover);
bool isHovered(const QAction *action);

class Session
{
public:
    explicit Session(QWidget *menu);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Puts the menu into a new holder (a child of holderParent) and returns it unshown.
    QWidget *wrap(QWidget *holderParent, const HolderLook &look);
    // Shows the holder at pos and runs the local loop until release; the
    // holder (and the menu in it) is then scheduled for deletion.
    void run(const QPoint &pos);
    void release();
    // The click on a row: hides the holder, emits triggered(true) and releases.
    // Returns false (the menu stays open) for no action or a disabled one.
    bool activate(QAction *action);
    // The hide caused by a click must not release before triggered is emitted.
    bool releaseOnHide() const;

    QWidget *holder() const { return m_holder; }
    bool isExec() const { return m_exec; }

private:
    QWidget *m_menu;
    QPointer<QEventLoop> m_loop;
    QPointer<QWidget> m_holder;
    bool m_exec = false;
    QTimer *m_closeTimer;
};

} // namespace PaintedMenu
