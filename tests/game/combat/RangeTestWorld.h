#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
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

}  // namespace range_test
