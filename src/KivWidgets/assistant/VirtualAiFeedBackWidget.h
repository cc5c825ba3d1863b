#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVariant>

class AIBallSetWidget;
class BallLikeWidget;
class FeedBackWidget;
class QTimer;
class QVariantAnimation;
class QWidget;
class VoiceDescWidget;

// Drives the classroom voice assistant's floating parts on the host's
// classroom widget: the ball, the feedback panel that slides out of it and
// the speech-recognition text panel, kept together around one base point
// while the user drags them, and the ball's settings pop-up, whose choices
// become this object's signals.
class KIVWIDGETS_EXPORT VirtualAiFeedBackWidget : public QObject
{
    Q_OBJECT

public:
    VirtualAiFeedBackWidget(double scale, QWidget *parent);
    ~VirtualAiFeedBackWidget() override;

    void setBasePos(const QPoint &pos);
    QPoint getBasePos() const;
    // In the parent's coordinates.
    void setMoveScope(const QRect &scope);
    void setBallMoveScope(const QRect &scope);
    void setAsrMoveScope(const QRect &scope);
    void showAsrWidget(bool show);
    void showFeedback(bool show, bool awake);
    void moxiAwakeStateChanged(bool awake);
    void micStateChanged(bool valid, bool open);
    void receiveVoiceText(const QString &text, bool final);
    void setFeedbackTip(const QString &tip);
    void hide();

    QWidget *getBallWidget() const;
    QWidget *getFeedbackWidget() const;
    QWidget *getAsrWidget() const;
    int width() const;
    int height() const;
    int animationSpan() const;

signals:
    // Asked just before the settings pop-up opens. The flags travel by
    // reference, so only a slot connected with Qt::DirectConnection can fill
    // them; the returned value is not used.
    bool signalGetMoxiBallSetInfo(bool &textEnable, bool &soundEnable);
    void signalAiTextEnabled(bool bEnable);
    void signalAiSoundEnabled(bool bEnabled);
    void signalShowMicSettingsPage();
    void signalShowVoiceSettingsPage();

protected slots:
    void slotAnimationValue(const QVariant &value);
    void slotAnimationOver();
    void onShowBallSetWidget();

protected:
    void stopAnimation();

private:
    void initControls();
    void arrangeControls();
    void adjustBallPos();
    void adjustFeedbackWidgetPos();
    void adjustAsrWidgetPos();

    void onBallDragged();
    void onAsrDragged();
    void onSilence();
    void onHoldExpired();
    void closeSetWidget(const QString &id);
    int scaled(int base) const;
    QRect baseRect() const;
    int feedbackTop(int height) const;

    QPointer<BallLikeWidget> m_ball;
    QPointer<FeedBackWidget> m_feedback;
    QPointer<VoiceDescWidget> m_asr;
    QPointer<AIBallSetWidget> m_setWidget;
    double m_scale;
    QWidget *m_parent;
    int m_baseWidth = 455;
    int m_baseHeight = 224;
    bool m_awake = false;
    bool m_micValid = true;
    bool m_micOpen = true;
    QVariantAnimation *m_animation = nullptr;
    QTimer *m_holdTimer = nullptr;
    bool m_feedbackOpen = false;
    QPoint m_basePos;
    bool m_shown = true;
    QRect m_moveScope;
    bool m_asrShown = true;
};
