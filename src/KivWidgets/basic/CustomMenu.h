#pragma once

#include "kivwidgets_global.h"

#include <QKeySequence>
#include <QList>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;

namespace PaintedMenu {
class Session;
}

// The simpler hand-painted pop-up menu: checkable QActions in fixed 35-pixel
// rows with a hover fill and an optional check mark.
//
// A menu serves one exec(): when it closes, the menu deletes itself together
// with the frame exec() put it in. Allocate it with new and do not own it
// after exec() (hold it in a QPointer if you must look).
class KIVWIDGETS_EXPORT CustomMenu : public QWidget
{
    Q_OBJECT

public:
    CustomMenu();
    ~CustomMenu() override;

    // A checkable action owned by the menu; receiver's member gets triggered(bool) queued.
    QAction *addAction(
        const QString &text, QObject *receiver, const char *member, const QKeySequence &shortcut = QKeySequence());
    void setItemMargins(const QMargins &margins);
    void setItemMinimumWidth(int width);
    void setCheckedIcon(const QString &svgPath);

    // Shows the menu's frame (a child of parent) with its top-left corner at
    // globalPos and returns once the menu has closed.
    void exec(const QPoint &globalPos, QWidget *parent);
    // Embeds the menu in a shadowed frame that is a child of parent; the
    // caller places and shows the returned frame.
    QWidget *carpace(QWidget *parent);

    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void release();
    QAction *mouseAt(const QPoint &pos);
    QVector<QRect> rows() const;

    std::unique_ptr<PaintedMenu::Session> m_session;
    QList<QAction *> m_actions;
    QMargins m_itemMargins;
    int m_itemMinimumWidth = 0;
    QString m_checkedIcon;
};
