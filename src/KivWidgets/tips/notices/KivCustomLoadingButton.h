#pragma once

#include "kivwidgets_global.h"

#include <QPushButton>

#include <memory>

class QLabel;
class QMovie;

// A push button whose face is a centred row of a small running GIF and a
// text. Callers show the animation while the action the button started runs.
// The button's own text property stays empty; the text lives in its label.
class KIVWIDGETS_EXPORT KivCustomLoadingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KivCustomLoadingButton(QWidget *parent = nullptr);
    ~KivCustomLoadingButton() override;

    void setCurrentText(const QString &text);
    // Starts a fresh movie on the file; an earlier scaled size does not carry over.
    void setCurrentGifPath(const QString &path);
    // Scales the current movie; does nothing before setCurrentGifPath.
    void setGifScaledSize(const QSize &size);
    void setTextStyle(const QString &styleName);
    void setTextFontSize(int size);
    // Shows or hides the animation; the movie keeps running either way.
    void setLoadingVisible(bool visible);

private:
    QLabel *m_gifLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    // The label shows the movie without owning it.
    std::unique_ptr<QMovie> m_movie;
};
