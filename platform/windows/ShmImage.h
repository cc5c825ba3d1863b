#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <xcb/xcb.h>

class XcbDisplay;

// Pixels read from a drawable into a MIT-SHM segment that is kept for the
// next read; plain GetImage where the server refuses MIT-SHM. Reads of any
// rectangle up to the segment's size.
class ShmImage
{
public:
    ShmImage(XcbDisplay &display, const QSize &size);
    ~ShmImage();
    ShmImage(const ShmImage &) = delete;
    ShmImage &operator=(const ShmImage &) = delete;

    QSize size() const { return m_size; }
    bool usesShm() const { return m_shmSeg != 0; }

    // Reads the rectangle of the drawable (coordinates in the drawable);
    // false when it does not fit the segment or the server refuses.
    bool read(xcb_drawable_t drawable, const QRect &rect);
    // The last read, without copy: valid until the next read. 32 bits a pixel,
    // the top byte as the server sent it.
    const uchar *bits() const;
    int bytesPerLine() const { return m_lastWidth * 4; }
    QSize lastSize() const { return QSize(m_lastWidth, m_lastHeight); }
    // The last read as an opaque picture with its own bytes.
    QImage toImage() const;

private:
    XcbDisplay &m_display;
    QSize m_size;
    quint32 m_shmSeg = 0;
    int m_shmId = -1;
    uchar *m_shmAddr = nullptr;
    QByteArray m_plain; // plain GetImage reply data
    int m_lastWidth = 0;
    int m_lastHeight = 0;
};

// The 32-bit pixels of src, rows of srcPitch bytes, as an opaque RGB32 picture.
QImage opaqueImage(const uchar *src, int width, int height, int srcPitch);
// The same into a picture that is kept, when it has that size and is not shared.
void opaqueCopy(const uchar *src, int width, int height, int srcPitch, QImage &into);
// The same drawn into an RGB32 picture with its top left at the point,
// clipped to the picture: what drawing the opaque picture there gives.
void opaqueDraw(const uchar *src, int width, int height, int srcPitch, QImage &into, const QPoint &at);
