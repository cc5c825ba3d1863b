#pragma once

#include "KivAction.h"

// A classroom command bound to a tool button of the room's tool menus.
class ActionInRoom : public KivAction
{
    Q_OBJECT

public:
    using KivAction::KivAction;
};
