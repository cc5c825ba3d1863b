/*
 * Builds one style sheet from stored colours and picture paths, so Qt's style engine switches the
 * looks without any painting code here. Set the colours first, as loadPixmap() writes them into
 * the sheet.
 */
#include "basic/buttons/KivPushButton.h"

#include "KivLogging_p.h"
#include <QDebug>
#include <QMouseEvent>

KivPushButton::KivPushButton(QWidget *parent) : QPushButton(parent) { }

KivPushButton::~KivPushButton() = default;

void KivPushButton::setBackgroundColor(const QColor &normal, const QColor &hover, const QColor &pressed)
{
    m_normalColor = normal;
    m_hoverColor = hover;
    m_pressedColor = pressed;
}

void KivPushButton::loadPixmap(const QString &normal, const QString &hover, const QString &pressed)
{
    if (normal.isEmpty()) {
        qCDebug(lcKivBasic) << "normalPic is empty!";
        // The previous style sheet stays in force.
        return;
    }
    const QString hoverPic = hover.isEmpty() ? normal : hover;
    const QString pressedPic = pressed.isEmpty() ? hoverPic : pressed;
    // Pressed and checked come after hover because, of equally specific rules, the last one wins.
    // The arguments are replaced in one pass, so a percent sign in a path is not expanded again.
    setStyleSheet(QStringLiteral("QPushButton {border: none; background-color: %1; image: url(\"%2\"); }"
                                 "QPushButton:hover {border: none; background-color: %3; image: url(\"%4\"); }"
                                 "QPushButton:pressed {border: none; background-color: %5; image: url(\"%6\"); }"
                                 "QPushButton:checked {border: none; background-color: %5; image: url(\"%6\"); }")
                      .arg(m_normalColor.name(QColor::HexArgb), normal, m_hoverColor.name(QColor::HexArgb), hoverPic,
                          m_pressedColor.name(QColor::HexArgb), pressedPic));
}

void KivPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class emits clicked for the left button only, so the right one is reported
    // separately.
    if (event->button() == Qt::RightButton)
        emit mouseRightPress();
    QPushButton::mouseReleaseEvent(event);
}
