#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QPropertyAnimation;
class QPushButton;
class QSlider;
class KivSliderStyle;

// A mute button with a volume slider, in the classroom or the chat look.
class KIVWIDGETS_EXPORT VolumeButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int volume READ volume WRITE setVolume)

public:
    enum Theme { ThemeClassroom = 0, ThemeIM = 1 };
    Q_ENUM(Theme)

    explicit VolumeButton(QWidget *parent = nullptr);
    ~VolumeButton() override;

    int volume() const;
    // Builds the layout of the look and loads its style sheet.
    void setTheme(Theme theme);
    Theme theme() const { return m_theme; }

public slots:
    void setVolume(int volume);
    // Animates to silence, or back to 40 from silence.
    void setMute();

signals:
    void volumeChanged(int volume);
    void userPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSlider *m_slider = nullptr;
    QPushButton *m_muteButton = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    Theme m_theme = ThemeClassroom;
    KivSliderStyle *m_sliderStyle = nullptr;
};
