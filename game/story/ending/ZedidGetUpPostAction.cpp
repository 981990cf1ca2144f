/*
 * Plays one pain sound per click of the unlocking game, cycling through a list, plus a separate
 * sound for the last try. Enabling subscribes to the game's click event and disabling
 * unsubscribes; both kinds of sound go through one audio source found on the same object.
 */
#include "game/story/ending/ZedidGetUpPostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/world/UnlockingMechanicController.h"

namespace game {

void ZedidGetUpPostAction::OnCreated() { audioSource = gameObject().GetComponent<engine::AudioSource>(); }

void ZedidGetUpPostAction::OnEnable() {
    UnlockingMechanicController* game = unlockingMechanicController.get();
    if (!game || listeningTo_) return;
    game->OnClickHappened.Subscribe(this, &ZedidGetUpPostAction::OnTryToGetUp);
    // Remembers the game actually subscribed to, so OnDisable leaves that one even if the authored
    // reference has changed since.
    listeningTo_ = game;
}

void ZedidGetUpPostAction::OnDisable() {
    if (UnlockingMechanicController* game = listeningTo_.get())
        game->OnClickHappened.Unsubscribe(this, &ZedidGetUpPostAction::OnTryToGetUp);
    listeningTo_ = nullptr;
}

void ZedidGetUpPostAction::OnDestroy() { OnDisable(); }

void ZedidGetUpPostAction::OnTryToGetUp() {
    // An empty list must stop here: the modulo below would divide by zero. The warning is logged
    // once, not on every click.
    if (painClips.empty()) {
        if (!emptyLogged_) engine::Log::Warning(gameObject().name, ": no pain sounds to play");
        emptyLogged_ = true;
        return;
    }
    const engine::AssetRef<engine::AudioClip>& clip = painClips[static_cast<std::size_t>(clipCounter_)];
    // Advances after choosing and wraps at the end: three clips play as 0, 1, 2, 0.
    clipCounter_ = (clipCounter_ + 1) % static_cast<int>(painClips.size());
    Play(clip);
}

void ZedidGetUpPostAction::FinalTry() { Play(finalTry); }

// Each call replaces the source's clip, so the two kinds of sound never have separate sources.
void ZedidGetUpPostAction::Play(const engine::AssetRef<engine::AudioClip>& clip) {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    source->clip = clip;
    source->Play();
}

void ZedidGetUpPostAction::Describe(engine::TypeBuilder<ZedidGetUpPostAction>& t) {
    using S = ZedidGetUpPostAction;
    t.Base<engine::Component>();
    t.Field("unlockingMechanicController", &S::unlockingMechanicController);
    t.Field("painClips", &S::painClips);
    t.Field("finalTry", &S::finalTry);
    t.Method("OnTryToGetUp", &S::OnTryToGetUp);
    t.Method("FinalTry", &S::FinalTry);
}

}  // namespace game
