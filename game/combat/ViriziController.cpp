/*
 * Turns calls without arguments into a clip index for one shared Play, or into a forwarded call to
 * the cutscene script; a missing reference ends in a warning.
 */
#include "game/combat/ViriziController.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/jungle/RovadViriziCutscenePostAction.h"

namespace game {

void ViriziController::Play(int index) {
    // The warning's key contains the index, so a missing clip 0 and a missing clip 2 are reported
    // under separate keys.
    if (!PlayFromList(sfx.get(), clips, index))
        warnings_.Warn("clip " + std::to_string(index), "ViriziController on ", gameObject().name,
                       ": no sfx source or no clip ", index, " in clips");
}

void ViriziController::CutSceneDone() {
    if (!rovadViriziCutscene) {
        warnings_.Warn("cutscene", "ViriziController on ", gameObject().name, ": no rovadViriziCutscene");
        // Without the link the cutscene gets no end signal from here.
        return;
    }
    rovadViriziCutscene->CutSceneDone();
}

void ViriziController::Describe(engine::TypeBuilder<ViriziController>& t) {
    using V = ViriziController;
    t.Base<engine::Component>();
    t.Field("clips", &V::clips);
    t.Field("rovadViriziCutscene", &V::rovadViriziCutscene);
    t.Field("sfx", &V::sfx);
    // Play is not registered, so its index comes from these three wrappers.
    t.Method("Scream1", &V::Scream1);
    t.Method("Scream2", &V::Scream2);
    t.Method("Slam", &V::Slam);
    t.Method("CutSceneDone", &V::CutSceneDone);
}

}  // namespace game
