// The hero's body on his own object: footsteps and one-shots, the jump
// along its route, the animator's state hooks and the idle variations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimController.h"
#include "game/combat/PlayerAimController.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/JumpController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSoundsController.h"
#include "game/services/Route.h"
#include "game/player/ZedidRandomAnimationController.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::GameEventManager;
using game::JumpController;
using game::PlayerController;
using game::PlayerSoundsController;
using game::PlayerStatus;
using game::ZedidRandomAnimationController;
using hero_test::HeroWorld;

namespace {

struct BodyWorld : HeroWorld {
    explicit BodyWorld(double frameTime = 1.0 / 60.0) : HeroWorld(frameTime) {
        LoadFixtureScene("player-body");
        Step();
        hero = Hero();
        sounds = hero->GetComponent<PlayerSoundsController>();
        jump = hero->GetComponent<JumpController>();
        idles = hero->GetComponent<ZedidRandomAnimationController>();
    }
    Vector3 Point(const char* name) { return GameObject::Find(std::string("Gap Route/") + name)->transform().position(); }
    Body2D* Body() { return hero->GetComponent<Body2D>(); }

    PlayerController* hero = nullptr;
    PlayerSoundsController* sounds = nullptr;
    JumpController* jump = nullptr;
    ZedidRandomAnimationController* idles = nullptr;
};

// Stand-ins for the guns the hooks hand over to.

}  // namespace

// Each cycle of four footsteps plays every clip once; the next cycle draws again.
TEST(PlayerSoundsController, FootstepsPlayEachClipOncePerCycle) {
    BodyWorld w;
    AudioSource* first = w.sounds->sound.get();
    std::vector<std::vector<const AudioClip*>> cycles(3);
    for (auto& cycle : cycles)
        for (int i = 0; i < 4; ++i) {
            w.sounds->SoundEvent();
            EXPECT_TRUE(first->isPlaying());
            cycle.push_back(first->clip.get());
        }
    std::set<const AudioClip*> all;
    for (const auto& c : w.sounds->audioClips) all.insert(c.get());
    ASSERT_EQ(all.size(), 4u);
    for (const auto& cycle : cycles) EXPECT_EQ(std::set<const AudioClip*>(cycle.begin(), cycle.end()), all);
    EXPECT_NE(cycles[0], cycles[1] == cycles[0] ? cycles[2] : cycles[1]) << "a fresh order after a cycle";
    EXPECT_EQ(w.sounds->Index, 0);
    EXPECT_EQ(w.sounds->list.size(), 4u);

    w.sounds->audioClips.clear();
    w.sounds->list.clear();
    first->Stop();
    w.sounds->SoundEvent();
    EXPECT_FALSE(first->isPlaying()) << "no clips, no footstep";
}

// The one-shots go to the first or second source; without a second source
// the second-source ones play nothing and the first-source ones still play.
TEST(PlayerSoundsController, OneShotsPickTheirSource) {
    struct Row {
        const char* name;
        void (PlayerSoundsController::*play)();
        bool second;
    };
    const Row rows[] = {
        {"PlayFallSound", &PlayerSoundsController::PlayFallSound, false},
        {"PlayJumpSound", &PlayerSoundsController::PlayJumpSound, false},
        {"PlayScreamSound1", &PlayerSoundsController::PlayScreamSound1, false},
        {"PlayGrab", &PlayerSoundsController::PlayGrab, true},
        {"PlayPressButton", &PlayerSoundsController::PlayPressButton, true},
        {"PlayZedidPunchSoundGround", &PlayerSoundsController::PlayZedidPunchSoundGround, true},
    };
    for (bool withSecond : {true, false}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << r.name << (withSecond ? "" : " without a second source"));
            BodyWorld w;
            w.sounds->zedidPunchGround = w.sounds->zedidGrab;
            AudioSource* first = w.sounds->sound.get();
            AudioSource* second = w.sounds->sound2.get();
            if (!withSecond) w.sounds->sound2 = nullptr;
            (w.sounds->*r.play)();
            EXPECT_EQ(first->isPlaying(), !r.second);
            EXPECT_EQ(second->isPlaying(), r.second && withSecond);
        }
    }
}

// The jump takes 1 / speedModifier seconds and ends exactly on the route's
// last point at any frame rate, also across a long frame; a further jump
// waits for the landing, which resets it and clears the modal state.
TEST(JumpController, TheJumpLandsOnTheLastPointAtAnyFrameRate) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144, 0.0}) {
        const bool hitch = frame == 0;
        SCOPED_TRACE(hitch ? std::string("a 1/3 s hitch") : "frame " + std::to_string(frame));
        BodyWorld w(hitch ? 1.0 / 60 : frame);
        const Vector3 p0 = w.Point("P0"), p3 = w.Point("P3");
        w.data->isOnCanvas = true;
        const double start = Time::timeAsDouble();
        w.jump->GoByRoute();
        EXPECT_FALSE(w.jump->jumpAllowed);
        const auto points = game::Route::ReadControlPoints(&GameObject::Find("Gap Route")->transform());
        const Vector3 first = game::Route::At(*points, static_cast<float>(w.frameTime() * 2));
        EXPECT_LT((w.hero->transform().position() - first).magnitude(), 1e-4f) << "the first step leaves the first point";
        EXPECT_LT((first - p0).magnitude(), (w.Point("P1") - p0).magnitude() * 0.5f);
        if (hitch) {
            w.StepSeconds(0.2);
            w->time().maximumDeltaTime = 1;
            w.world().Step(1.0 / 3);
        }
        ASSERT_TRUE(w.RunUntil([&] { return w.jump->tParam >= 1; }, 2));
        if (!hitch) {
            // The first step is taken at the start, inside GoByRoute.
            EXPECT_NEAR(Time::timeAsDouble() - start + w.frameTime(), 0.5, w.frameTime() + 1e-6);
        }
        EXPECT_GE(w.jump->tParam, 1);
        EXPECT_NEAR(w.hero->transform().position().x, p3.x, 1e-4);
        EXPECT_NEAR(w.hero->transform().position().y, p3.y, 1e-4);
        w.Step();  // "Jump_T" follows at the end of the next frame
        EXPECT_FLOAT_EQ(w.hero->anim->GetFloat("Jump_T"), w.jump->tParam);
        EXPECT_NEAR(w.hero->transform().position().x, p3.x, 1e-4);

        w.hero->transform().SetPosition({9, 9, 0});
        w.jump->GoByRoute();
        w.Step(3);
        EXPECT_EQ(w.hero->transform().position().x, 9) << "no jump before the landing";

        w.hero->anim->SetBool("PreJump", true);
        w.jump->Landed();
        EXPECT_TRUE(w.jump->jumpAllowed);
        EXPECT_EQ(w.jump->tParam, 0);
        EXPECT_EQ(w.hero->anim->GetFloat("Jump_T"), 0);
        EXPECT_FALSE(w.hero->anim->GetBool("PreJump"));
        EXPECT_FALSE(w.data->isOnCanvas);
    }
}

// The landing clip's event ends a jump by itself; a route of fewer than four
// points ends it at once, as the landing does.
TEST(JumpController, TheLandingClipAndAShortRouteEndTheJump) {
    {
        BodyWorld w;
        w.hero->anim->SetBool("PreJump", true);
        w.Step();
        w.jump->GoByRoute();
        EXPECT_TRUE(w.RunUntil([&] { return w.jump->jumpAllowed; }, 2)) << "Landed came from the clip";
        EXPECT_FALSE(w.hero->anim->GetBool("PreJump"));
    }
    {
        BodyWorld w;
        w.data->isOnCanvas = true;
        w.jump->GoByRoute(&GameObject::Find("Short Route")->transform());
        EXPECT_TRUE(w.jump->jumpAllowed);
        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_TRUE(w.SawLog("has no four points"));
    }
}

// What entering and leaving each named state does to the hero and the guns.
TEST(ZedidAnimatorStateBehaviour, TheStateHookTable) {
    struct Row {
        const char* state;
        bool aiming;          // a boss-fight gun with startAiming
        bool walking;         // the animator's "Walk" bool while leaving
        bool kinematicInside;
        float yAfter;         // NAN: unchanged
        PlayerStatus inside, after;
        bool closesAim;  // the boss-fight gun stops aiming
        bool loads;      // the boss-fight gun loads from its pool
        int reloads;
    };
    const float same = std::numeric_limits<float>::quiet_NaN();
    const Row rows[] = {
        {"Zedid_ClimbSide", false, false, true, 3.5f, PlayerStatus::idle, PlayerStatus::idle, false, false, 0},
        {"Zedid_ClimbSide Down", false, false, true, -2.36f, PlayerStatus::idle, PlayerStatus::idle, false, false, 0},
        {"Grab", true, false, false, same, PlayerStatus::idle, PlayerStatus::idle, true, false, 0},
        {"Grab", false, false, false, same, PlayerStatus::idle, PlayerStatus::idle, false, false, 0},
        {"Grab2", false, false, true, same, PlayerStatus::idle, PlayerStatus::idle, false, false, 0},
        {"Reload", false, false, false, same, PlayerStatus::idle, PlayerStatus::idle, false, true, 1},
        {"randomIdle2", false, false, false, same, PlayerStatus::idle_random, PlayerStatus::idle, false, false, 0},
        {"randomIdle3", false, true, false, same, PlayerStatus::idle_random, PlayerStatus::walk, false, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.state << (r.aiming ? " aiming" : "") << (r.walking ? " walking" : ""));
        BodyWorld w;
        auto* gun = GameObject::Create("Boss Gun")->AddComponent<game::AimController>();
        gun->startAiming = r.aiming;
        gun->currentAmmo = 0;
        gun->ammo = 5;
        auto* pistol = w.hero->gameObject().AddComponent<game::PlayerAimController>();
        pistol->canShoot = false;  // a reload's end gives shooting back
        Animator& anim = *w.hero->anim;
        w.Body()->isKinematic = false;
        w.hero->transform().SetPosition({2, 1, 0});

        const bool reload = std::string(r.state) == "Reload";
        anim.SetBool("Reload", reload);
        anim.Play(r.state);
        w.Step();
        EXPECT_EQ(w.Body()->isKinematic, r.kinematicInside);
        EXPECT_EQ(w.hero->_PlayerStatus, r.inside);
        if (r.walking) w.hero->RightMove();  // the walk leaves the state
        else anim.Play("Grab2-1");
        w.Step(2);
        EXPECT_EQ(w.hero->_PlayerStatus, r.after);
        EXPECT_FLOAT_EQ(w.hero->transform().position().y, std::isnan(r.yAfter) ? 1 : r.yAfter);
        if (!r.walking) {
            EXPECT_FLOAT_EQ(w.hero->transform().position().x, 2);
        }
        EXPECT_EQ(gun->startAiming, r.aiming && !r.closesAim);
        EXPECT_EQ(gun->currentAmmo, r.loads ? 5 : 0);
        EXPECT_EQ(pistol->canShoot, r.reloads > 0);
        EXPECT_FALSE(anim.GetBool("Reload"));
        // Leaving "Grab2-1" gives the body back.
        anim.Play("Grab2-1");
        w.Step();
        w.Body()->isKinematic = true;
        anim.Play("Idle");
        w.Step();
        EXPECT_FALSE(w.Body()->isKinematic);
    }
}

// Standing idle and free, the variations play in turn and wrap; the modal
// state, its events, a threat and a switched-off hero hold the count, and it
// goes on once he is switched on again.
TEST(ZedidRandomAnimationController, VariationsPlayInTurnWhileTheHeroStandsFree) {
    BodyWorld w;
    ZedidRandomAnimationController& idles = *w.idles;
    idles.chance = 1;  // every frame counts
    idles.idleTime = 0.5f;
    ASSERT_TRUE(idles.isIdle) << "the idle state tells it";
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(w.RunUntil([&] { return !w.hero->anim->CurrentState().IsName("Idle"); }, 2));
        played.emplace_back(w.hero->anim->CurrentState().name);
        EXPECT_EQ(w.hero->_PlayerStatus, PlayerStatus::idle_random);
        ASSERT_TRUE(w.RunUntil([&] { return w.hero->anim->CurrentState().IsName("Idle"); }, 3));
        EXPECT_EQ(w.hero->_PlayerStatus, PlayerStatus::idle);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"randomIdle1", "randomIdle2", "randomIdle3", "randomIdle1"}));

    const std::vector<std::pair<const char*, std::function<void(bool)>>> gates = {
        {"modal state", [&](bool on) { w.data->isOnCanvas = on; }},
        {"modal events", [&](bool on) { on ? GameEventManager::OnIsOnCanvas() : GameEventManager::OnIsOffCanvas(); }},
        {"threatened", [&](bool on) { w.hero->isThreatened = on; }},
        {"hero switched off", [&](bool on) { w.hero->SetEnabled(!on); }},
    };
    for (const auto& [what, close] : gates) {
        SCOPED_TRACE(what);
        idles.timer = 0.2f;
        close(true);
        w.StepSeconds(1);
        EXPECT_FLOAT_EQ(idles.timer, 0.2f);
        EXPECT_TRUE(w.hero->anim->CurrentState().IsName("Idle"));
        close(false);
        EXPECT_TRUE(w.RunUntil([&] { return !w.hero->anim->CurrentState().IsName("Idle"); }, 1));
        EXPECT_TRUE(w.RunUntil([&] { return w.hero->anim->CurrentState().IsName("Idle"); }, 3));
    }

    // Only frames that pass the draw count.
    idles.chance = 0.45f;
    idles.idleTime = 1000;
    idles.timer = 0;
    w.Step(600);
    EXPECT_NEAR(idles.timer / (600 * w.frameTime()), 0.45, 0.08);
    w.hero->RightMove();
    w.Step(3);
    EXPECT_EQ(idles.timer, 0) << "not idle: the count starts over";
}
