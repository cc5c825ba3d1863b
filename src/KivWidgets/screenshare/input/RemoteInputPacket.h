#pragma once

#include "kivwidgets_global.h"

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>
#include <QtGlobal>

class QEvent;
class QTransform;

// One mouse, key or wheel event of a viewer in the absolute layout: pixel
// coordinates, button, Qt key, wheel deltas with the angle in whole degrees.
// Or, for a shared window, in the relative layout: positions as fractions of
// the widget, buttons and modifiers, native key data and text, and input-method
// strings. Packets arrive from the network, so reading checks every byte and bound.
class KIVWIDGETS_AUTOTEST_EXPORT RemoteInputPacket
{
public:
    enum Type : qint32 {
        MousePress = 2,
        MouseRelease = 3,
        MouseMove = 5,
        KeyPress = 6,
        KeyRelease = 7,
        Wheel = 31,
        InputMethod = 83 // relative layout only
    };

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

    // Bounds of the relative layout.
    static constexpr int kMaxRelativePacketBytes = 4096;
    static constexpr int kMaxTextLength = 256;
    static constexpr int kMaxAttributes = 32;
    static constexpr double kMinFraction = -1.0;
    static constexpr double kMaxFraction = 2.0;

    // An input-method attribute; its value travels as an i32.
    struct Attribute {
        qint32 type = 0;
        qint32 start = 0;
        qint32 length = 0;
        qint32 value = 0;
        bool operator==(const Attribute &o) const
        {
            return type == o.type && start == o.start && length == o.length && value == o.value;
        }
    };

    qint32 type = 0;
    QPoint pos;
    qint32 button = 0;
    qint32 key = 0;
    QPoint pixelDelta;
    QPoint angleDelta; // whole degrees
    // Relative layout.
    QPointF fraction;
    qint32 buttons = 0;
    qint32 modifiers = 0;
    quint32 nativeModifiers = 0;
    quint32 nativeScanCode = 0;
    quint32 nativeVirtualKey = 0;
    QString text;
    qint32 mapFlag = 0;
    QString preedit;
    QString commit;
    QVector<Attribute> attributes;

    // Qt's eighths of a degree to whole degrees, each component rounded.
    static QPoint wheelDegrees(const QPoint &angleDeltaEighths);

    // The packet of a mouse, key or wheel event, its points mapped through
    // transform; false for any other event.
    static bool fromInputEvent(const QEvent *event, const QTransform &transform, RemoteInputPacket &packet);

    // The prefix 1, 0 (two u16) goes in front when withPrefix is set.
    QByteArray write(quint32 id, bool withPrefix) const;
    // The trailing id is checked against expectedId only when present.
    ReadResult read(const QByteArray &bytes, quint32 expectedId, bool withPrefix);

    // The relative packet of an event on a widget of that size; wheel points
    // are mapped through transform. False for any other event.
    static bool fromRelativeEvent(
        const QEvent *event, const QSize &widgetSize, const QTransform &transform, RemoteInputPacket &packet);
    // Always with the prefix 1, 0.
    QByteArray writeRelative(quint32 id) const;
    ReadResult readRelative(const QByteArray &bytes, quint32 expectedId);

    static bool isMouseType(qint32 type);
    static bool isKeyType(qint32 type);
};
