/*
 * Builds the boss arena for the cutscene tests and hands out direct pointers to its parts. The
 * constructor turns an Arena into world options, sets the story flags through a callback given to
 * StoryWorld, loads the fixture scene, runs one frame and only then looks the parts up. Tests
 * start a cutscene through crossbow, lastMoment or punch and read its effect from the fight, hero
 * and camera pointers or the small state and position helpers.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameData.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/story/bossfight/DirozRovadCrossbow.h"
#include "game/story/bossfight/RovadLastMoment.h"
#include "game/story/bossfight/ZedidRovadPunchPostAction.h"
#include "tests/support/StoryWorld.h"

// The boss arena with the crossbow, last-moment and punch object wired to
// its Rovad, hero and camera, from a new game's state with the flags a test
// sets before the scene loads.
namespace crossbow_test {

// The same index into GameData::steps as kFightOverFlag in BossWayInWorld.h, so the two must
// change together.
inline constexpr int kPunchFlag = 56;
inline constexpr int kDirozFollowsFlag = 24;

struct Arena {
    // Does not own its values: a copied Arena still points at the array behind the braces it was
    // made from.
    std::initializer_list<int> flags = {};
    double frameTime = 1.0 / 60.0;
    bool developer = false;
};

inline testing_support::TestWorld::Options OptionsFor(const Arena& setup) {
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent(setup.frameTime);
    o.developer = setup.developer;
    return o;
}

class CrossbowWorld : public testing_support::StoryWorld {
public:
    explicit CrossbowWorld(Arena setup = {})
        : StoryWorld(OptionsFor(setup), [&setup](game::GameData& d) {
              // Reads setup by reference, which ends with the constructor, so the callback must
              // not be kept for later.
              for (int f : setup.flags) d.steps[static_cast<std::size_t>(f)] = true;
          }) {
        LoadFixtureScene("crossbow-and-punch", "Boss Fight");
        Step();
        crossbow = &On<game::DirozRovadCrossbow>("Crossbow And Punch");
        lastMoment = &On<game::RovadLastMoment>("Crossbow And Punch");
        punch = &On<game::ZedidRovadPunchPostAction>("Crossbow And Punch");
        rovad = engine::FindFirst<game::RovadControllerBossFight>();
        decision = engine::FindFirst<game::RovadBossFightDecision>();
        hero = engine::FindFirst<game::PlayerController>();
        camera = engine::FindFirst<game::CameraController>();
        // These four lookups return pointers; checking them here lets the tests dereference them
        // freely.
        if (!rovad || !decision || !hero || !camera) throw std::runtime_error("the arena lacks its fight");
    }

    // Gives an empty name for a null graph, so a comparison fails instead of crashing the test.
    std::string StateOf(engine::Animator* graph) { return graph ? std::string(graph->CurrentState().name) : ""; }
    std::string RovadState() { return StateOf(rovad->Graph()); }
    std::string HeroState() { return StateOf(hero->anim.get()); }
    std::string DirozState() { return StateOf(crossbow->dirozAnim.get()); }
    engine::Vector3 At(const std::string& name) { return Object(name).transform().position(); }
    engine::Vector3 CameraAt() { return camera->transform().position(); }

    game::DirozRovadCrossbow* crossbow = nullptr;
    game::RovadLastMoment* lastMoment = nullptr;
    game::ZedidRovadPunchPostAction* punch = nullptr;
    game::RovadControllerBossFight* rovad = nullptr;
    game::RovadBossFightDecision* decision = nullptr;
    game::PlayerController* hero = nullptr;
    game::CameraController* camera = nullptr;
};

}  // namespace crossbow_test
