#pragma once

#include "chat/EmotionManager.h"

// A manager of its own per test, with the store operations reachable.
class TestEmotionManager : public EmotionManager
{
public:
    TestEmotionManager() = default;

    using EmotionManager::clearEmotionPackages;
    using EmotionManager::updateEmotionItems;
    using EmotionManager::updateEmotionPackages;
};
