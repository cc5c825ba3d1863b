#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QMovie;
class QSvgRenderer;

namespace Ui {
class KivQRcodeGeneratError;
class KivQRcodeGenerating;
class KivQRcodeSucessWidget;
} // namespace Ui

// The three states of a QR code the host fetches: being made, failed, ready.
// All paint the same card background unless the host switches it off.

// The code could not be made: a logo, a failure text and a Refresh link.
class KIVWIDGETS_EXPORT KivQRcodeGeneratError : public QWidget
{
    Q_OBJECT

public:
    explicit KivQRcodeGeneratError(QWidget *parent = nullptr);
    ~KivQRcodeGeneratError() override;
    // Takes effect at the next paint.
    void setIsShowBackgroundImage(bool show);

    void paintEvent(QPaintEvent *event) override;

signals:
    void refreshBtnClicked();

private:
    std::unique_ptr<Ui::KivQRcodeGeneratError> m_form;
    bool m_showBackground = true;
};

// The code is being made: a looping spinner above a line of text. The spinner
// runs from construction until stop().
class KIVWIDGETS_EXPORT KivQRcodeGenerating : public QWidget
{
    Q_OBJECT

public:
    explicit KivQRcodeGenerating(QWidget *parent = nullptr);
    ~KivQRcodeGenerating() override;
    void start();
    void stop();
    // The SVG drawn as the card background from the next paint on.
    void setBorderPic(const QString &path);
    void setIsShowBackgroundImage(bool show);

    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::KivQRcodeGenerating> m_form;
    QMovie *m_movie = nullptr;
    bool m_showBackground = true;
    QSvgRenderer *m_backgroundRenderer = nullptr;
    QString m_backgroundPath;
};

// The code is there: its picture, which a left press asks to show larger.
class KIVWIDGETS_EXPORT KivQRcodeSucessWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KivQRcodeSucessWidget(QWidget *parent = nullptr);
    ~KivQRcodeSucessWidget() override;
    // Shows the code scaled to the tile's present size less margin.
    void setQrCodeixmap(const QPixmap &pixmap, int margin);
    void setIsShowBackgroundImage(bool show);

signals:
    void enlargeQRCodeClicked();

private:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    std::unique_ptr<Ui::KivQRcodeSucessWidget> m_form;
    bool m_showBackground = true;
};
