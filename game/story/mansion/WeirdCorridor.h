#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class InteractionController;

// The corridor that rewires itself: once it has happened, every one of its
// doors leads into the same corridor scene, arriving at its first spawn
// facing right, in this visit and every later one.
class WeirdCorridor : public PostInteractionEventBase {
public:
    std::vector<engine::Ref<InteractionController>> loadLevels;
    std::string corridorSceneName;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<WeirdCorridor>& t);
};

}  // namespace game
