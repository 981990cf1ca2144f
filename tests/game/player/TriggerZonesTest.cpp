// One-shot trigger zones: their flag rules, the camera-shake zone, the
// general zone's events, the camera-size zone and the test-scene scaler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/combat/RiduController.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/BaseEventTrigger.h"
#include "game/player/CameraChangeTrigger.h"
#include "game/player/CameraController.h"
#include "game/player/CameraShakeEvent.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/CharacterAndCameraScaler.h"
#include "game/player/PlayerController.h"
#include "game/player/TriggerEventExample.h"
#include "game/services/CameraShake.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::BaseEventTrigger;
using game::CameraChangeTrigger;
using game::CameraShakeEvent;
using game::GameEventManager;
using game::PlayerController;
using hero_test::HeroWorld;

namespace {

// Counts the colliders that reached the general zone's two events.
class ZoneNotes : public Component {
public:
    // Names are kept in call order, so a test can check who reached an event and in what sequence;
    // a call without a collider is noted as "none" and not dropped.
    std::vector<std::string> entered, left;
    void Entered(Collider* c) { entered.push_back(c ? c->gameObject().name : "none"); }
    void Left(Collider* c) { left.push_back(c ? c->gameObject().name : "none"); }
    // The zone's events find their targets by text, so the names given here must match the
    // "Entered" and "Left" strings in the calls that the enter and exit test builds.
    static void Describe(TypeBuilder<ZoneNotes>& t) {
        t.Base<Component>();
        t.Method("Entered", &ZoneNotes::Entered);
        t.Method("Left", &ZoneNotes::Left);
    }
};

// Moves the hero along x only and keeps his height and depth. It places him at once without
// walking him, so a caller has to let frames pass before a zone can react.
void PutHeroAt(PlayerController& hero, float x) {
    Vector3 p = hero.transform().position();
    p.x = x;
    hero.transform().SetPosition(p);
}

}  // namespace

// The rules in their order: the main event decides only `deactivate`; the
// condition flag (or the zone's own fired flag) decides canBeTriggered.
TEST(BaseEventTrigger, CheckConditionTruthTable) {
    // The first six fields are set up before the check and the last three are what it must leave
    // on the zone.
    struct Row {
        bool hasMain, mainHappened, satisfy, hasCondition, conditionSet, fired;
        bool canBeTriggered, deactivate, isDone;
    };
    // Trace the fifth row: the condition flag is set and the zone has already fired, so
    // canBeTriggered comes out true from the condition alone and only isDone records the earlier
    // firing. Code that asks canBeTriggered without isDone or deactivate would let such a zone
    // fire again.
    const Row rows[] = {
        // hasMain happened satisfy | hasCond condSet fired || can  deact done
        {false, false, false, false, false, false, true, false, false},
        {false, false, false, false, false, true, false, false, true},
        {false, false, false, true, false, false, false, false, false},
        {false, false, false, true, true, false, true, false, false},
        {false, false, false, true, true, true, true, false, true},  // fired: isDone stops it
        {true, false, false, false, false, false, true, false, false},  // main event not yet
        {true, true, true, false, false, false, true, false, false},
        {true, true, false, false, false, false, true, true, false},  // switched off, still "may fire"
        {true, true, false, true, false, false, false, true, false},
        {true, true, true, false, false, true, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "main " << r.hasMain << r.mainHappened << r.satisfy << " condition "
                                        << r.hasCondition << r.conditionSet << " fired " << r.fired);
        // A new world for each row keeps flags and zone state of one row from leaking into the
        // next.
        HeroWorld w;
        auto* zone = GameObject::Create("Zone")->AddComponent<BaseEventTrigger>();
        zone->hasMainEventCondition = r.hasMain;
        zone->mainEventConditionSatisfy = r.satisfy;
        // The main event and the condition are looked up in the step flags, the zone's own firing
        // in the event flags. Three different indices let each row set the three independently.
        zone->mainEventStepIndex = 20;
        zone->hasCondition = r.hasCondition;
        zone->conditionIndex = 21;
        zone->stepIndex = 190;
        w.data->steps[20] = r.mainHappened;
        w.data->steps[21] = r.conditionSet;
        w.data->eventTriggers[190] = r.fired;
        // The check reads the flags as they stand at the call, so they must be written before it.
        zone->CheckCondition();
        EXPECT_EQ(zone->canBeTriggered, r.canBeTriggered);
        EXPECT_EQ(zone->deactivate, r.deactivate);
        EXPECT_EQ(zone->isDone, r.isDone);
    }
}

// A flag index outside the flags never lets the zone fire and says so once.
TEST(BaseEventTrigger, AFlagIndexOutsideTheFlagsNeverFiresAndIsLoggedOnce) {
    struct Row {
        int stepIndex, conditionIndex;
        bool hasCondition;
        const char* line;
    };
    // Valid indices run from 0 to 199, so 200 is the first one past the end and -1 the first one
    // below. In the last row the zone's own index 190 is fine, which leaves the condition index as
    // the only cause of the refusal.
    const Row rows[] = {
        {200, 0, false, "event flag 200 is outside the 200 event flags"},
        {-1, 0, false, "event flag -1 is outside"},
        {190, 250, true, "condition flag 250 is outside the 200 step flags"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        HeroWorld w;
        // With every step flag set, no refusal can be put down to a condition that is simply
        // unmet. The size is kept because the expected message quotes it.
        w.data->steps.assign(w.data->steps.size(), true);
        auto* zone = GameObject::Create("Zone")->AddComponent<BaseEventTrigger>();
        zone->stepIndex = r.stepIndex;
        zone->hasCondition = r.hasCondition;
        zone->conditionIndex = r.conditionIndex;
        // The check is repeated because the message must appear on the first call and not on the
        // later ones.
        for (int i = 0; i < 3; ++i) {
            zone->CheckCondition();
            EXPECT_FALSE(zone->canBeTriggered);
        }
        // Finishing a zone whose index is out of range still marks the zone itself as done. The
        // log is counted after this call, so Done must not add a second line either.
        zone->Done();
        EXPECT_TRUE(zone->isDone);
        EXPECT_EQ(w.CountLog(r.line), 1);
    }
}

// A shake zone with duration 2 holds the hero for 1 + 2 + 0.5 + 0.5 s,
// shakes after 1 s, lowers the letterbox at 3.5 s and marks its flag at 4 s.
TEST(CameraShakeEvent, HoldsTheHeroFourSecondsThenMarksItsFlagForGood) {
    HeroWorld w;
    w.LoadFixtureScene("player-zones");
    w.Step();
    PlayerController* hero = w.Hero();
    auto* zone = GameObject::Find("Shake Zone")->GetComponent<CameraShakeEvent>();
    auto* follow = FindFirst<game::CameraController>();
    auto* shake = FindFirst<game::CameraShake>();
    Animator* bars = GameObject::FindWithTag("CinematicBox")->GetComponent<Animator>();
    // Counters instead of booleans, so that a HUD hidden or shown twice would fail the test.
    int hudHidden = 0, hudShown = 0;
    GameEventManager::OnCommonCanvasDisableEvent().Subscribe([&] { ++hudHidden; });
    GameEventManager::OnCommonCanvasEnableEvent().Subscribe([&] { ++hudShown; });

    hero->RightMove();
    // The hero walks in by himself, and the frame in which the modal state rises becomes time zero
    // for the table of moments below.
    ASSERT_TRUE(w.RunUntil([&] { return w.data->isOnCanvas; }, 5));
    // He was still walking right when he touched the zone, so idle here means that the zone
    // stopped him.
    EXPECT_EQ(hero->_PlayerStatus, game::PlayerStatus::idle);
    EXPECT_EQ(zone->player.get(), hero);
    EXPECT_FALSE(follow->enabled());
    EXPECT_TRUE(bars->GetBool("Cinematic_On"));
    EXPECT_EQ(hudHidden, 1);
    EXPECT_FALSE(shake->isShaking);

    struct Moment {
        double at;
        bool modal, shaking, bars, cameraOn, fired;
    };
    // The samples lie 0.1 s to either side of the changes at 1, 3.5 and 4 s, which leaves room for
    // frame rounding. The shake starts at 1 s and lasts 2 s, so it is already over at 3.4 s while
    // the letterbox is still up.
    const Moment moments[] = {
        {0.9, true, false, true, false, false},
        {1.1, true, true, true, false, false},
        {3.4, true, false, true, false, false},
        {3.6, true, false, false, false, false},
        {3.9, true, false, false, false, false},
        {4.1, false, false, false, true, true},
    };
    double elapsed = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
        // Steps only the difference from the previous sample, for example 0.2 s from 0.9 to 1.1,
        // so the rows must stay in ascending order of time.
        w.StepSeconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_EQ(w.data->isOnCanvas, m.modal);
        EXPECT_EQ(shake->isShaking, m.shaking);
        EXPECT_EQ(bars->GetBool("Cinematic_On"), m.bars);
        EXPECT_EQ(follow->enabled(), m.cameraOn);
        EXPECT_EQ(w.data->eventTriggers[190], m.fired);
    }
    EXPECT_EQ(hudShown, 1) << "the HUD comes back once, at the end";
    EXPECT_FALSE(follow->Disable);
    EXPECT_TRUE(zone->isDone);

    // A round trip through the save shows that the flag reaches the stored record and not just the
    // live data.
    ASSERT_TRUE(game::GameData::SaveGame());
    game::LoadResult saved = game::SaveAndLoadSystem::LoadGame();
    ASSERT_TRUE(saved.record);
    EXPECT_TRUE(saved.record->eventTriggers[190]);

    // Out and in again: nothing more.
    PutHeroAt(*hero, 0);
    // Frames must pass while he stands outside, or the zone would see no exit and the return would
    // not count as a new entry.
    w.Step(3);
    PutHeroAt(*hero, 4);
    w.StepSeconds(0.5);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_EQ(hudHidden, 1);
}

// Entering fires for the hero by default, for Ridu or the companion with
// isNPC, for anything with isObject; leaving fires for the hero alone.
TEST(TriggerEventExample, EnterAndExitTable) {
    struct Row {
        bool isNPC, isRidu, isObject;
        const char* entered;  // the names the enter event saw, in order
    };
    // With isNPC the hero himself no longer fires the enter event, and isRidu then chooses Ridu in
    // place of the companion.
    const Row rows[] = {
        {false, false, false, "Hero"},
        {true, false, false, "Companion"},
        {true, true, false, "Ridu"},
        {false, false, true, "Hero Companion Ridu Crate"},
        {false, true, false, "Hero"},  // isRidu alone changes nothing
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "isNPC " << r.isNPC << " isRidu " << r.isRidu << " isObject " << r.isObject);
        HeroWorld w;
        // The type is registered under the same name that the event calls below use to find the
        // component.
        w->registry().Add<ZoneNotes>("ZoneNotes");
        GameObject* zoneObject = GameObject::Create("General Zone");
        auto* notes = zoneObject->AddComponent<ZoneNotes>();
        auto* zone = zoneObject->AddComponent<game::TriggerEventExample>();
        zone->isNPC = r.isNPC;
        zone->isRidu = r.isRidu;
        zone->isObject = r.isObject;
        zone->onTriggerEnter.calls.push_back({zoneObject, "ZoneNotes", "Entered", {}, true});
        zone->onTriggerExit.calls.push_back({zoneObject, "ZoneNotes", "Left", {}, true});

        // Kept in order of creation, which is the order of the names expected in the isObject row.
        std::vector<Collider*> visitors;
        auto visitor = [&](const char* name) {
            GameObject* o = GameObject::Create(name);
            visitors.push_back(o->AddComponent<BoxCollider>());
            return o;
        };
        visitor("Hero")->AddComponent<PlayerController>();
        visitor("Companion")->AddComponent<game::PlayAsNPCController>();
        visitor("Ridu")->AddComponent<game::RiduController>();
        // The crate gets a collider but no controller, so only isObject can let it through.
        visitor("Crate");
        // The handlers are called directly, so neither positions nor physics steps matter here.
        for (Collider* c : visitors) zone->OnTriggerEnter(*c);
        for (Collider* c : visitors) zone->OnTriggerExit(*c);

        std::string entered;
        for (const std::string& n : notes->entered) entered += (entered.empty() ? "" : " ") + n;
        EXPECT_EQ(entered, r.entered);
        // Holds for every row, even those where the hero's entry fired nothing: the exit does not
        // depend on the three switches.
        EXPECT_EQ(notes->left, std::vector<std::string>{"Hero"});
    }
}

// From size 5 toward 7 at 0.8 per second, exactly 7 after 2.5 s at any frame
// rate and across a long frame; leaving halfway starts a fresh 2.5 s change
// back from the size reached.
TEST(CameraChangeTrigger, ChangesAtAConstantRateAndLandsExactlyAfterTwoAndAHalfSeconds) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        for (bool hitch : {false, true}) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << (hitch ? " with a hitch" : ""));
            HeroWorld w(frame);
            w.LoadFixtureScene("player-zones");
            w.Step();
            PlayerController* hero = w.Hero();
            Camera* camera = Camera::Main();
            ASSERT_FLOAT_EQ(camera->orthographicSize, 5);
            PutHeroAt(*hero, 10);
            ASSERT_TRUE(w.RunUntil([&] { return camera->orthographicSize > 5; }, 1));
            // The rate is measured between two neighbouring frames once the change is under way,
            // so it does not matter in which frame the zone noticed the hero.
            const float first = camera->orthographicSize;
            w.Step();
            // The rate is (7 - 5) / 2.5 = 0.8 per second, which at 1/20 s a frame is 0.04 per
            // frame.
            EXPECT_NEAR(camera->orthographicSize - first, 0.8 * frame, 1e-4);
            // Counted from here although the change has already run for some frames, so the wait
            // goes slightly past its end and also shows that the size stops at 7.
            double left = 2.5;
            if (hitch) {
                w->Step(0.5);  // clamped to a third of a second
                // The world advances only a third of a second in the long frame, so about 2.17 s
                // remain to be stepped, not 2.
                left -= 1.0 / 3;
            }
            w.StepSeconds(left);
            EXPECT_FLOAT_EQ(camera->orthographicSize, 7);
        }
    }

    HeroWorld w;
    w.LoadFixtureScene("player-zones");
    w.Step();
    Camera* camera = Camera::Main();
    PutHeroAt(*w.Hero(), 10);
    ASSERT_TRUE(w.RunUntil([&] { return camera->orthographicSize > 5; }, 1));
    // One frame of the change has already run, hence the subtraction. After 1.25 s the size should
    // be 5 + 0.8 * 1.25 = 6.
    w.StepSeconds(1.25 - w.frameTime());
    const float halfway = camera->orthographicSize;
    EXPECT_NEAR(halfway, 6, 0.05);
    PutHeroAt(*w.Hero(), 0);
    ASSERT_TRUE(w.RunUntil([&] { return camera->orthographicSize < halfway; }, 1));
    const float back = camera->orthographicSize;
    w.Step();
    // The way back covers only the distance reached but takes the full 2.5 s, so from about 6 to 5
    // it runs at about 0.4 per second, half the outward rate.
    EXPECT_NEAR(back - camera->orthographicSize, (halfway - 5) / 2.5 * w.frameTime(), 1e-4);
    w.StepSeconds(2.5);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

// A scene entered at a respawn point of the zone's list starts at its size.
TEST(CameraChangeTrigger, ARespawnPointOfItsListStartsTheSceneAtItsSize) {
    for (int respawn : {0, 2}) {
        HeroWorld w;
        // Must be set before the scene loads, because the size is read right after loading with no
        // frame stepped in between.
        w.data->RespawnPoint = respawn;
        w.LoadFixtureScene("player-zones");
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, respawn == 2 ? 7 : 5) << "respawn point " << respawn;
    }
}

// Only in "Jungle-TEST", with a camera start point and respawn point 3.
TEST(CharacterAndCameraScaler, ScalesOnlyInItsSceneAtItsPoint) {
    struct Row {
        const char* scene;
        bool cameraPoint;
        int respawn;
        bool scales;
    };
    // The first row meets all three conditions and each later row breaks exactly one, so a
    // condition that was dropped would show up in its own row.
    const Row rows[] = {
        {"Jungle-TEST", true, 3, true},
        {"Jungle-TEST", false, 3, false},
        {"Jungle-TEST", true, 2, false},
        {"Jungle", true, 3, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.scene << " " << r.cameraPoint << " " << r.respawn);
        HeroWorld w;
        w.data->hasCameraRespawnPoint = r.cameraPoint;
        w.data->RespawnPoint = r.respawn;
        // The same fixture is loaded under the row's scene name, so the rows differ in name and
        // game data but not in content.
        w.LoadFixtureScene("player-scaler", r.scene);
        const Vector3 scale = w.Hero()->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, r.scales ? 0.6f : 1);
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, r.scales ? 3.5f : 5);
    }
}
