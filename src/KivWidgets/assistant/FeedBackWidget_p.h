#pragma once

#include "kivwidgets_global.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class QTimer;
class RenderedPictures;

// One line of tip text; a text wider than the widget is pre-rendered at four
// times its size into a strip that scrolls left and starts over.
class KIVWIDGETS_AUTOTEST_EXPORT TipTextWidget : public QWidget
{
    Q_OBJECT

public:
    TipTextWidget(double scale, QWidget *parent = nullptr);
    ~TipTextWidget() override;

    void setText(const QString &text);

protected slots:
    void scrollText();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend class TestFeedBackWidget;
    QFont tipFont(int pixelSize) const;
    QRect textRow() const;
    void renderStrip(int w, int h);

    QString m_text;
    int m_fontPixelSize = 16;
    QTimer *m_scrollTimer = nullptr;
    int m_scrollOffset = 0;
    QPixmap m_textStrip;
    int m_textRowHeight = 36;
    double m_scale;
    // The strip at device resolution for the text row, made once per strip.
    QImage m_deviceStrip;
    qint64 m_deviceStripKey = 0;
    qreal m_deviceStripRatio = 0;
};

// The assistant's listening animation, a small square. Once shown it keeps
// ticking until it is destroyed.
class KIVWIDGETS_AUTOTEST_EXPORT ListeningWidget : public QWidget
{
    Q_OBJECT

public:
    ListeningWidget(double scale, QWidget *parent = nullptr);
    ~ListeningWidget() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class TestFeedBackWidget;
    double m_scale;
    QString m_frameFolder;
    QTimer *m_frameTimer = nullptr;
    int m_frame = 0;
    std::unique_ptr<RenderedPictures> m_pictures;
};
