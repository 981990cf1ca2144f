/*
 * Slides a box along x and hands the player's interaction over from one object to the next.
 * DoAction is the live path, with sound and flag; OnCreated calls DoAction2 alone, so a restore is
 * silent. Both depend on the move being made once per load, because the offset is added to the
 * box's current position.
 */
#include "game/story/cottage/BananaBoxInteractionAction.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/services/AudioData.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void BananaBoxInteractionAction::OnCreated() {
    if (CopyFlag(*this)) DoAction2();
    barrelSFX = AudioData::AddEffectSource(gameObject(), &AudioData::barrelSFX);
}

void BananaBoxInteractionAction::DoAction() {
    // A second run would push the box further: from x 3 with an offset of 2, it would go to 5 and
    // then to 7.
    if (isActivated) return;
    DoAction2();
    if (engine::AudioSource* sound = barrelSFX.get()) sound->Play();
    MarkDone(*this);
}

void BananaBoxInteractionAction::DoAction2() {
    if (engine::GameObject* moved = box.get()) {
        engine::Vector3 at = moved->transform().position();
        at.x += xOffset;
        moved->transform().SetPosition(at);
    }
    engine::GameObject* previous = previousInteraction.get();
    engine::GameObject* next = nextInteraction.get();
    // The box has already moved by now, and DoAction still plays the sound and marks the step
    // after this early return.
    if (!previous || !next) {
        engine::Log::Warning(gameObject().name, ": a banana-box interaction is missing; the box moved alone");
        return;
    }
    if (auto* interaction = previous->GetComponent<InteractionController>()) interaction->SetEnabled(false);
    const auto given = previous->GetComponents<engine::BoxCollider>();
    const auto taken = next->GetComponents<engine::BoxCollider>();
    if (given.size() != taken.size())
        engine::Log::Warning(gameObject().name, ": the two banana-box interactions hold ", given.size(), " and ",
                             taken.size(), " box colliders; the first ", std::min(given.size(), taken.size()),
                             " are swapped");
    // Colliders are paired by index up to the shorter list: with 2 given and 3 taken, two pairs
    // are swapped and the third taken collider keeps its state.
    for (std::size_t i = 0; i < std::min(given.size(), taken.size()); ++i) {
        given[i]->SetEnabled(false);
        taken[i]->SetEnabled(true);
    }
    if (auto* interaction = next->GetComponent<InteractionController>()) {
        // The component is enabled apart from its colliders, since disabling either one on the
        // previous object was also a separate step.
        interaction->SetEnabled(true);
        interaction->isOnCanvas = false;
    }
}

void BananaBoxInteractionAction::Describe(engine::TypeBuilder<BananaBoxInteractionAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("previousInteraction", &BananaBoxInteractionAction::previousInteraction);
    t.Field("nextInteraction", &BananaBoxInteractionAction::nextInteraction);
    t.Field("box", &BananaBoxInteractionAction::box);
    t.Field("xOffset", &BananaBoxInteractionAction::xOffset);
    t.Field("barrelSFX", &BananaBoxInteractionAction::barrelSFX);
    t.Method("DoAction2", &BananaBoxInteractionAction::DoAction2);
}

}  // namespace game
