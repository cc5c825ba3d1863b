// Feeds arbitrary bytes to the reader of remote-input packets, with and
// without the screen-share prefix: what reads passes its bounds and writes
// back to a packet that reads the same.
#include "screenshare/input/RemoteInputPacket.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr quint32 kScreenId = 0x00010009;

bool within(const QPoint &p, qint32 bound)
{
    return qAbs(qint64(p.x())) <= bound && qAbs(qint64(p.y())) <= bound;
}

bool same(const RemoteInputPacket &a, const RemoteInputPacket &b)
{
    return a.type == b.type && a.pos == b.pos && a.button == b.button && a.key == b.key && a.pixelDelta == b.pixelDelta
        && a.angleDelta == b.angleDelta;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    for (const bool prefix : { true, false }) {
        RemoteInputPacket packet;
        if (packet.read(bytes, kScreenId, prefix) != RemoteInputPacket::ReadResult::Ok)
            continue;
        if (bytes.size() > RemoteInputPacket::kMaxPacketBytes || !within(packet.pos, RemoteInputPacket::kMaxCoordinate)
            || !within(packet.pixelDelta, RemoteInputPacket::kMaxWheelAmount)
            || !within(packet.angleDelta, RemoteInputPacket::kMaxWheelAmount))
            abort();
        RemoteInputPacket again;
        if (again.read(packet.write(kScreenId, prefix), kScreenId, prefix) != RemoteInputPacket::ReadResult::Ok
            || !same(packet, again))
            abort();
    }
    return 0;
}
