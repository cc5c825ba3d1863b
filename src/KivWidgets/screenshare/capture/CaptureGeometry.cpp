#include "CaptureGeometry.h"

#include "HighDpi.h"

#include <algorithm>
#include <cstring>

bool RENDER_REC_INFO::operator==(const RENDER_REC_INFO &o) const
{
    return offsetX == o.offsetX && offsetY == o.offsetY && secondaryDx == o.secondaryDx && secondaryDy == o.secondaryDy
        && primaryRect == o.primaryRect && primaryScale == o.primaryScale && minScale == o.minScale
        && maxRight == o.maxRight && minX == o.minX && minY == o.minY && maxBottom == o.maxBottom;
}

namespace CaptureGeometry {

namespace {

// Products of the capture geometry are taken in float and truncated.
int scaled(int value, float factor)
{
    return int(float(value) * factor);
}

} // namespace

Backend chooseBackend(bool win81OrLater, bool normalModeFlag, bool dxgiAllowed)
{
    if (win81OrLater && !normalModeFlag)
        return Backend::DWM;
    return dxgiAllowed ? Backend::DXGI : Backend::GDI;
}

MonitorSummary summarize(const QVector<MonitorInfo> &monitors)
{
    MonitorSummary s;
    if (monitors.isEmpty())
        return s;
    s.minScale = double(monitors[0].scale);
    for (int i = 0; i < monitors.size(); ++i) {
        s.minScale = qMin(s.minScale, double(monitors[i].scale));
        if (monitors[i].primary)
            s.primaryIndex = i;
    }
    s.primaryScale = double(monitors[s.primaryIndex].scale);
    return s;
}

int monitorIndexAt(const QVector<MonitorInfo> &monitors, const QPoint &point)
{
    for (int i = 0; i < monitors.size(); ++i) {
        if (monitors[i].rect.contains(point))
            return i;
    }
    for (int i = 0; i < monitors.size(); ++i) {
        if (monitors[i].primary)
            return i;
    }
    return 0;
}

QRect toMonitorPixels(const QRect &rect, const QRect &monitorRect, float scale)
{
    return QRect(scaled(rect.x() - monitorRect.x(), scale), scaled(rect.y() - monitorRect.y(), scale),
        scaled(rect.width(), scale), scaled(rect.height(), scale));
}

QPoint toMonitorPixels(const QPoint &point, const QRect &monitorRect, float scale)
{
    return QPoint(scaled(point.x() - monitorRect.x(), scale), scaled(point.y() - monitorRect.y(), scale));
}

QRect toNativeRect(const QRect &rect, double ratio, const QPoint &origin)
{
    // The far corner is the first pixel past the rectangle, so that whole
    // logical pixels map to whole device pixels.
    return QRect(HighDpi::toNativePixel(rect.topLeft(), ratio, origin),
        HighDpi::toNativePixel(rect.topLeft() + QPoint(rect.width(), rect.height()), ratio, origin))
        .adjusted(0, 0, -1, -1);
}

QRect fromDevicePixels(const QVector<MonitorInfo> &monitors, const QRect &device)
{
    if (monitors.isEmpty())
        return device;
    int index = summarize(monitors).primaryIndex;
    for (int i = 0; i < monitors.size(); ++i) {
        const MonitorInfo &m = monitors[i];
        if (QRect(m.rect.topLeft(), QSize(scaled(m.rect.width(), m.scale), scaled(m.rect.height(), m.scale)))
                .contains(device.topLeft())) {
            index = i;
            break;
        }
    }
    const MonitorInfo &m = monitors[index];
    if (m.scale <= 0.0f || m.scale == 1.0f)
        return device;
    const float f = 1.0f / m.scale;
    return QRect(HighDpi::fromNativePixel(device.topLeft(), double(m.scale), m.rect.topLeft()),
        QSize(scaled(device.width(), f), scaled(device.height(), f)));
}

bool keepsBitmap(bool monitorChanged, const QSize &bitmap, const QSize &nativeSize)
{
    return !monitorChanged && bitmap.isValid() && !bitmap.isEmpty() && bitmap == nativeSize;
}

RENDER_REC_INFO renderRecInfo(const QVector<MonitorInfo> &monitors)
{
    RENDER_REC_INFO info;
    for (const MonitorInfo &m : monitors) {
        if (info.minScale > m.scale && m.scale != 0.0f)
            info.minScale = m.scale;
        if (m.primary) {
            info.primaryScale = m.scale;
            info.primaryRect = m.rect;
        }
    }
    for (const MonitorInfo &m : monitors) {
        const float s = m.scale == 0.0f ? 1.0f : m.scale;
        const int right = m.rect.x() + int(float(m.rect.width()) * s / info.minScale);
        const int bottom = m.rect.y() + int(float(m.rect.height()) * s / info.minScale);
        info.maxRight = qMax(info.maxRight, right);
        info.maxBottom = qMax(info.maxBottom, bottom);
        info.minX = qMin(info.minX, m.rect.x());
        info.minY = qMin(info.minY, m.rect.y());
        if (!m.primary) {
            info.secondaryDx = m.rect.left() - info.primaryRect.left();
            info.secondaryDy = m.rect.top() - info.primaryRect.top();
        }
    }
    info.offsetX = info.minX < 0 ? -info.minX : 0;
    info.offsetY = info.minY < 0 ? -info.minY : 0;
    return info;
}

QSize renderSize(const RENDER_REC_INFO &info)
{
    return QSize(info.maxRight - info.minX, info.maxBottom - info.minY);
}

QRect renderCaptureRect(
    const RENDER_REC_INFO &info, const QVector<MonitorInfo> &monitors, const QRect &rect, int *monitorIndex)
{
    const int index = monitorIndexAt(monitors, rect.topLeft());
    if (monitorIndex)
        *monitorIndex = index;
    const bool known = index < monitors.size();
    const float f = (known ? monitors[index].scale : 1.0f) / info.minScale;
    int left = 0;
    int top = 0;
    if (!known || monitors[index].primary) {
        left = int(float(rect.left()) * f + float(info.offsetX));
        top = int(float(rect.top()) * f + float(info.offsetY));
    } else {
        left = int(float(rect.left() - info.secondaryDx) * f + float(info.offsetX + info.secondaryDx));
        top = int(float(rect.top() - info.secondaryDy) * f + float(info.offsetY + info.secondaryDy));
    }
    return QRect(left, top, scaled(rect.width(), f), scaled(rect.height(), f));
}

QRect windowDestRect(const RENDER_REC_INFO &info, const QVector<MonitorInfo> &monitors, int captureMonitorIndex,
    const QRect &window, const QPoint &border, bool desktopLike)
{
    if (monitors.isEmpty())
        return {};
    // As a RECT: right and bottom are the first pixels outside.
    const int l = window.left();
    const int t = window.top();
    const int r = window.left() + window.width();
    const int b = window.top() + window.height();
    const QPoint probe(l + border.x(), t + border.y());
    int index = monitorIndexAt(monitors, probe);
    if (probe.x() < info.minX || probe.y() < info.minY)
        index = qBound(0, captureMonitorIndex, monitors.size() - 1);
    float s = monitors[index].scale;
    if (desktopLike)
        s = info.primaryScale;
    const float f = s / info.minScale;
    int left, top, right, bottom;
    if (monitors[index].primary || desktopLike) {
        left = int(float(l) * f + float(info.offsetX));
        top = int(float(t) * f + float(info.offsetY));
        right = int(float(r) * f + float(info.offsetX));
        bottom = int(float(b) * f + float(info.offsetY));
    } else {
        left = int(float(l - info.secondaryDx) * f + float(info.offsetX + info.secondaryDx));
        top = int(float(t - info.secondaryDy) * f + float(info.offsetY + info.secondaryDy));
        right = left + int(float(r - l) * f);
        bottom = top + int(float(b - t) * f);
    }
    return QRect(left, top, right - left, bottom - top);
}

bool windowIntersects(const QRect &dest, const QRect &capture)
{
    // The capture rectangle as a RECT of its inclusive edges, which
    // IntersectRect reads as exclusive.
    const int left = qMax(dest.left(), capture.left());
    const int top = qMax(dest.top(), capture.top());
    const int right = qMin(dest.left() + dest.width(), capture.right());
    const int bottom = qMin(dest.top() + dest.height(), capture.bottom());
    return left < right && top < bottom;
}

QRect desktopDestRect(const RENDER_REC_INFO &info)
{
    const float f = info.primaryScale / info.minScale;
    return QRect(0, 0, scaled(info.primaryRect.width(), f), scaled(info.primaryRect.height(), f));
}

bool insideRender(const QRect &rect, const QSize &render)
{
    return rect.left() >= 0 && rect.top() >= 0 && rect.left() + rect.width() <= render.width()
        && rect.top() + rect.height() <= render.height();
}

QSize frameSize(const QSize &frame, float minScale)
{
    if (minScale == 1.0f)
        return frame;
    return QSize(scaled(frame.width(), minScale), scaled(frame.height(), minScale));
}

bool copyOutputRect(const uchar *data, int rowPitch, const QSize &output, const QRect &rect, QByteArray &frame)
{
    if (!data || rowPitch <= 0 || output.isEmpty())
        return false;
    if (rect.width() == 0) {
        const int rowLength = qMin(4 * output.width(), rowPitch);
        frame.resize(output.width() * output.height() * 4);
        for (int y = 0; y < output.height(); ++y)
            memcpy(frame.data() + qptrdiff(y) * output.width() * 4, data + qptrdiff(y) * rowPitch, size_t(rowLength));
        return true;
    }
    const QRect inside = rect & QRect(QPoint(0, 0), output);
    if (rect.height() <= 0 || inside.isEmpty())
        return false;
    frame.resize(rect.width() * rect.height() * 4);
    auto *pixels = reinterpret_cast<quint32 *>(frame.data());
    std::fill(pixels, pixels + qptrdiff(rect.width()) * rect.height(), 0xff000000u);
    const int rowBytes = qMin(inside.width() * 4, rowPitch - inside.x() * 4);
    if (rowBytes <= 0)
        return false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        uchar *to = reinterpret_cast<uchar *>(pixels + qptrdiff(y - rect.y()) * rect.width() + (inside.x() - rect.x()));
        memcpy(to, data + qptrdiff(y) * rowPitch + inside.x() * 4, size_t(rowBytes));
    }
    return true;
}

bool logRepeatedFailure(int &counter)
{
    const bool log = counter == 0 || counter >= 201;
    if (log)
        counter = 1;
    ++counter;
    return log;
}

} // namespace CaptureGeometry
