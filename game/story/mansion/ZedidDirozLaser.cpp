/*
 * Plays one staged visit as a coroutine: LaserCutscene starts Visit, which opens a cutscene
 * bracket, moves Diroz in, waits for the dialogue, moves her out and closes the bracket. Both
 * walks are frame loops that fetch their refs again on every pass, so an object that disappears in
 * mid-scene ends the walk and the visit goes on. playing_ spans the whole routine and keeps two
 * visits from overlapping.
 */
#include "game/story/mansion/ZedidDirozLaser.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/StoryWaits.h"

namespace game {

namespace {

// Walk and Run are switched together, with Idle as their opposite. A body without an animator
// still travels, only without a change of gait.
void SetGait(engine::Transform& diroz, bool moving) {
    engine::Animator* body = diroz.gameObject().GetComponent<engine::Animator>();
    if (!body) return;
    body->SetBool("Walk", moving);
    body->SetBool("Run", moving);
    body->SetBool("Idle", !moving);
}

}  // namespace

void ZedidDirozLaser::LaserCutscene() {
    if (!playing_) StartRoutine(Visit());
}

engine::Routine ZedidDirozLaser::Visit() {
    playing_ = true;
    CutsceneOptions options;
    options.face = HeroFacing::Left;
    CutsceneBracket cutscene = CutsceneBracket::Begin(options);
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (engine::Transform* her = diroz.get()) {
        her->gameObject().SetActive(true);
        // Only x is copied, so the camera keeps its height and depth. From here it takes the same
        // steps as she does and stays level with her.
        if (engine::Camera* c = camera.get()) c->transform().SetPositionX(her->position().x);
    }
    co_await engine::WaitSeconds(0.1);

    // In to the talk, the camera along: rightward only, landing on the spot.
    if (engine::Transform* her = diroz.get()) SetGait(*her, true);
    while (true) {
        engine::Transform* her = diroz.get();
        engine::Transform* spot = dirozDialoguePosition.get();
        if (!her || !spot || her->position().x >= spot->position().x) break;
        // The last step is cut to the distance left: a 0.02 s frame gives 0.06 units, but with
        // 0.04 left she moves 0.04, and the next test ends the loop.
        const float step = std::min(kDirozSpeed * engine::Time::deltaTime(), spot->position().x - her->position().x);
        her->SetPositionX(her->position().x + step);
        if (engine::Camera* c = camera.get()) c->transform().SetPositionX(c->transform().position().x + step);
        co_await engine::NextFrame();
    }
    if (engine::Transform* her = diroz.get()) SetGait(*her, false);
    co_await engine::WaitSeconds(1);

    if (DialogueInteractionController* talk = dialogue.get()) talk->gameObject().SetActive(true);
    co_await WaitForDialogue(dialogue);

    // Back out, turned round; the camera stays on the hero's side.
    if (engine::Transform* her = diroz.get()) {
        engine::Vector3 scale = her->localScale();
        scale.x = -scale.x;
        her->SetLocalScale(scale);
        SetGait(*her, true);
    }
    while (true) {
        engine::Transform* her = diroz.get();
        engine::Transform* exit = dirozExitPosition.get();
        if (!her || !exit || her->position().x <= exit->position().x) break;
        const float step = std::min(kDirozSpeed * engine::Time::deltaTime(), her->position().x - exit->position().x);
        her->SetPositionX(her->position().x - step);
        co_await engine::NextFrame();
    }
    if (engine::Transform* her = diroz.get()) her->gameObject().SetActive(false);
    // The bracket closes before playing_ clears, so no new visit can start inside the old one's
    // cutscene.
    cutscene.End();
    playing_ = false;
}

void ZedidDirozLaser::Describe(engine::TypeBuilder<ZedidDirozLaser>& t) {
    using S = ZedidDirozLaser;
    t.Base<engine::Component>();
    t.Field("diroz", &S::diroz);
    t.Field("dirozDialoguePosition", &S::dirozDialoguePosition);
    t.Field("dirozExitPosition", &S::dirozExitPosition);
    t.Field("dialogue", &S::dialogue);
    t.Method("LaserCutscene", &S::LaserCutscene);
}

}  // namespace game
