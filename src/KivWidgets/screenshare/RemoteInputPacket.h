#pragma once

#include "kivwidgets_global.h"

#include <QByteArray>
#include <QPoint>
#include <QtGlobal>

class QEvent;
class QTransform;

// One mouse, key or wheel event of a viewer in the absolute layout: pixel
// coordinates, button, Qt key, wheel deltas with the angle in whole degrees.
// Packets arrive from the network, so reading checks every byte and bound.
class KIVWIDGETS_AUTOTEST_EXPORT RemoteInputPacket
{
public:
    enum Type : qint32 { MousePress = 2, MouseRelease = 3, MouseMove = 5, KeyPress = 6, KeyRelease = 7, Wheel = 31 };

    enum class ReadResult {
        Ok,
        UnknownType, // well framed, but no event this layout replays
        Malformed, // wrong prefix, truncated, oversized or out of bounds
        WrongId // addressed to another screen
    };

    // Largest coordinate and wheel amount accepted from a peer.
    static constexpr qint32 kMaxCoordinate = 1 << 16;
    static constexpr qint32 kMaxWheelAmount = 1 << 14;
    // No packet of this layout is longer (prefix, type, five fields, id).
    static constexpr int kMaxPacketBytes = 4 + 4 + 6 * 4 + 4;

    qint32 type = 0;
    QPoint pos;
    qint32 button = 0;
    qint32 key = 0;
    QPoint pixelDelta;
    QPoint angleDelta; // whole degrees

    // Qt's eighths of a degree to whole degrees, each component rounded.
    static QPoint wheelDegrees(const QPoint &angleDeltaEighths);

    // The packet of a mouse, key or wheel event, its points mapped through
    // transform; false for any other event.
    static bool fromInputEvent(const QEvent *event, const QTransform &transform, RemoteInputPacket &packet);

    // The prefix 1, 0 (two u16) goes in front when withPrefix is set.
    QByteArray write(quint32 id, bool withPrefix) const;
    // The trailing id is checked against expectedId only when present.
    ReadResult read(const QByteArray &bytes, quint32 expectedId, bool withPrefix);

    static bool isMouseType(qint32 type);
    static bool isKeyType(qint32 type);
};
