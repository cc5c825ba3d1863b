/*
 * Builds a button's face from two labels in a layout, one playing a movie and one showing the
 * text, and passes text, style and size changes on to them.
 */
#include "tips/notices/KivCustomLoadingButton.h"

#include "GlobalStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

KivCustomLoadingButton::KivCustomLoadingButton(QWidget *parent) : QPushButton(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    m_gifLabel = new QLabel;
    m_textLabel = new QLabel;
    // The stretches on both sides keep the row centred, also when the animation is hidden and the
    // text stands alone.
    layout->addStretch(0);
    layout->addWidget(m_gifLabel);
    layout->addWidget(m_textLabel);
    layout->addStretch(0);
}

KivCustomLoadingButton::~KivCustomLoadingButton()
{
    // The label must not paint a movie that is going away.
    m_gifLabel->setMovie(nullptr);
}

void KivCustomLoadingButton::setCurrentText(const QString &text)
{
    m_textLabel->setText(text);
}

void KivCustomLoadingButton::setCurrentGifPath(const QString &path)
{
    auto movie = std::make_unique<QMovie>(path, QByteArray());
    movie->start();
    // The label has to turn to the new movie first: the assignment below deletes the old one,
    // which the label would otherwise still be showing.
    m_gifLabel->setMovie(movie.get());
    m_movie = std::move(movie);
}

void KivCustomLoadingButton::setGifScaledSize(const QSize &size)
{
    if (QMovie *movie = m_gifLabel->movie())
        movie->setScaledSize(size);
}

void KivCustomLoadingButton::setTextStyle(const QString &styleName)
{
    GlobalStyle::getInstance()->applyCurrentStyle(m_textLabel, styleName, false);
}

void KivCustomLoadingButton::setTextFontSize(int size)
{
    GlobalStyle::getInstance()->applyCurrentFontSize(m_textLabel, size, QFont::Normal);
}

void KivCustomLoadingButton::setLoadingVisible(bool visible)
{
    m_gifLabel->setVisible(visible);
}
