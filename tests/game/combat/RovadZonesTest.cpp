// The zones that steer Rovad: the side choice of both teleport zones, the
// teleporter's counting, the self-teleport, the spawner, and the dodge.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RovadAttackDodgeController.h"
#include "game/combat/RovadController.h"
#include "game/combat/RovadSelfTeleportTrigger.h"
#include "game/combat/RovadSpawner.h"
#include "game/combat/RovadTeleportSide.h"
#include "game/combat/RovadTeleporterTrigger.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/PlayerController.h"
#include "tests/game/combat/ChaseTestWorld.h"

using namespace engine;
using chase_test::ChaseWorld;
using game::PlayerController;
using game::RovadController;
using RStatus = game::RovadController::RovadStatus;

namespace {

// Counts how often a zone runs its post action; DoAction does nothing else. A test registers the
// type in its world before it adds the component.
class CountingScript : public game::PostInteractionEventBase {
public:
    int actions = 0;
    void DoAction() override { ++actions; }
    static void Describe(TypeBuilder<CountingScript>& t) { t.Base<game::PostInteractionEventBase>(); }
};

// The tests hand this collider straight to OnTriggerEnter or OnTriggerStay, so no body has to move
// through a zone. The result of GetComponent is dereferenced unchecked: the object must carry a
// Collider.
Collider& ColliderOf(Component* c) { return *c->GetComponent<Collider>(); }

// A zone at x 0 whose marker child stands at local x -4 (left of it).
template <class Zone> Zone* MakeZone(const char* name, GameObject** markerOut = nullptr) {
    GameObject* zone = GameObject::Create(name);
    // Kept inactive while it is put together: the zone has LeftSidePos and RightSidePos as soon as
    // it is active, so teleportRovad must point to the marker by then. The caller sets its own
    // fields first and then calls SetActive(true).
    zone->SetActive(false);
    GameObject* marker = GameObject::Create(std::string(name) + " Marker");
    marker->transform().SetParent(&zone->transform(), false);
    marker->transform().SetLocalPosition({-4, 1, 0});
    Zone* z = zone->AddComponent<Zone>();
    z->teleportRovad = &marker->transform();
    if (markerOut) *markerOut = marker;
    return z;
}

}  // namespace

TEST(RovadZones, TheEntrySideAndTheMarkerSideChooseTheLandingSpot) {
    struct Row {
        float enteringX, markerX;
        bool right;
    };
    const Row rows[] = {
        {-1, -4, true},   // left entry, marker left: to the right side
        {-1, 4, false},   // left entry, marker right: to the left side
        {1, -4, false},   // right entry, marker left: to the left side
        {1, 4, true},     // right entry, marker right: to the right side
        {0, -4, false},   // at the zone's x counts as the right side
    };
    const Vector3 left{-4, 1, 0}, right{4, 1, 0};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.enteringX << " " << row.markerX);
        // The first argument is the zone's x. The right spot wins when the entry and the marker
        // lie on the same side of it, the left spot when they differ: -1 and 4 differ, so left.
        EXPECT_EQ(game::ChooseTeleportSide(0, row.enteringX, row.markerX, left, right), row.right ? right : left);
    }
}

TEST(RovadZones, TheTeleporterSendsRovadToAlternateSidesAsOftenAsItMay) {
    ChaseWorld w;
    PlayerController* hero = w.SpawnHero({-1, 0, 0});
    // 19 from the hero and 20 from the zone, beyond teleportDistance 5 by either measure, so the
    // distance does not hold the teleport back.
    RovadController* rovad = w.SpawnRovad({-20, 0, 0});
    w->registry().Add<CountingScript>("CountingScript");
    GameObject* marker = nullptr;
    auto* zone = MakeZone<game::RovadTeleporterTrigger>("Teleporter", &marker);
    zone->teleportDistance = 5;
    zone->numberOfRespawns = 2;
    // With the fast teleport Rovad stands at the landing spot as soon as OnTriggerEnter returns,
    // so his x is read below without a step in between.
    zone->useFastTeleport = true;
    zone->gameObject().SetActive(true);
    EXPECT_EQ(zone->LeftSidePos, (Vector3{-4, 1, 0}));
    EXPECT_EQ(zone->RightSidePos, (Vector3{4, 1, 0}));
    w.Step();

    zone->OnTriggerEnter(ColliderOf(hero));
    EXPECT_TRUE(zone->enterFromLeft);
    EXPECT_EQ(marker->transform().position(), zone->RightSidePos) << "marker left, entry left: the right side";
    EXPECT_EQ(ChaseWorld::X(rovad), 4);
    EXPECT_EQ(zone->respawnCounter, 1);

    // Rovad is put back but the marker is not. The hero enters from the left again and the marker
    // is still at x 4, where the first call moved it, so it is the marker that makes the sides
    // alternate.
    rovad->transform().SetPosition({-20, 0, 0});
    zone->OnTriggerEnter(ColliderOf(hero));
    EXPECT_EQ(marker->transform().position(), zone->LeftSidePos) << "now the marker is right: the left side";
    EXPECT_EQ(ChaseWorld::X(rovad), -4);
    EXPECT_EQ(zone->respawnCounter, 2);

    // Used up: nothing more happens.
    rovad->transform().SetPosition({-20, 0, 0});
    zone->OnTriggerEnter(ColliderOf(hero));
    EXPECT_EQ(ChaseWorld::X(rovad), -20);
    EXPECT_EQ(zone->respawnCounter, 2);
}

TEST(RovadZones, TheTeleporterRunsItsScriptEvenWhenRovadIsTooCloseOrItIsUsedUp) {
    for (bool infinite : {false, true}) {
        SCOPED_TRACE(infinite ? "infinite respawns" : "counted respawns");
        ChaseWorld w;
        w->registry().Add<CountingScript>("CountingScript");
        PlayerController* hero = w.SpawnHero({-1, 0, 0});
        // 2 from the hero and 1 from the zone, both under teleportDistance 5, so the first entry
        // must not teleport him.
        RovadController* rovad = w.SpawnRovad({1, 0, 0});
        auto* zone = MakeZone<game::RovadTeleporterTrigger>("Teleporter");
        auto* script = GameObject::Create("Script")->AddComponent<CountingScript>();
        zone->teleportDistance = 5;
        zone->numberOfRespawns = 1;
        zone->infiniteRespawns = infinite;
        zone->hasPostAction = true;
        zone->postAction = script;
        zone->gameObject().SetActive(true);
        w.Step();

        zone->OnTriggerEnter(ColliderOf(hero));
        EXPECT_EQ(script->actions, 1);
        EXPECT_EQ(zone->respawnCounter, 0) << "Rovad too close: the script only";
        EXPECT_NE(rovad->rovadStatus, RStatus::teleporting);

        // Now he is far enough: the same call runs the script again and spends the single respawn.
        // useFastTeleport is not set here, so the test looks at his status and target instead of
        // his position.
        rovad->transform().SetPosition({-20, 0, 0});
        zone->OnTriggerEnter(ColliderOf(hero));
        EXPECT_EQ(script->actions, 2);
        EXPECT_EQ(zone->respawnCounter, 1);
        EXPECT_EQ(rovad->rovadStatus, RStatus::teleporting);
        EXPECT_EQ(rovad->teleportTarget.get(), zone->teleportRovad.get());

        rovad->rovadStatus = RStatus::idle;
        zone->OnTriggerEnter(ColliderOf(hero));
        zone->OnTriggerEnter(ColliderOf(hero));
        // infiniteRespawns prolongs the script, not the teleport. Two more entries take the count
        // from 2 to 4 when it is set; without it the used-up zone runs nothing more and the count
        // stays 2.
        EXPECT_EQ(script->actions, infinite ? 4 : 2);
        EXPECT_EQ(zone->respawnCounter, 1) << "the teleport itself happens once";
        EXPECT_EQ(rovad->rovadStatus, RStatus::idle);
    }
}

TEST(RovadZones, TheSelfTeleportWaitsUntilRovadIsMoreThanTwoFromHisTarget) {
    ChaseWorld w;
    // 1.9 from Rovad at -2.4, just inside the limit of 2.
    PlayerController* hero = w.SpawnHero({-0.5f, 0, 0});
    RovadController* rovad = w.SpawnRovad({-2.4f, 0, 0});
    GameObject* marker = nullptr;
    auto* zone = MakeZone<game::RovadSelfTeleportTrigger>("Self Teleport", &marker);
    zone->gameObject().SetActive(true);
    EXPECT_EQ(zone->RightSidePos, (Vector3{4, 1, 0})) << "mirrored about x 0";
    w.Step();
    // No frame is stepped from here on, so a change of rovadStatus comes from the zone calls
    // alone.
    rovad->followTarget = false;
    rovad->rovadStatus = RStatus::idle;

    // This zone takes Rovad's own collider, where the other zones here are given the hero's.
    zone->OnTriggerEnter(ColliderOf(rovad));
    zone->OnTriggerStay(ColliderOf(rovad));
    EXPECT_FALSE(zone->canTeleport);
    EXPECT_NE(rovad->rovadStatus, RStatus::teleporting);

    hero->transform().SetPosition({0.5f, 0, 0});  // 2.9 from him
    // The stay repeats the distance test. Rovad comes from the left and the marker is left, so the
    // marker goes to the right side.
    zone->OnTriggerStay(ColliderOf(rovad));
    EXPECT_TRUE(zone->canTeleport);
    EXPECT_TRUE(zone->doneTeleport);
    EXPECT_EQ(rovad->rovadStatus, RStatus::teleporting);
    EXPECT_EQ(marker->transform().position(), zone->RightSidePos);
    // doneTeleport holds this second stay back. Without it the choice would run again with the
    // marker now right and the entry left, and the marker would jump back to the left.
    zone->OnTriggerStay(ColliderOf(rovad));
    EXPECT_EQ(marker->transform().position(), zone->RightSidePos) << "once per stay";

    // Far on entry: sent away at once, and chosen once more on the first stay.
    rovad->rovadStatus = RStatus::idle;
    marker->transform().SetPosition(zone->LeftSidePos);
    // He is still 2.9 away. The entry chooses at once but leaves doneTeleport false, so the first
    // stay chooses again: from left to right, then from right back to left.
    zone->OnTriggerEnter(ColliderOf(rovad));
    EXPECT_EQ(marker->transform().position(), zone->RightSidePos);
    EXPECT_FALSE(zone->doneTeleport);
    zone->OnTriggerStay(ColliderOf(rovad));
    EXPECT_EQ(marker->transform().position(), zone->LeftSidePos);
    EXPECT_TRUE(zone->doneTeleport);
}

TEST(RovadZones, TheSpawnerCreatesRovadOnceAndStartsTheChaseMusicWhenItGoes) {
    ChaseWorld w;
    PlayerController* hero = w.SpawnHero({0, 0, 0});
    GameObject* zoneObject = GameObject::Create("Rovad Spawner");
    zoneObject->SetActive(false);
    auto* own = zoneObject->AddComponent<AudioSource>();
    own->clip = w->assets().Load<AudioClip>("audio/sfx-thud");
    auto* music = GameObject::Create("Chase Music")->AddComponent<AudioSource>();
    music->clip = w->assets().Load<AudioClip>("audio/music-loop");
    auto* spawner = zoneObject->AddComponent<game::RovadSpawner>();
    spawner->spawnLocation = &ChaseWorld::Marker("Spawn Here", {-9, 0, 0})->transform();
    spawner->rovadTemplate = w->assets().Load<Prefab>("prefabs/Rovad");
    spawner->chaseSFX = music;
    zoneObject->SetActive(true);
    w.Step();

    spawner->OnTriggerEnter(ColliderOf(hero));
    // A second entry with no frame in between must not create another Rovad.
    spawner->OnTriggerEnter(ColliderOf(hero));
    std::vector<RovadController*> rovads = FindAll<RovadController>();
    ASSERT_EQ(rovads.size(), 1u);
    EXPECT_EQ(ChaseWorld::X(rovads[0]), -9);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    // Waits for the spawner's own sound to end, plus two frames for the removal. The length is
    // read before the stepping; afterwards own and spawner must not be used, as their object is
    // gone. The music sits on an object of its own and outlives them.
    w.StepSeconds(own->clip->length() + 2 * w.frameTime());
    EXPECT_EQ(GameObject::Find("Rovad Spawner"), nullptr);
    EXPECT_TRUE(music->isPlaying());
}

namespace {

// The hero at x 0 facing right, Rovad far behind him, and the dodge zone.
struct Dodge {
    PlayerController* hero = nullptr;
    RovadController* rovad = nullptr;
    game::RovadAttackDodgeController* zone = nullptr;
    GameObject* canvas = nullptr;
};

// Builds the scene but steps no frame: callers step once before they send the hero in. Rovad
// starts 8 behind the hero, beyond distance 3, so an entry starts the dodge unless a test moves
// him closer. The pointers refer to objects of the world w, so a Dodge must not be used after it.
Dodge MakeDodge(ChaseWorld& w) {
    Dodge d;
    d.hero = w.SpawnHero({0, 0, 0});
    d.rovad = w.SpawnRovad({-8, 0, 0});
    GameObject* zoneObject = GameObject::Create("Dodge Zone");
    zoneObject->SetActive(false);
    d.canvas = GameObject::Create("Dodge Buttons");
    d.canvas->SetActive(false);
    d.zone = zoneObject->AddComponent<game::RovadAttackDodgeController>();
    d.zone->dodgeMechanicCanvas = d.canvas;
    d.zone->distance = 3;
    d.zone->deadline = 2;
    zoneObject->SetActive(true);
    return d;
}

// Enters the zone and runs the camera work up to the buttons.
void ReachTheButtons(ChaseWorld& w, Dodge& d) {
    w.Step();
    d.zone->OnTriggerEnter(ColliderOf(d.hero));
    // The limit of 6 leaves one second over the 5 that the camera work takes. ASSERT_TRUE needs a
    // function that returns void, so this helper has no result to check.
    ASSERT_TRUE(w.RunUntil([&] { return d.zone->isOnDodgeMechanic; }, 6));
}

}  // namespace

TEST(RovadZones, TheDodgeTeleportsRovadBehindTheHeroAndBothButtonsSaveHim) {
    ChaseWorld w;
    Dodge d = MakeDodge(w);
    w.Step();
    // Read after the first step, so that the 5 seconds below count from the entry itself.
    const double entered = w->time().time;
    d.zone->OnTriggerEnter(ColliderOf(d.hero));
    EXPECT_TRUE(w.data()->isOnCanvas);
    EXPECT_FALSE(d.hero->enabled());
    EXPECT_TRUE(d.rovad->isOnEvent);
    ASSERT_TRUE(w.RunUntil([&] { return d.zone->isOnDodgeMechanic; }, 6));
    EXPECT_NEAR(w->time().time - entered, 5, 2 * w.frameTime() + 1e-4);
    EXPECT_TRUE(d.canvas->activeSelf());
    EXPECT_NEAR(ChaseWorld::X(d.rovad), -1, 1e-4) << "one unit behind him";

    d.zone->DodgeMechanicOkLeft();
    w.StepSeconds(0.5);
    EXPECT_TRUE(d.zone->isOnDodgeMechanic) << "one button is not enough";
    // 50% is under the limit of 60%, so the success below refills it to the full EnergyTime.
    d.hero->CurrentEnergyTime = 0.5f * d.hero->EnergyTime;
    d.zone->DodgeMechanicOkRight();
    w.Step();
    EXPECT_FALSE(d.zone->isOnDodgeMechanic);
    EXPECT_TRUE(d.hero->enabled());
    EXPECT_FALSE(w.data()->isOnCanvas);
    EXPECT_NEAR(d.hero->CurrentEnergyTime, d.hero->EnergyTime, 1e-4) << "refilled below 60%";
    EXPECT_TRUE(d.hero->anim->CurrentState().IsName("Dodge"));
    EXPECT_TRUE(d.rovad->isOnEvent) << "held 2 s more";
    // After a success the zone holds Rovad for 2 seconds, then frees him and switches its own
    // object off. The extra frame lets the wait run out.
    w.StepSeconds(2 + w.frameTime());
    EXPECT_FALSE(d.rovad->isOnEvent);
    EXPECT_FALSE(d.zone->gameObject().activeSelf());
    EXPECT_NE(d.rovad->rovadStatus, RStatus::kill);
}

TEST(RovadZones, TheDodgeLeavesEnergyAtOrAbove60PercentAlone) {
    ChaseWorld w;
    Dodge d = MakeDodge(w);
    ReachTheButtons(w, d);
    // Exactly at the limit: the refill applies below 60%, not at it. A refill would give the full
    // EnergyTime, so the bound of 0.61 tells the two outcomes apart.
    d.hero->CurrentEnergyTime = 0.6f * d.hero->EnergyTime;
    d.zone->DodgeMechanicOkLeft();
    d.zone->DodgeMechanicOkRight();
    w.Step();
    EXPECT_FALSE(d.zone->isOnDodgeMechanic);
    EXPECT_LT(d.hero->CurrentEnergyTime, 0.61f * d.hero->EnergyTime);
}

TEST(RovadZones, OneButtonAtTheDeadlineGetsTheHeroKilled) {
    ChaseWorld w;
    Dodge d = MakeDodge(w);
    ReachTheButtons(w, d);
    d.zone->DodgeMechanicOkRight();
    // 1.9 and then 2.1 seconds bracket the deadline of 2, with one button pressed all the while.
    w.StepSeconds(1.9);
    EXPECT_NE(d.rovad->rovadStatus, RStatus::kill);
    w.StepSeconds(0.2);
    EXPECT_EQ(d.rovad->rovadStatus, RStatus::kill);
    d.zone->DodgeMechanicOkLeft();
    w.Step();
    // After the kill the zone stays active and in the dodge state; a success ends both.
    EXPECT_TRUE(d.zone->isOnDodgeMechanic) << "too late";
    EXPECT_TRUE(d.zone->gameObject().activeSelf());
}

TEST(RovadZones, ADodgeZoneEnteredWithRovadTooCloseOrAbsentDoesNothing) {
    {
        ChaseWorld w;
        Dodge d = MakeDodge(w);
        d.rovad->transform().SetPosition({-2, 0, 0});
        w.Step();
        d.zone->OnTriggerEnter(ColliderOf(d.hero));
        // Set even though Rovad, 2 away, is under distance 3 and the dodge is refused.
        EXPECT_TRUE(d.zone->isInTrigger);
        EXPECT_FALSE(w.data()->isOnCanvas);
        EXPECT_TRUE(d.hero->enabled());
    }
    {
        ChaseWorld w;
        Dodge d = MakeDodge(w);
        Destroy(&d.rovad->gameObject());
        // This step completes the removal. d.rovad must not be used after it.
        w.Step();
        d.zone->OnTriggerEnter(ColliderOf(d.hero));
        d.zone->OnTriggerEnter(ColliderOf(d.hero));
        EXPECT_FALSE(w.data()->isOnCanvas);
        EXPECT_EQ(w.CountLog("no Rovad in the scene"), 1);
    }
}

// The deadline runs on game time: the kill comes at the same moment,
// within one frame, whatever the frame rate, and through a long frame. The
// time runs from the first frame that counted it.
TEST(RovadZones, TheDodgeDeadlineDoesNotDependOnTheFrameRate) {
    chase_test::ExpectTheSameTimeAtEveryFrameRate([](ChaseWorld& w, const std::function<void()>& hitch) {
        Dodge d = MakeDodge(w);
        w.Step();
        d.zone->OnTriggerEnter(ColliderOf(d.hero));
        // -1 cannot be an elapsed time, so it marks a run that never got there.
        if (!w.RunUntil([&] { return d.zone->timer > 0; }, 6)) return -1.0;
        const double start = w->time().time;
        // The long frame falls inside the countdown. No button is pressed in this run, so the
        // deadline ends in the kill.
        hitch();
        if (!w.RunUntil([&] { return d.rovad->rovadStatus == RStatus::kill; }, 5)) return -1.0;
        return w->time().time - start;
    });
}
