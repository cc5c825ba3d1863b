#pragma once

#include "kivwidgets_global.h"

#include <QMargins>
#include <QPointer>
#include <QToolButton>

class QTimer;

// A tool button that says when the pointer comes onto it and when it has
// really left both the button and a registered pop-up; on touch devices a tap
// says hover instead.
class KIVWIDGETS_EXPORT KivHoverButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KivHoverButton(QWidget *parent = nullptr);
    ~KivHoverButton() override;

    // The pop-up is not owned.
    void registerPopupWidget(QWidget *popup);
    // Stops watching the pop-up; it stays stored for show and hide.
    void unRegisterPopupWidget();
    // position is in the pop-up's parent coordinates, or on screen for a window.
    void showPopupWidget(const QPoint &position);
    void hidePopupWidget(bool deleteIt);
    QWidget *popupWidget() const { return m_popup; }

    // How far each edge of the button's area moves when the pointer is tested.
    void setOffsetMargins(const QMargins &margins);
    // Leaves the pop-up layout's margins (its shadow) out of its area.
    void setIsSubtractShadow(bool subtract);

signals:
    void hover(bool isHoverIn);

protected slots:
    void onTimerOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_subtractShadow = false;
    QPointer<QWidget> m_popup;
    QMargins m_offsetMargins { 0, -20, 0, 0 };
    QTimer *m_leaveTimer = nullptr;
};
