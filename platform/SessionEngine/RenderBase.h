#pragma once

#include <QColor>
#include <QImage>

// Sink of decoded video frames; the session library calls drawImage with each
// new frame, from any of its threads. The other operations keep their plain
// behaviour unless a sink overrides them.
class RenderBase
{
public:
    virtual ~RenderBase();
    virtual void setRGBData(const uchar *data, int width, int height);
    virtual void drawImage(const QImage &image) = 0;
    virtual void setYUVData(const uchar *y, const uchar *u, const uchar *v, int width, int height);
    virtual void setYUVData(const uchar *yuv, int width, int height);
    virtual void setDrawNothingEnabled(bool enabled);
    virtual void setKeepRatioVisible(bool visible);
    virtual bool isKeepRatioVisible() const;
    virtual void setFillColor(const QColor &color);
    virtual QColor getFillColor() const;

private:
    bool m_keepRatio = true;
    QColor m_fillColor = Qt::black;
};
