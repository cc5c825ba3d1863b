#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QPushButton;
class QTimer;
class QtDesktopSharePlayer;

namespace pcmirror {
class PcMirrorEventSender;
}

// The full-screen window of a mirrored screen: the picture fitted to the
// window, close and back-to-window buttons while the mouse moves, and the
// picture's mouse and key input sent back to the mirrored computer.
class KIVWIDGETS_AUTOTEST_EXPORT MirrorFullScreenPlayer : public QWidget
{
public:
    explicit MirrorFullScreenPlayer(QWidget *parent = nullptr);
    ~MirrorFullScreenPlayer() override;

    void setImageSize(int width, int height);
    void changePlayerSize();

    static constexpr int kHideDelayMs = 3000;
    static constexpr int kCloseNoticeDelayMs = 100;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showControls();
    void backToWindow();

    QtDesktopSharePlayer *m_frameView = nullptr;
    QWidget *m_controlBar = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_toWindowButton = nullptr;
    QTimer *m_hideTimer = nullptr;
    pcmirror::PcMirrorEventSender *m_inputSender = nullptr;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
};
