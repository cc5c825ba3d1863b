#pragma once

#include <QImage>

// Sink of decoded video frames; the session library calls drawImage with each
// new frame, from any of its threads.
class RenderBase
{
public:
    virtual ~RenderBase();
    virtual void drawImage(QImage image) = 0;
};
