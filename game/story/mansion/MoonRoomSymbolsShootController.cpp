/*
 * Counts shot symbols and opens the swords door when the count is full. SymbolShot only adds one;
 * OnFrame compares the count and calls OpenSwordsDoor, which sets up the exit, stops the ammo and
 * saves the step. The counter also carries state, with -1 for a door already opened or a flag that
 * can't be used. OnCreated chooses that state and decides whether the symbols come down.
 */
#include "game/story/mansion/MoonRoomSymbolsShootController.h"

#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/StaticAmmoSpawner.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"

namespace game {

namespace {

bool InFlags(const std::vector<bool>& steps, int index) {
    // The sign is tested before the cast to unsigned. With 10 flags, 9 is the last index accepted.
    return index >= 0 && static_cast<std::size_t>(index) < steps.size();
}

}  // namespace

void MoonRoomSymbolsShootController::OnCreated() {
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    if (!InFlags(steps, stepIndex)) {
        engine::Log::Warning(gameObject().name, ": step flag ", stepIndex,
                             " is outside the flags; the symbols stay up");
        // Keeps six shots from opening the door, so SaveStepIndex isn't reached with an index
        // outside the flags.
        numberOfSymbolsShot_ = -1;
        return;
    }
    if (steps[static_cast<std::size_t>(stepIndex)]) {
        // Opened on an earlier visit: the room's own restore shows the door.
        numberOfSymbolsShot_ = -1;
        return;
    }
    const BaseItem* hand = mummyHand.get();
    // Checked only at creation: a hand gained while in the room brings the symbols down at the
    // next creation. An unassigned hand leaves them up.
    if (hand && GameData::GetInstance()->HasItem(*hand))
        if (engine::Animator* a = symbols.get()) a->SetTrigger("down");
}

void MoonRoomSymbolsShootController::SymbolShot() {
    // From -1 (the door already open) six more cannot reach six again.
    ++numberOfSymbolsShot_;
}

void MoonRoomSymbolsShootController::OnFrame() {
    // Polled here, so the door opens from the frame update and not inside the SymbolShot call.
    if (numberOfSymbolsShot_ == kSymbols) OpenSwordsDoor();
}

void MoonRoomSymbolsShootController::OpenSwordsDoor() {
    // Reset first, so the next frame's comparison fails and the door opens once.
    numberOfSymbolsShot_ = -1;
    if (engine::AudioSource* sword = swordSFX.get()) sword->Play();
    if (engine::Animator* door = swordsDoorAnim.get()) door->SetTrigger("open");
    if (InteractionController* out = doorLevel.get()) {
        out->gameObject().SetActive(true);
        out->NextSceneName = nextSceneName;
        out->FacingRight = false;
    }
    if (StaticAmmoSpawner* spawner = ammoSpawner.get()) spawner->StopSpawning();
    // With the step saved, the next OnCreated returns early and leaves the symbols up.
    GameData::GetInstance()->SaveStepIndex(stepIndex);
}

// The shot count is left out, since OnCreated and the shots themselves determine it.
void MoonRoomSymbolsShootController::Describe(engine::TypeBuilder<MoonRoomSymbolsShootController>& t) {
    using S = MoonRoomSymbolsShootController;
    t.Base<engine::Component>();
    t.Field("swordsDoorAnim", &S::swordsDoorAnim);
    t.Field("symbols", &S::symbols);
    t.Field("mummyHand", &S::mummyHand);
    t.Field("doorLevel", &S::doorLevel);
    t.Field("nextSceneName", &S::nextSceneName);
    t.Field("ammoSpawner", &S::ammoSpawner);
    t.Field("swordSFX", &S::swordSFX);
    t.Field("stepIndex", &S::stepIndex);
    t.Method("SymbolShot", &S::SymbolShot);
}

}  // namespace game
