/*
 * Handles both the ritual's ending and later visits to the room. DoAction starts a routine that
 * waits out the sound, reveals the candy during a fade and sets the done flag. On a later load
 * OnCreated finds that flag through CopyFlag, puts the room's objects into their final state and
 * switches its own object off.
 */
#include "game/story/diroz/RitualPostAction.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryFlags.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void RitualPostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    ShowRoomAfterRitual();
    gameObject().SetActive(false);
}

void RitualPostAction::ShowRoomAfterRitual() {
    // Tells by list position whether a candle burns: of five candles, 0, 2 and 4 are lit while 1
    // and 3 are out. The objects and the lights use the same numbering, so both lists must be in
    // the same order, though their lengths may differ.
    const auto lit = [](int id) {
        return std::find(std::begin(kCandlesLeftOut), std::end(kCandlesLeftOut), id) == std::end(kCandlesLeftOut);
    };
    for (std::size_t i = 0; i < candles.size(); ++i) Show(candles[i].get(), lit(static_cast<int>(i)));
    for (std::size_t i = 0; i < candleLights.size(); ++i)
        if (engine::Light2D* light = candleLights[i].get()) light->SetEnabled(lit(static_cast<int>(i)));
    Show(cigaretteOk.get(), true);
    Show(glassOk.get(), true);
}

void RitualPostAction::DoAction() {
    if (isActivated) return;
    isActivated = true;
    StartRoutine(RitualEnding());
}

engine::Routine RitualPostAction::RitualEnding() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    // Stays 0 without an audio source or a clip, and the ending then goes straight on to the fade.
    float seconds = 0;
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) {
        sound->Play();
        if (sound->clip) seconds = sound->clip->length();
    }
    co_await engine::WaitSeconds(seconds);
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(1);
    // The candy appears 0.5 s into the fade and the flag is set at once, a full second before the
    // canvas events at the end undo the two sent at the start.
    co_await engine::WaitSeconds(0.5f);
    if (InteractionController* candy = candyItemPickUp.get()) candy->gameObject().SetActive(true);
    MarkDone(*this);
    co_await engine::WaitSeconds(1);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void RitualPostAction::Describe(engine::TypeBuilder<RitualPostAction>& t) {
    using S = RitualPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("candyItemPickUp", &S::candyItemPickUp);
    t.Field("candles", &S::candles);
    t.Field("candleLights", &S::candleLights);
    t.Field("cigaretteOk", &S::cigaretteOk);
    t.Field("glassOk", &S::glassOk);
}

}  // namespace game
