/*
 * Gives frame sinks their default behaviour: the raw pixel and draw-nothing calls ignore their
 * input, while the keep-ratio flag and the fill colour are only stored to be read back.
 */
#include "RenderBase.h"

RenderBase::~RenderBase() = default;

void RenderBase::setRGBData(const uchar *, int, int) { }

void RenderBase::setYUVData(const uchar *, const uchar *, const uchar *, int, int) { }

void RenderBase::setYUVData(const uchar *, int, int) { }

void RenderBase::setDrawNothingEnabled(bool) { }

void RenderBase::setKeepRatioVisible(bool visible)
{
    m_keepRatio = visible;
}

bool RenderBase::isKeepRatioVisible() const
{
    return m_keepRatio;
}

void RenderBase::setFillColor(const QColor &color)
{
    m_fillColor = color;
}

QColor RenderBase::getFillColor() const
{
    return m_fillColor;
}
