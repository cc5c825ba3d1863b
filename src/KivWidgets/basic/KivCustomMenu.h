#pragma once

#include "kivwidgets_global.h"

#include <QKeySequence>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;

namespace PaintedMenu {
class Session;
}

// A hand-painted pop-up menu of QActions: rows with optional SVG icons,
// one-pixel separators, an optional check mark, a hover fill and a red
// "delete" row. exec() runs a local event loop until the menu closes.
//
// A menu serves one exec(): when it closes, the menu deletes itself together
// with the frame exec() put it in. Allocate it with new and without a parent,
// and do not own it after exec() (hold it in a QPointer if you must look).
class KIVWIDGETS_EXPORT KivCustomMenu : public QWidget
{
    Q_OBJECT

public:
    struct MenuItemUIInfo {
        QString text;
        QRect rect; // the row in global screen coordinates
    };

    explicit KivCustomMenu(QWidget *parent = nullptr);
    ~KivCustomMenu() override;

    // A checkable action owned by the menu; receiver's member gets triggered(bool) queued.
    QAction *addAction(const QString &text, QObject *receiver = nullptr, const char *member = nullptr,
        const QString &iconPath = QString(), const QKeySequence &shortcut = QKeySequence());
    // The actions stay their owner's; a destroyed one drops out of the menu.
    void addActions(const QList<QAction *> &actions);
    QAction *addSeparator();
    // Inserts a separator just above action; null when action is not in the menu.
    QAction *insertSeparator(QAction *action);

    void setItemMargins(const QMargins &margins);
    void setMenuFixedWidth(int width);
    void setItemMinimumWidth(int width);
    void setMenuItemHeight(int height);
    void setCheckedIcon(const QString &svgPath);
    void setIconSize(const QSize &size);

    bool isEmpty() const;
    QSize getMenuSize() const;
    QList<MenuItemUIInfo> getMenuItemUIInfo() const;

    // Shows the menu's frame with its top-left corner at globalPos and returns
    // once the menu has closed; a choice arrives as the action's triggered(true).
    void exec(const QPoint &globalPos);
    // Embeds the menu in a shadowed frame that is a child of parent; the
    // caller places and shows the returned frame.
    QWidget *carpace(QWidget *parent, int bottomMargin);
    void release();

    QSize sizeHint() const override;

signals:
    void signalLeaveEvent();
    void signalEnterEvent();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QAction *mouseAt(const QPoint &pos);
    QVector<QRect> rows() const;
    void dropAction(QAction *action);
    void drawRow(QPainter &painter, QAction *action, const QRect &row);

    std::unique_ptr<PaintedMenu::Session> m_session;
    QList<QAction *> m_actions;
    QList<MenuItemUIInfo> m_itemInfos;
    QMargins m_itemMargins;
    int m_menuFixedWidth = 0;
    int m_itemMinimumWidth;
    QSize m_iconSize;
    QString m_checkedIcon;
    int m_itemHeight;
};
