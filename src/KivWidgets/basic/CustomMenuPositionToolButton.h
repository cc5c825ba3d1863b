#pragma once

#include "kivwidgets_global.h"

#include <QPointer>
#include <QToolButton>

class QMenu;

// A split tool button whose arrow opens, besides its menu, a widget of the
// caller's choice below the button; that widget goes when the menu is
// triggered or hides.
class KIVWIDGETS_EXPORT CustomMenuPositionToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CustomMenuPositionToolButton(QWidget *parent = nullptr);

    // Hides QToolButton::setMenu, which is not virtual.
    void setMenu(QMenu *menu);
    void customOffset(int x, int y);
    // Not owned and not reparented.
    void customPopupWidget(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool isPopupMenuMode() const;
    bool mouseEventHandler(QMouseEvent *event);
    void hideCustomPopup();

    int m_offsetX = 0;
    int m_offsetY = 10;
    QPointer<QWidget> m_customPopup;
    bool m_shown = false;
};
