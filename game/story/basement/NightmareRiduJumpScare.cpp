/*
 * Walks a ghost along x to an end mark and plays one scream on the way. DoAction switches the
 * animation and raises the start flag; from then on OnFrame moves the ghost until he reaches the
 * mark. The two flags only ever go from false to true here, so the scene plays once per created
 * object.
 */
#include "game/story/basement/NightmareRiduJumpScare.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void NightmareRiduJumpScare::OnCreated() {
    CopyFlag(*this);
    // Replaces whatever was authored in the field, while the hero reference below is searched for
    // only if it is empty.
    riduScream = gameObject().GetComponent<engine::AudioSource>();
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
}

void NightmareRiduJumpScare::DoAction() {
    if (engine::Transform* ghost = ridu.get())
        if (auto* graph = ghost->gameObject().GetComponent<engine::Animator>()) {
            graph->SetTrigger("ghost");
            graph->SetBool("ghost_walk", true);
        }
    start = true;
}

void NightmareRiduJumpScare::OnFrame() {
    engine::Transform* ghost = ridu.get();
    engine::Transform* end = riduEnd.get();
    if (!start || !ghost || !end) return;
    engine::Vector3 at = ghost->position();
    // The walk goes toward larger x only; a ghost at or past the mark neither moves nor screams.
    if (at.x >= end->position().x) return;
    if (PlayerController* hero = zedid.get(); hero && !audioPlayed &&
                                              std::fabs(at.x - hero->transform().position().x) <= distanceToZedid) {
        // Set before the source is checked, so the scream is spent even when there is no source to
        // play.
        audioPlayed = true;
        if (engine::AudioSource* scream = riduScream.get()) scream->Play();
    }
    // He stops on his mark, not a frame's walk past it.
    at.x = std::min(at.x + speed * engine::Time::deltaTime(), end->position().x);
    ghost->SetPosition(at);
}

void NightmareRiduJumpScare::Describe(engine::TypeBuilder<NightmareRiduJumpScare>& t) {
    using S = NightmareRiduJumpScare;
    t.Base<PostInteractionEventBase>();
    t.Field("ridu", &S::ridu);
    t.Field("riduEnd", &S::riduEnd);
    t.Field("zedid", &S::zedid);
    t.Field("distanceToZedid", &S::distanceToZedid);
    t.Field("speed", &S::speed);
    t.Field("riduScream", &S::riduScream);
    t.Field("audioPlayed", &S::audioPlayed);
    t.Field("start", &S::start);
}

}  // namespace game
