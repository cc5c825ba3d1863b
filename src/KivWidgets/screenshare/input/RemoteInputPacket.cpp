#include "RemoteInputPacket.h"

#include <QDataStream>
#include <QIODevice>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTransform>
#include <QWheelEvent>

#include <cmath>

namespace {

bool within(qint32 value, qint32 bound)
{
    return value >= -bound && value <= bound;
}

bool pointWithin(const QPoint &p, qint32 bound)
{
    return within(p.x(), bound) && within(p.y(), bound);
}

bool fractionWithin(double f)
{
    return std::isfinite(f) && f >= RemoteInputPacket::kMinFraction && f <= RemoteInputPacket::kMaxFraction;
}

// A text of at most kMaxTextLength characters, its byte count checked
// against what is there before anything is allocated.
bool readText(QDataStream &in, qint64 total, QString &text)
{
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return false;
    if (bytes == 0xFFFFFFFFu) {
        text = QString();
        return true;
    }
    if (bytes % 2 != 0 || bytes > quint32(2 * RemoteInputPacket::kMaxTextLength)
        || qint64(bytes) > total - in.device()->pos())
        return false;
    QByteArray raw(int(bytes), Qt::Uninitialized);
    if (in.readRawData(raw.data(), int(bytes)) != int(bytes))
        return false;
    text = QString(int(bytes / 2), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(ushort((uchar(raw[2 * i]) << 8) | uchar(raw[2 * i + 1])));
    return true;
}

// What may follow the fields: nothing, or the id, which must be ours.
RemoteInputPacket::ReadResult readTrailingId(QDataStream &in, qint64 total, quint32 expectedId)
{
    const qint64 rest = total - in.device()->pos();
    if (rest == 0)
        return RemoteInputPacket::ReadResult::Ok;
    if (rest != 4)
        return RemoteInputPacket::ReadResult::Malformed;
    quint32 id = 0;
    in >> id;
    return id == expectedId ? RemoteInputPacket::ReadResult::Ok : RemoteInputPacket::ReadResult::WrongId;
}

bool readPrefix(QDataStream &in)
{
    quint16 first = 0;
    quint16 second = 0;
    in >> first >> second;
    return in.status() == QDataStream::Ok && first == 1 && second == 0;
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
    if (withPrefix && !readPrefix(in))
        return ReadResult::Malformed;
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
    const ReadResult tail = readTrailingId(in, bytes.size(), expectedId);
    if (tail != ReadResult::Ok)
        return tail;

    if (!pointWithin(p.pos, kMaxCoordinate) || !pointWithin(p.pixelDelta, kMaxWheelAmount)
        || !pointWithin(p.angleDelta, kMaxWheelAmount))
        return ReadResult::Malformed;
    *this = p;
    return ReadResult::Ok;
}

bool RemoteInputPacket::fromRelativeEvent(
    const QEvent *event, const QSize &widgetSize, const QTransform &transform, RemoteInputPacket &packet)
{
    if (!event)
        return false;
    RemoteInputPacket p;
    p.type = event->type();
    if (isMouseType(p.type)) {
        if (widgetSize.width() <= 0 || widgetSize.height() <= 0)
            return false;
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        p.fraction
            = QPointF(double(mouse->pos().x()) / widgetSize.width(), double(mouse->pos().y()) / widgetSize.height());
        p.button = mouse->button();
        p.buttons = int(mouse->buttons());
        p.modifiers = int(mouse->modifiers());
    } else if (isKeyType(p.type)) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        p.key = key->key();
        p.modifiers = int(key->modifiers());
        p.nativeModifiers = key->nativeModifiers();
        p.nativeScanCode = key->nativeScanCode();
        p.nativeVirtualKey = key->nativeVirtualKey();
        p.text = key->text();
    } else if (p.type == Wheel) {
        if (!fromInputEvent(event, transform, p))
            return false;
    } else if (p.type == InputMethod) {
        const auto *im = static_cast<const QInputMethodEvent *>(event);
        p.preedit = im->preeditString();
        p.commit = im->commitString();
        for (const QInputMethodEvent::Attribute &a : im->attributes())
            p.attributes.append({ qint32(a.type), a.start, a.length, a.value.toInt() });
    } else {
        return false;
    }
    packet = p;
    return true;
}

QByteArray RemoteInputPacket::writeRelative(quint32 id) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint16(1) << quint16(0) << qint32(type);
    if (isMouseType(type)) {
        out << fraction.x() << fraction.y() << qint32(button) << qint32(buttons) << qint32(modifiers);
    } else if (isKeyType(type)) {
        out << qint32(key) << qint32(modifiers) << nativeModifiers << nativeScanCode << nativeVirtualKey << text
            << qint32(mapFlag);
    } else if (type == Wheel) {
        out << qint32(pos.x()) << qint32(pos.y()) << pixelDelta << angleDelta;
    } else if (type == InputMethod) {
        out << preedit << commit << qint32(attributes.size());
        for (const Attribute &a : attributes)
            out << a.type << a.start << a.length << a.value;
    }
    out << id;
    return bytes;
}

RemoteInputPacket::ReadResult RemoteInputPacket::readRelative(const QByteArray &bytes, quint32 expectedId)
{
    if (bytes.size() > kMaxRelativePacketBytes)
        return ReadResult::Malformed;
    QDataStream in(bytes);
    if (!readPrefix(in))
        return ReadResult::Malformed;
    RemoteInputPacket p;
    in >> p.type;
    if (in.status() != QDataStream::Ok)
        return ReadResult::Malformed;
    const qint64 total = bytes.size();
    if (isMouseType(p.type)) {
        double x = 0;
        double y = 0;
        in >> x >> y >> p.button >> p.buttons >> p.modifiers;
        if (!fractionWithin(x) || !fractionWithin(y))
            return ReadResult::Malformed;
        p.fraction = QPointF(x, y);
    } else if (isKeyType(p.type)) {
        in >> p.key >> p.modifiers >> p.nativeModifiers >> p.nativeScanCode >> p.nativeVirtualKey;
        if (in.status() != QDataStream::Ok || !readText(in, total, p.text))
            return ReadResult::Malformed;
        in >> p.mapFlag;
    } else if (p.type == Wheel) {
        qint32 x = 0;
        qint32 y = 0;
        in >> x >> y >> p.pixelDelta >> p.angleDelta;
        p.pos = QPoint(x, y);
        if (!pointWithin(p.pos, kMaxCoordinate) || !pointWithin(p.pixelDelta, kMaxWheelAmount)
            || !pointWithin(p.angleDelta, kMaxWheelAmount))
            return ReadResult::Malformed;
    } else if (p.type == InputMethod) {
        qint32 count = 0;
        if (!readText(in, total, p.preedit) || !readText(in, total, p.commit))
            return ReadResult::Malformed;
        in >> count;
        if (in.status() != QDataStream::Ok || count < 0 || count > kMaxAttributes)
            return ReadResult::Malformed;
        for (qint32 i = 0; i < count; ++i) {
            Attribute a;
            in >> a.type >> a.start >> a.length >> a.value;
            p.attributes.append(a);
        }
    } else {
        return ReadResult::UnknownType;
    }
    if (in.status() != QDataStream::Ok)
        return ReadResult::Malformed;
    const ReadResult tail = readTrailingId(in, total, expectedId);
    if (tail != ReadResult::Ok)
        return tail;
    *this = p;
    return ReadResult::Ok;
}
