#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/PlayerAimController.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSoundsController.h"
#include "tests/support/TestWorld.h"

// The aiming tests run the shipped sample ranges with a fresh default game
// state, so the scenes' own wiring is what they exercise.
namespace range_test {

inline testing_support::TestWorld::Options RangeOptions(double frameTime) {
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent(frameTime);
    o.freshGameData = true;
    return o;
}

// What the guns ask of the hero's sounds, read off two sources given to
// his sound player for the test alone.
class HeardSounds {
public:
    void Listen(game::PlayerSoundsController& sounds) {
        engine::GameObject* ears = engine::GameObject::Create("Heard Sounds");
        first_ = ears->AddComponent<engine::AudioSource>();
        second_ = ears->AddComponent<engine::AudioSource>();
        sounds.sound = first_;
        sounds.sound2 = second_;
        sounds_ = &sounds;
    }
    // The clip last played on the first source (the guns' own clips), if it plays.
    std::vector<std::string> played() const {
        if (!first_->isPlaying() || !first_->clip) return {};
        return {first_->clip->name()};
    }
    void Forget() {
        first_->Stop();
        first_->clip = {};
    }
    bool EmptyClicked() const { return PlaysOnSecond(sounds_->emptyClip); }
    bool PickUpPlayed() const { return PlaysOnSecond(sounds_->ammoPickUp); }

private:
    bool PlaysOnSecond(const engine::AssetRef<engine::AudioClip>& clip) const {
        return second_->isPlaying() && clip && second_->clip.get() == clip.get();
    }
    game::PlayerSoundsController* sounds_ = nullptr;
    engine::AudioSource* first_ = nullptr;
    engine::AudioSource* second_ = nullptr;
};

class RangeWorld : public testing_support::TestWorld {
public:
    explicit RangeWorld(double frameTime = 1.0 / 60.0)
        : TestWorld(RangeOptions(frameTime)), data(game::GameData::GetInstance()) {}

    game::GameData* data;
};

// The ShootingRange once its fade-in is over, the hero's sounds recorded.
struct PistolRange {
    explicit PistolRange(double frameTime = 1.0 / 60.0) : w(frameTime) {}
    // Loads the range; a test registers its own stand-ins first.
    void Load() {
        w.LoadScene("ShootingRange");
        w.StepSeconds(1.2);  // past the scene fader's fade-in, which catches taps
        hero = engine::FindFirst<game::PlayerController>();
        pistol = hero->gameObject().GetComponent<game::PlayerAimController>();
        sounds.Listen(*hero->gameObject().GetComponent<game::PlayerSoundsController>());
    }

    RangeWorld w;
    game::PlayerController* hero = nullptr;
    game::PlayerAimController* pistol = nullptr;
    HeardSounds sounds;
};

}  // namespace range_test
