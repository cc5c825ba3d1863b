/*
 * Moves eight values into a fixed array; value() checks the index before the cast to size_t, which
 * would turn -1 into a huge position.
 */
#include "OpaqueCommonPod.h"

#include <utility>

OpaqueCommonPod::OpaqueCommonPod(
    QVariant v0, QVariant v1, QVariant v2, QVariant v3, QVariant v4, QVariant v5, QVariant v6, QVariant v7)
    : values { std::move(v0), std::move(v1), std::move(v2), std::move(v3), std::move(v4), std::move(v5), std::move(v6),
          std::move(v7) }
{ }

QVariant OpaqueCommonPod::value(int index) const
{
    if (index < 0 || index >= kValueCount)
        return {};
    return values[static_cast<size_t>(index)];
}
