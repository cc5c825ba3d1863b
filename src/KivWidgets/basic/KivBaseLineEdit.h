#pragma once

#include "kivwidgets_global.h"

#include <QLineEdit>
#include <QString>

class QTimer;

// The base of the library's line edits: a right-click menu cut down to copy,
// paste, cut and delete, an optional grey text at the right end, and a
// clicked signal on every left press.
class KIVWIDGETS_EXPORT KivBaseLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KivBaseLineEdit(QWidget *parent = nullptr);
    explicit KivBaseLineEdit(const QString &text, QWidget *parent = nullptr);

    // Drawn from the next paint on; the edit keeps no room for it.
    void setRightText(const QString &text);
    // True while the edit's context menu is open.
    bool isPopupedMenu() const { return m_menuOpen; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void initTimer();

    QTimer *m_menuTimer = nullptr;
    bool m_menuOpen = false;

private:
    QString m_rightText;
};
