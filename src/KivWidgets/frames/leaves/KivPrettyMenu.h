#pragma once

#include "kivwidgets_global.h"

#include <QKeySequence>
#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QAction;
class QIcon;
class QPainter;

// A self-painted pop-up menu: white 50-pixel rows (optional icon and a text)
// inside a drop shadow, with rounded corners and an optional pointer triangle
// on one side. A row's hover mark is the checked state of its action; choosing
// a row emits the action's triggered (queued to the receiver) and hides the menu.
class KIVWIDGETS_EXPORT KivPrettyMenu : public QWidget
{
    Q_OBJECT

public:
    struct MenuItemUIInfo {
        QString text;
        QRect rect; // global screen coordinates
    };

    static constexpr int kRowHeight = 50;
    static constexpr QMargins kShadowMargins { 20, 16, 20, 24 };

    explicit KivPrettyMenu(QWidget *parent = nullptr);

    QAction *addAction(
        const QString &text, QObject *receiver, const char *member, const QKeySequence &shortcut = QKeySequence());
    QAction *addAction(const QIcon &icon, const QString &text, QObject *receiver, const char *member,
        const QKeySequence &shortcut = QKeySequence());

    void setItemMargins(const QMargins &margins);
    void setArrow(Qt::AlignmentFlag side, int position);
    void setArrowSize(const QSize &size);
    // Moves the outer edge of the shadow band to the point and shows the menu; returns at once.
    void exec(const QPoint &pos);
    // Rows of the last paint.
    QList<MenuItemUIInfo> getMenuItemUIInfo() const;

    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool arrowReservesRoom() const;
    QRect contentRect() const;
    QRect rowRect(int row) const;
    QAction *hoverTest(const QPoint &pos) const;
    void drawRow(QPainter &painter, const QRect &r, QAction *action, bool separator) const;

    QList<QAction *> m_actions;
    QList<MenuItemUIInfo> m_rowInfos;
    QMargins m_itemMargins { 24, 0, 24, 0 };
    bool m_hasArrow = false;
    int m_arrowPosition = -1;
    Qt::AlignmentFlag m_arrowSide = Qt::AlignTop;
    QSize m_arrowSize { 22, 8 };
    mutable bool m_hasIcons = false;
    QPixmap m_shadow;
};
