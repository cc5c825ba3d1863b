#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QPushButton>

// A push button whose normal, hover, pressed and checked looks are pictures
// with background colours; it also reports right-button releases.
class KIVWIDGETS_EXPORT KivPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KivPushButton(QWidget *parent = nullptr);
    ~KivPushButton() override;

    // Takes effect at the next loadPixmap.
    void setBackgroundColor(const QColor &normal, const QColor &hover, const QColor &pressed);
    // An empty hover picture falls back to the normal one, an empty pressed
    // picture to the hover one; the checked look is the pressed one.
    void loadPixmap(const QString &normal, const QString &hover = QString(), const QString &pressed = QString());

signals:
    void mouseRightPress();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_normalColor = Qt::transparent;
    QColor m_hoverColor = Qt::transparent;
    QColor m_pressedColor = Qt::transparent;
};
