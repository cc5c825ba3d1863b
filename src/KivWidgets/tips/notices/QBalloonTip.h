#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

// A small rounded tip placed next to a followed widget by one of twelve
// placements. It follows the widget when it moves or resizes, hides itself
// after its display duration unless the mouse is over it, and reports every
// hide through hided. It deletes itself when closed.
class KIVWIDGETS_EXPORT QBalloonTip : public QWidget
{
    Q_OBJECT

public:
    enum ArrowType {
        Centered = 0,
        BelowLeft,
        BelowCenter,
        BelowRight,
        LeftCenter,
        AboveRight,
        ScaledTop,
        AboveLeft,
        ScaledTopInParent,
        AboveLeftOffset,
        BelowRightOffset,
        FixedTop,
    };
    Q_ENUM(ArrowType)

    explicit QBalloonTip(QWidget *parent = nullptr, bool warningIcon = false, bool compact = false,
        const QString &backgroundColor = QString());
    // The plain variant: a dark label and nothing else.
    QBalloonTip(int, QWidget *parent);
    ~QBalloonTip() override;

    // With wrap on, fits the size: to width when it is above 0, else to the followed widget.
    void setBalloonMessage(const QString &text, int width = 0);
    QString getBalloonMessage() const;
    void setBtnText(const QString &text);
    void setDisplayDuration(int ms);
    void setArrowType(ArrowType type);
    ArrowType getArrowType() const;
    void setIsTabletClass(bool tablet);
    void setFollowedWidget(QWidget *widget);
    void setAlwaysShow(bool always, bool showCloseButton);
    // Replaces the built-in placement.
    void setPositionFunction(const std::function<void()> &function);
    // Called when the action button is clicked, before the balloon closes.
    void setCallBack(const std::function<void()> &callBack);
    void setWrapEnable(bool enable);
    void setTipAlignment(Qt::Alignment alignment);
    void setMargins(const QMargins &margins);
    // True: the close button closes (and deletes) the balloon instead of hiding it.
    void setCloseBtnIsDelete(bool isDelete);
    void showBalloon();
    void updatePosition();

signals:
    void sendClassFinish();
    void hided();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void calcCol();
    void calcCol(int width);
    void adjustSizes();
    void killHideTimer();

    ArrowType m_arrowType = Centered;
    QLabel m_label;
    QPushButton m_closeButton;
    QPushButton m_actionButton;
    QLabel *m_warningIcon = nullptr;
    int m_displayDuration = 2000;
    int m_timerId = 0;
    bool m_alwaysShow = false;
    QPointer<QWidget> m_followedWidget;
    bool m_isTabletClass = false;
    std::function<void()> m_positionFunction;
    bool m_wrapEnabled = false;
    std::function<void()> m_callBack;
    bool m_plain = false;
};
