#pragma once

#include "game/core/PostInteractionEventBase.h"

namespace game {

// The end script of the cottage's wake-up dialogue: hands the end of the
// dialogue back to the opening (CottageBeginCutScene) it sits under.
class CottageCutSceneAfterDialoguePostInteraction : public PostInteractionEventBase {
public:
    // Starts the opening's closing part; logged and nothing when no opening is among its parents.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<CottageCutSceneAfterDialoguePostInteraction>& t);
};

}  // namespace game
