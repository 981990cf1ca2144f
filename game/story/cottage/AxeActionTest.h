#pragma once

#include "game/core/PostInteractionEventBase.h"

namespace game {

// A stand-in script for trying an axe interaction out: it says it ran and hides its object.
class AxeActionTest : public PostInteractionEventBase {
public:
    void DoAction() override;

    static void Describe(engine::TypeBuilder<AxeActionTest>& t);
};

}  // namespace game
