/*
 * Keeps the movie, the label's visibility and one playing flag in step, so that a repeated start
 * or stop does nothing.
 */
#include "frames/leaves/GifPlayer.h"

GifPlayer::GifPlayer(const QString &fileName, QWidget *parent) : QLabel(parent), m_movie(fileName, QByteArray())
{
    setScaledContents(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setMovie(&m_movie);
}

void GifPlayer::playGif()
{
    if (m_playing)
        return;
    m_playing = true;
    m_movie.start();
    show();
}

void GifPlayer::stopGif()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_movie.stop();
    hide();
}
