// The tap-to-recover panel and the zone that makes the hero tired on the spot.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "game/core/GameData.h"
#include "game/player/DressPassive.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/player/PressMultipleController.h"
#include "game/player/ZedidNoEnergyEvent.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::PlayerController;
using game::PlayerStatus;
using game::PressMultipleController;
using game::ZedidNoEnergyEvent;
using hero_test::HeroWorld;

namespace {

struct TiredWorld : HeroWorld {
    explicit TiredWorld(bool forCompanion = false) {
        // The companion's HUD is the one whose inventory screen names her.
        LoadFixtureScene(forCompanion ? "player-tired-companion" : "player-tired");
        if (forCompanion) {  // before the scene start makes the HUD
            companion = GameObject::Create("Diroz")->AddComponent<game::PlayAsNPCController>();
            companion->totalEnergy = 4;
            companion->currentEnergy = 0;
            companion->energyGain = companion->energyGainOnIdle = 0;
        }
        Step();
        hero = Hero();
        GameObject* hud = GameObject::FindWithTag("CommonCanvas");
        noEnergyPanel = &hud->transform().GetChild(2)->GetChild(0)->gameObject();
        panel = noEnergyPanel->transform().GetChild(3)->gameObject().GetComponent<PressMultipleController>();
        zone = FindFirst<ZedidNoEnergyEvent>();
    }
    // Runs the hero dry, as a long run does.
    void Exhaust() {
        hero->CurrentEnergyTime = 0;
        hero->NoEnergyNow();
        Step();
    }
    void TapToTheEnd() {
        for (int i = 0; i < 40 && noEnergyPanel->activeSelf(); ++i) {
            panel->Hit();
            Step();
        }
    }
    void WalkInto(float x) {
        Vector3 p = hero->transform().position();
        p.x = x;
        hero->transform().SetPosition(p);
        Step(2);
    }

    PlayerController* hero = nullptr;
    GameObject* noEnergyPanel = nullptr;
    PressMultipleController* panel = nullptr;
    ZedidNoEnergyEvent* zone = nullptr;
    game::PlayAsNPCController* companion = nullptr;
};

}  // namespace

// Every opening takes the outfit's recovery factor once: taps of 1.5 each time, never more.
TEST(PressMultipleController, TapsCarryTheOutfitFactorOncePerOpening) {
    TiredWorld w;
    game::DressPassive passive;
    passive.energyRecoverySpeedMultiplier = 1.5f;
    w.hero->currentPassive = &passive;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        w.Exhaust();
        ASSERT_TRUE(w.panel->gameObject().activeInHierarchy());
        EXPECT_TRUE(w.data->isOnCanvas);
        w.panel->Hit();
        EXPECT_FLOAT_EQ(w.panel->CurrentValue, 1.5f);
        w.panel->Hit();
        EXPECT_FLOAT_EQ(w.panel->CurrentValue, 3.0f);
        w.panel->CurrentValue = 9.5f;
        w.panel->Hit();
        EXPECT_FLOAT_EQ(w.panel->CurrentValue, 10) << "capped at the top";
        w.Step();
        EXPECT_FALSE(w.noEnergyPanel->activeSelf()) << "a full gauge ends it";
        EXPECT_FALSE(w.panel->passiveSet);
    }
}

// Left alone, the gauge drains DecayValue per DecayDelay (skipping the frame
// that closes each period) and the hit count goes back to 0 at empty.
TEST(PressMultipleController, TheGaugeDrainsAndTheHitCountResets) {
    TiredWorld w;
    w.Exhaust();
    w.panel->Hit();
    w.panel->Hit();
    w.panel->Hit();
    ASSERT_EQ(w.panel->NumberOfHits, 1);
    w.StepSeconds(0.5);
    // 1 per 0.5 s, less the frames that close a period.
    EXPECT_NEAR(w.panel->CurrentValue, 2, 0.1);
    EXPECT_EQ(w.panel->NumberOfHits, 1);
    w.StepSeconds(1.1);
    EXPECT_EQ(w.panel->CurrentValue, 0);
    EXPECT_EQ(w.panel->NumberOfHits, 0);
    const float energy = w.hero->CurrentEnergyTime;
    EXPECT_GT(energy, 0) << "his own regain goes on behind the gauge";
}

// Without taps, the hero's panel ends once his energy is back at MinEnergy:
// he stands with full energy and the modal state and the HUD come back.
TEST(PressMultipleController, TheHerosPanelEndsOnceHisEnergyIsBackAtMinEnergy) {
    TiredWorld w;
    w.Exhaust();
    const double seconds = w.hero->MinEnergy / w.hero->EnergyBackSpeedInNoEnergy;
    w.StepSeconds(seconds - 0.1);
    EXPECT_TRUE(w.noEnergyPanel->activeSelf());
    w.StepSeconds(0.2);
    EXPECT_FALSE(w.noEnergyPanel->activeSelf());
    EXPECT_EQ(w.hero->_PlayerStatus, PlayerStatus::idle);
    EXPECT_FLOAT_EQ(w.hero->CurrentEnergyTime, w.hero->EnergyTime);
    EXPECT_FALSE(w.data->isOnCanvas);
}

// The companion's panel ends by the gauge, or by itself once her energy is
// full; her taps carry no outfit factor.
TEST(PressMultipleController, TheCompanionsPanelEndsWhenHerEnergyIsFull) {
    TiredWorld w(/*forCompanion=*/true);
    game::DressPassive passive;
    passive.energyRecoverySpeedMultiplier = 2;
    w.hero->currentPassive = &passive;
    w.noEnergyPanel->SetActive(true);
    ASSERT_TRUE(w.panel->isForNPC) << "taken from the inventory screen when first shown";
    w.panel->Hit();
    EXPECT_FLOAT_EQ(w.panel->CurrentValue, 1);
    w.Step(5);
    EXPECT_TRUE(w.noEnergyPanel->activeSelf());
    EXPECT_FLOAT_EQ(w.panel->NormalEnergyBackSlider->value(), 0);
    w.companion->currentEnergy = 4;
    w.Step();
    EXPECT_FALSE(w.noEnergyPanel->activeSelf()) << "her energy regained, her panel hidden";
    EXPECT_EQ(w.panel->CurrentValue, 0);
    EXPECT_FALSE(w.data->isOnCanvas);
}

// The zone makes the hero tired where he stands, in either form; the panel
// ends the episode through Finish, which frees him, sets the zone's flag for
// good and leaves him standing; his next ordinary exhaustion ends as usual.
TEST(ZedidNoEnergyEvent, BothEpisodesEndThroughThePanelOnce) {
    for (bool injured : {false, true}) {
        SCOPED_TRACE(injured ? "injured" : "standing");
        TiredWorld w;
        if (injured) w.hero->Injured();
        w.Step();
        w.WalkInto(6);
        EXPECT_TRUE(w.hero->isOnEvent);
        EXPECT_EQ(w.hero->_PlayerStatus, PlayerStatus::noEnergy);
        EXPECT_LT(w.hero->CurrentEnergyTime, 0.1f) << "emptied, regaining since";
        EXPECT_TRUE(w.noEnergyPanel->activeSelf());
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_EQ(w.panel->noEnergyEvent.get(), w.zone);
        EXPECT_EQ(w.panel->isInjured, injured);
        EXPECT_EQ(w.hero->anim->GetBool(injured ? "Injured_Tired" : "NoEnergy"), true);

        w.TapToTheEnd();
        EXPECT_FALSE(w.noEnergyPanel->activeSelf());
        EXPECT_FALSE(w.hero->isOnEvent);
        EXPECT_EQ(w.hero->_PlayerStatus, PlayerStatus::idle);
        EXPECT_FALSE(w.hero->anim->GetBool("Injured_Tired"));
        EXPECT_FLOAT_EQ(w.hero->CurrentEnergyTime, w.hero->EnergyTime);
        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_TRUE(w.zone->isDone);
        EXPECT_TRUE(w.data->eventTriggers[191]);
        EXPECT_EQ(w.panel->noEnergyEvent.get(), nullptr);

        w.WalkInto(0);
        w.WalkInto(6);
        EXPECT_FALSE(w.hero->isOnEvent) << "done: never again";
        EXPECT_FALSE(w.noEnergyPanel->activeSelf());

        if (!injured) {
            w.Exhaust();
            w.TapToTheEnd();
            EXPECT_EQ(w.hero->_PlayerStatus, PlayerStatus::idle);
            EXPECT_FLOAT_EQ(w.hero->CurrentEnergyTime, w.hero->EnergyTime);
            EXPECT_FALSE(w.hero->anim->GetBool("NoEnergy"));
        }
    }
}
