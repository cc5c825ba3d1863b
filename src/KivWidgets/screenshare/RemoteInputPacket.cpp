#include "RemoteInputPacket.h"

#include <QDataStream>
#include <QIODevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTransform>
#include <QWheelEvent>

namespace {

bool within(qint32 value, qint32 bound)
{
    return value >= -bound && value <= bound;
}

bool pointWithin(const QPoint &p, qint32 bound)
{
    return within(p.x(), bound) && within(p.y(), bound);
}

} // namespace

QPoint RemoteInputPacket::wheelDegrees(const QPoint &angleDeltaEighths)
{
    return QPoint(qRound(angleDeltaEighths.x() / 8.0), qRound(angleDeltaEighths.y() / 8.0));
}

bool RemoteInputPacket::isMouseType(qint32 t)
{
    return t == MousePress || t == MouseRelease || t == MouseMove;
}

bool RemoteInputPacket::isKeyType(qint32 t)
{
    return t == KeyPress || t == KeyRelease;
}

bool RemoteInputPacket::fromInputEvent(const QEvent *event, const QTransform &transform, RemoteInputPacket &packet)
{
    if (!event)
        return false;
    RemoteInputPacket p;
    p.type = event->type();
    if (isMouseType(p.type)) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        p.pos = transform.map(mouse->pos());
        p.button = mouse->button();
    } else if (isKeyType(p.type)) {
        p.key = static_cast<const QKeyEvent *>(event)->key();
    } else if (p.type == Wheel) {
        const auto *wheel = static_cast<const QWheelEvent *>(event);
        p.pos = transform.map(wheel->position().toPoint());
        p.pixelDelta = wheel->pixelDelta();
        p.angleDelta = wheelDegrees(wheel->angleDelta());
    } else {
        return false;
    }
    packet = p;
    return true;
}

QByteArray RemoteInputPacket::write(quint32 id, bool withPrefix) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (withPrefix)
        out << quint16(1) << quint16(0);
    out << qint32(type);
    if (isMouseType(type))
        out << qint32(pos.x()) << qint32(pos.y()) << qint32(button);
    else if (isKeyType(type))
        out << qint32(key);
    else if (type == Wheel)
        out << qint32(pos.x()) << qint32(pos.y()) << pixelDelta << angleDelta;
    out << id;
    return bytes;
}

RemoteInputPacket::ReadResult RemoteInputPacket::read(const QByteArray &bytes, quint32 expectedId, bool withPrefix)
{
    if (bytes.size() > kMaxPacketBytes)
        return ReadResult::Malformed;
    QDataStream in(bytes);
    if (withPrefix) {
        quint16 first = 0;
        quint16 second = 0;
        in >> first >> second;
        if (in.status() != QDataStream::Ok || first != 1 || second != 0)
            return ReadResult::Malformed;
    }
    qint32 t = 0;
    in >> t;
    if (in.status() != QDataStream::Ok)
        return ReadResult::Malformed;

    RemoteInputPacket p;
    p.type = t;
    qint32 x = 0;
    qint32 y = 0;
    if (isMouseType(t)) {
        in >> x >> y >> p.button;
        p.pos = QPoint(x, y);
    } else if (isKeyType(t)) {
        in >> p.key;
    } else if (t == Wheel) {
        in >> x >> y >> p.pixelDelta >> p.angleDelta;
        p.pos = QPoint(x, y);
    } else {
        return ReadResult::UnknownType;
    }
    if (in.status() != QDataStream::Ok)
        return ReadResult::Malformed;

    // The id is optional; anything else after the fields is not ours.
    const qint64 rest = bytes.size() - in.device()->pos();
    if (rest == 4) {
        quint32 id = 0;
        in >> id;
        if (id != expectedId)
            return ReadResult::WrongId;
    } else if (rest != 0) {
        return ReadResult::Malformed;
    }

    if (!pointWithin(p.pos, kMaxCoordinate) || !pointWithin(p.pixelDelta, kMaxWheelAmount)
        || !pointWithin(p.angleDelta, kMaxWheelAmount))
        return ReadResult::Malformed;
    *this = p;
    return ReadResult::Ok;
}
