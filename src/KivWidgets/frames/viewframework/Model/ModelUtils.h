#pragma once

#include "kivwidgets_global.h"

// Room for helpers shared by hosts' models; it holds none yet.
class KIVWIDGETS_EXPORT ModelUtils {
public:
    ModelUtils() = default;
    ModelUtils &operator=(const ModelUtils &) = default;
    ModelUtils &operator=(ModelUtils &&) = default;
};
