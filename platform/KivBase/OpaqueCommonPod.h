#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QVariant>

#include <array>

// A row record whose meaning the list that shows it decides; only the
// positions are fixed (0 is usually an id, 1 a name).
struct OpaqueCommonPod {
    static constexpr int kValueCount = 8;

    OpaqueCommonPod(QVariant v0 = {}, QVariant v1 = {}, QVariant v2 = {}, QVariant v3 = {}, QVariant v4 = {},
        QVariant v5 = {}, QVariant v6 = {}, QVariant v7 = {});

    // The value at that position; an invalid QVariant outside 0..7.
    QVariant value(int index) const;

    std::array<QVariant, kValueCount> values;
};

Q_DECLARE_METATYPE(QSharedPointer<OpaqueCommonPod>)
