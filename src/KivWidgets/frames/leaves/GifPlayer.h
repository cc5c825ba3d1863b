#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QMovie>

// A label that plays one animated image; it shows itself when playback starts
// and hides itself when playback stops.
class KIVWIDGETS_EXPORT GifPlayer : public QLabel
{
    Q_OBJECT

public:
    GifPlayer(const QString &fileName, QWidget *parent);

    void playGif();
    void stopGif();
    bool isPlaying() const { return m_playing; }

private:
    QMovie m_movie;
    bool m_playing = false;
};
