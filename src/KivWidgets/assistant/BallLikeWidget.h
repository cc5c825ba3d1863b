#pragma once

#include "kivwidgets_global.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>

class QMoveHandler;
class QTimer;
class RenderedPictures;

// What the assistant is doing, as its ball shows it. Other values are drawn
// as Idle.
enum class AIStatus : int { Idle = 0, Listening = 1, Pickup = 2 };

// One frame animation: its ticking timer and the frame it shows.
struct FrameAnimator {
    QTimer *timer = nullptr;
    int frame = 0;
};

// The voice assistant's status ball. Its pictures show whether the assistant
// sleeps, listens or picks up speech, with an overlay for a closed or an
// unusable microphone. The user may drag it within a move scope; a click
// asks for the ball's settings pop-up.
class KIVWIDGETS_EXPORT BallLikeWidget : public QWidget
{
    Q_OBJECT

public:
    BallLikeWidget(double scale, QWidget *parent = nullptr);
    ~BallLikeWidget() override;

    void setStatus(AIStatus status);
    void micStateChanged(bool micValid, bool micOpen);
    // In the parent's coordinates.
    void setMoveScope(const QRect &scope);
    void enableSendPosSignal(bool enable);

signals:
    // The user drags the ball (while sending is on).
    void signalBallPosChanged();
    void signalShowBallSetWidget();

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void onBackgroundTick();
    void onListeningTick();
    const QImage &layer(const QString &path, const QString &backgroundPath, bool centred);

    double m_scale;
    AIStatus m_status = AIStatus::Idle;
    bool m_micValid = true;
    bool m_micOpen = true;
    QString m_ballImageDir;
    QString m_listeningImageDir;
    FrameAnimator m_animators[2];
    QMoveHandler *m_moveHandler = nullptr;
    bool m_sendPosSignal = true;
    QPoint m_pressPos;
    bool m_pressed = false;
    // The pictures rendered at the ball's device size, kept between paints.
    std::unique_ptr<RenderedPictures> m_pictures;
};
