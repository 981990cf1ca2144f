#pragma once

#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The telecabin's lever while it is held: its tap answers with the lever's
// own line and sound, and nothing more.
class LeverTelecabinPostAction : public PostInteractionEventBase {
public:
    void DoAction() override {}

    static void Describe(engine::TypeBuilder<LeverTelecabinPostAction>& t);
};

}  // namespace game
