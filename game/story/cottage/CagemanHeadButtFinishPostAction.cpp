/*
 * Plays the head-butt as a timed routine and leaves the hall in its changed state. DoAction starts
 * PlayCutScene for a live run, while a set step goes straight to Done, which the routine also
 * calls midway so both paths end in the same look. cutscene_ and running_ span the waits, and
 * OnDisable resets them. The hero is looked up anew after a wait instead of being kept across it.
 */
#include "game/story/cottage/CagemanHeadButtFinishPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/services/CameraShake.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/cottage/HallLinks.h"

namespace game {

void CagemanHeadButtFinishPostAction::OnCreated() {
    if (CopyFlag(*this)) Done();
}

// Being disabled mid-scene must not leave the HUD hidden, nor running_ set, which would turn away
// the next DoAction.
void CagemanHeadButtFinishPostAction::OnDisable() {
    cutscene_.End();
    running_ = false;
}

void CagemanHeadButtFinishPostAction::DoAction() {
    if (isActivated) {
        Done();
        return;
    }
    if (running_) return;
    StartRoutine(PlayCutScene());
}

void CagemanHeadButtFinishPostAction::ChangeSprites() {
    if (engine::SpriteRenderer* left = firstFloorEnvironmentL.get()) left->sprite = changeSpriteFirstFloorL;
    if (engine::SpriteRenderer* right = firstFloorEnvironmentR.get()) right->sprite = changeSpriteFirstFloorR;
}

void CagemanHeadButtFinishPostAction::Done() {
    SetShown(cageManHeadButtTrigger, false);
    SetAllShown(previousInteractions, false);
    SetAllShown(candleLights, false);
    for (const engine::Ref<engine::Light2D>& light : candleLights2D)
        if (engine::Light2D* l = light.get()) l->SetEnabled(false);
    SetShown(cageman, false);
    // The pickup is offered only while its own step is unset, so a restore does not bring back a
    // flashlight already taken.
    if (!ReadStep(flashLightPickedUpStepIndex)) SetShown(flashLightPickup, true);
    ChangeSprites();
}

engine::AssetRef<engine::AudioClip> CagemanHeadButtFinishPostAction::Clip(int index) {
    // Only the upper bound is checked, so callers must pass an index of 0 or more; those here pass
    // 0 to 3.
    if (index < static_cast<int>(clips.size())) return clips[static_cast<std::size_t>(index)];
    engine::Log::Warning(gameObject().name, ": no clip ", index, " of the head-butt's ", clips.size());
    return {};
}

void CagemanHeadButtFinishPostAction::PlayOn(engine::AudioSource* source, int index) {
    if (!source) return;
    source->Stop();
    source->clip = Clip(index);
    source->Play();
}

// The three flags move together: idle false clears Idle and sets both cutscene poses, and idle
// true reverses all three.
void CagemanHeadButtFinishPostAction::SetHeroPose(bool idle) {
    PlayerController* hero = engine::FindFirst<PlayerController>();
    engine::Animator* animator = hero ? hero->anim.get() : nullptr;
    if (!animator) return;
    animator->SetBool("Idle", idle);
    animator->SetBool("CutsceneGesture", !idle);
    animator->SetBool("Threatened2", !idle);
}

// Every wait is a fixed time of game time (the last the length of a clip),
// so the routine cannot hang.
engine::Routine CagemanHeadButtFinishPostAction::PlayCutScene() {
    running_ = true;
    PlayOn(currentSource.get(), 0);
    // Only the HUD is taken over; the hero is stopped by hand below, and the camera size is
    // changed and put back by this routine itself.
    cutscene_ = CutsceneBracket::Begin(
        CutsceneOptions{.hideHud = true, .letterbox = false, .holdHero = false, .takeCamera = false});
    if (PlayerController* hero = engine::FindFirst<PlayerController>()) {
        hero->FullStop();
        // He is turned away from the right, the side on which the attacker will appear.
        if (hero->IsRightFace) hero->FlipPlayerFace();
    }
    co_await engine::WaitSeconds(2);

    if (CameraShake* shake = engine::FindFirst<CameraShake>()) shake->CameraBlink(0, 2, 1);
    co_await engine::WaitSeconds(0.5);

    // The standing cageman and the candles go here, before the attacking copy is shown, so the two
    // cagemen are not seen together.
    Done();
    ChangeSprites();
    PlayerController* hero = engine::FindFirst<PlayerController>();
    if (engine::GameObject* attacker = cageman2.get()) {
        engine::Vector3 at = attacker->transform().position();
        // The copy stands 1.5 units to the hero's right: a hero at x 4 puts it at 5.5. Without a
        // hero it keeps its authored place.
        if (hero) at.x = hero->transform().position().x + 1.5f;
        attacker->transform().SetPosition(at);
        attacker->SetActive(true);
        if (auto* animator = attacker->GetComponent<engine::Animator>()) animator->SetBool("Kill_1", true);
    }
    co_await engine::WaitSeconds(1);

    if (engine::AudioSource* hit = sfx.get()) {
        hit->clip = Clip(1);
        hit->Play();
    }
    engine::Ref<engine::Camera> main = engine::Camera::Main();
    // With no main camera the remembered size is 0, but it is not written anywhere, since the
    // later write needs the camera too.
    const float rememberedSize = main ? main->orthographicSize : 0.0f;
    if (engine::Camera* camera = main.get()) camera->orthographicSize = kCloseUpSize;
    // The second flip turns the hero back towards the copy on his right.
    if (PlayerController* h = engine::FindFirst<PlayerController>()) h->FlipPlayerFace();
    SetHeroPose(false);
    co_await engine::WaitSeconds(0.5);

    if (CameraShake* shake = engine::FindFirst<CameraShake>()) shake->DoCameraShakeEffect(1, 0.7f);
    co_await engine::WaitSeconds(1.5);

    SetHeroPose(true);
    co_await engine::WaitSeconds(0.5);

    SetShown(cageman2, false);
    if (engine::AudioSource* after = sfx.get()) {
        after->volume = 0.5f;
        after->clip = Clip(2);
        after->Play();
    }
    // The view size is put back before the bracket ends, so play resumes with the normal view.
    if (engine::Camera* camera = main.get()) camera->orthographicSize = rememberedSize;
    // The step is set only after the strike, about 6 seconds in (2 + 0.5 + 1 + 0.5 + 1.5 + 0.5).
    // If the scene is left earlier, this routine has not marked it, and the head-butt can play
    // again.
    MarkDone(*this);
    cutscene_.End();
    co_await engine::WaitSeconds(1);

    if (engine::AudioSource* music = currentSource.get()) {
        // The source still holds clip 0 from the start of the routine, so this plays the sting
        // again from its beginning.
        music->Stop();
        music->Play();
    }
    const engine::AudioClip* sting = Clip(0).get();
    // Waiting for the sting's length lets it finish before clip 3 replaces it on the same source;
    // a missing sting gives a wait of 0.
    co_await engine::WaitSeconds(sting ? sting->length() : 0.0f);

    PlayOn(currentSource.get(), 3);
    // Held until the music has changed over, so a DoAction in the closing seconds cannot start a
    // second routine.
    running_ = false;
}

void CagemanHeadButtFinishPostAction::Describe(engine::TypeBuilder<CagemanHeadButtFinishPostAction>& t) {
    using C = CagemanHeadButtFinishPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("cageManHeadButtTrigger", &C::cageManHeadButtTrigger);
    t.Field("previousInteractions", &C::previousInteractions);
    t.Field("flashLightPickup", &C::flashLightPickup);
    t.Field("candleLights2D", &C::candleLights2D);
    t.Field("candleLights", &C::candleLights);
    t.Field("cageman", &C::cageman);
    t.Field("cageman2", &C::cageman2);
    t.Field("flashLightPickedUpStepIndex", &C::flashLightPickedUpStepIndex);
    t.Field("firstFloorEnvironmentL", &C::firstFloorEnvironmentL);
    t.Field("firstFloorEnvironmentR", &C::firstFloorEnvironmentR);
    t.Field("changeSpriteFirstFloorL", &C::changeSpriteFirstFloorL);
    t.Field("changeSpriteFirstFloorR", &C::changeSpriteFirstFloorR);
    t.Field("clips", &C::clips);
    t.Field("sfx", &C::sfx);
    t.Field("currentSource", &C::currentSource);
    t.Field("currentClip", &C::currentClip);
    t.Method("Done", &C::Done);
}

}  // namespace game
