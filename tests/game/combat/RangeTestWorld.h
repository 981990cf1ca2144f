#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/PlayerAimController.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"
#include "tests/support/TestWorld.h"

// The aiming tests run the shipped sample ranges with a fresh default game
// state, so the scenes' own wiring is what they exercise.
namespace range_test {

inline testing_support::TestWorld::Options RangeOptions(double frameTime) {
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent(frameTime);
    o.freshGameData = true;
    return o;
}

// Stands in for the hero's sound player: records what the guns ask of it.
class FakeHeroSounds : public engine::Component {
public:
    std::vector<std::string> played;  // clips given to PlaySFX, by name
    int emptyClicks = 0;
    int pickUps = 0;
    void PlaySFX(engine::AssetRef<engine::AudioClip> clip) { played.push_back(clip ? clip->name() : "null"); }
    void PlayEmptyClip() { ++emptyClicks; }
    void PlayAmmoPickUp() { ++pickUps; }
    static void Describe(engine::TypeBuilder<FakeHeroSounds>& t) {
        t.Base<engine::Component>();
        t.Method("PlaySFX", &FakeHeroSounds::PlaySFX);
        t.Method("PlayEmptyClip", &FakeHeroSounds::PlayEmptyClip);
        t.Method("PlayAmmoPickUp", &FakeHeroSounds::PlayAmmoPickUp);
    }
};

class RangeWorld : public testing_support::TestWorld {
public:
    explicit RangeWorld(double frameTime = 1.0 / 60.0)
        : TestWorld(RangeOptions(frameTime)), data(game::GameData::GetInstance()) {}

    game::GameData* data;
};

// The ShootingRange once its fade-in is over, the hero's sounds recorded.
struct PistolRange {
    explicit PistolRange(double frameTime = 1.0 / 60.0) : w(frameTime) {
        w->registry().Add<FakeHeroSounds>("PlayerSoundsController");
    }
    // Loads the range; a test registers its own stand-ins first.
    void Load() {
        w.LoadScene("ShootingRange");
        w.StepSeconds(1.2);  // past the scene fader's fade-in, which catches taps
        hero = engine::FindFirst<game::PlayerController>();
        pistol = hero->gameObject().GetComponent<game::PlayerAimController>();
        sounds = static_cast<FakeHeroSounds*>(hero->gameObject().AddComponent("PlayerSoundsController"));
    }

    RangeWorld w;
    game::PlayerController* hero = nullptr;
    game::PlayerAimController* pistol = nullptr;
    FakeHeroSounds* sounds = nullptr;
};

}  // namespace range_test
