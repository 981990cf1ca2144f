// The HUD's aiming panel and the static ammunition pick-up in the shipped
// ShootingRange.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/AimController.h"
#include "game/combat/PlayerAimController.h"
#include "game/combat/StaticAmmoSpawner.h"
#include "game/combat/UIAimController.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/MovementButtons.h"
#include "game/player/PlayerController.h"
#include "tests/game/combat/RangeTestWorld.h"

using namespace engine;
using game::PlayerAimController;
using game::PlayerController;
using game::UIAimController;

namespace {

// The pistol range with the HUD's aim button and panel looked up. The panel is reached through the
// button's own reference, so the tests watch the very object that the button opens.
struct Range : range_test::PistolRange {
    Range() {
        Load();
        aimButton = GameObject::Find("CommonCanvas(Clone)/Movement Panel/Aim Button")->GetComponent<game::MovementButtons>();
        panelObject = aimButton->aiming.get();
        panel = panelObject->GetComponent<UIAimController>();
    }
    // The aim button, as the player presses it once the switch is on.
    void PressAim() {
        // The switch is set in the saved steps, and a frame passes before the press so that the
        // scene can take it up.
        w.data->steps[121] = true;
        w.Step();
        PointerEventData press;
        // Calls the handler directly, without a raycast, so neither the button's place on screen
        // nor what covers it matters.
        aimButton->OnPointerDown(press);
    }
    // Looked up on each call; the panel's Reload reference must be set and carry a Button.
    Button& ReloadButton() { return *panel->Reload->GetComponent<Button>(); }

    game::MovementButtons* aimButton = nullptr;
    GameObject* panelObject = nullptr;
    UIAimController* panel = nullptr;
};

TEST(AimingPanel, TheAimButtonShowsItLinkedToThePistolItShowsPoolThenLoadedRightToLeftAndHidesWithTheAim) {
    Range r;
    ASSERT_FALSE(r.panelObject->activeSelf());
    r.PressAim();
    EXPECT_TRUE(r.pistol->startAiming);
    EXPECT_TRUE(r.panelObject->activeSelf());
    EXPECT_EQ(r.panel->aimController.get(), r.pistol);
    // The text is read only after a frame, in which the panel writes the counts.
    r.w.Step();
    Text& counts = *r.panel->bulletsText;
    // The pool of 12 comes first in the string and the loaded 9 last. The Arabic letter between
    // them is a strong right-to-left character, and size 0 keeps it out of sight.
    EXPECT_EQ(counts.text, "12 / <size=0>س</size> 9");
    const TextLayoutResult& laid = counts.layout();
    const int last = laid.characterCount - 1;
    float poolX = 0, loadedX = 0;
    // Index 0 is the first digit of the pool and `last` is the loaded count, so comparing their x
    // positions gives the reading order on screen.
    for (const LaidGlyph& g : laid.glyphs) {
        if (g.charIndex == 0) poolX = g.x;
        if (g.charIndex == last) loadedX = g.x;
    }
    EXPECT_GT(poolX, loadedX) << "the pool reads first, from the right";

    // Calling Aim while already aiming ends the aim, and the panel closes itself in the next
    // frame.
    r.pistol->Aim();
    r.w.Step();
    EXPECT_FALSE(r.panelObject->activeSelf());
}

TEST(AimingPanel, ReloadIsOfferedWhileTheLinkedGunIsNotFullAndThePoolHoldsBullets) {
    enum class Linked { pistol, bossGun, none };
    struct Case {
        const char* name;
        Linked gun;
        int loaded, pool;
        bool interactable;
    };
    // The same loaded count can be full or not depending on the gun: 9 fills the pistol but not
    // the boss gun with its 12. Without a gun there is no capacity to compare, so the pool alone
    // decides.
    const std::vector<Case> cases = {
        {"pistol full", Linked::pistol, 9, 12, false},
        {"pistol not full", Linked::pistol, 4, 12, true},
        {"pistol not full, pool empty", Linked::pistol, 4, 0, false},
        {"boss gun not full (capacity 12)", Linked::bossGun, 9, 3, true},
        {"boss gun full", Linked::bossGun, 12, 3, false},
        {"no gun, pool left", Linked::none, 9, 3, true},
        {"no gun, pool empty", Linked::none, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the links and the aim of the previous one out.
        Range r;
        if (c.gun == Linked::pistol) {
            r.pistol->Aim();
            r.panel->aimController = r.pistol;
        } else if (c.gun == Linked::bossGun) {
            auto* boss = GameObject::Create("Boss Gun")->AddComponent<game::AimController>();
            boss->player = r.hero;
            boss->gunCapacity = 12;
            // The boss gun never starts aiming here; the animator's flag is enough to keep the
            // panel open through the step.
            r.hero->anim->SetBool("Aim", true);
            r.panel->aimController2 = boss;
        }
        r.panelObject->SetActive(true);
        // Only the saved counts are set, not the gun's own copy, because the button follows the
        // saved ones.
        r.w.data->zedidGun = {c.loaded, c.pool};
        r.w.Step();
        // Stops the case if the panel has closed, as its button would then say nothing about this
        // frame.
        ASSERT_TRUE(r.panelObject->activeSelf());
        EXPECT_EQ(r.ReloadButton().interactable, c.interactable);
    }
}

TEST(AimingPanel, ShootUnAimAndReloadWaitForTheGunAndThePistolComesBeforeTheBossGun) {
    Range r;
    auto* boss = GameObject::Create("Boss Gun")->AddComponent<game::AimController>();
    boss->player = r.hero;
    // A count unlike the pistol's 9, so that a shot from the wrong gun would show.
    boss->currentAmmo = 3;
    r.PressAim();
    r.panel->aimController2 = boss;
    PlayerAimController& p = *r.pistol;

    r.panel->ReloadGun();
    EXPECT_FALSE(r.hero->anim->GetBool("Reload")) << "a full gun is not reloaded";
    // While canShoot is false both Shoot and UnAim are ignored: the ammunition, the aim and the
    // panel must all stay as they were.
    p.canShoot = false;
    r.panel->Shoot();
    r.panel->UnAim();
    EXPECT_EQ(p.currentAmmo, 9);
    EXPECT_TRUE(p.startAiming);
    EXPECT_TRUE(r.panelObject->activeSelf());
    p.canShoot = true;
    r.panel->Shoot();
    EXPECT_EQ(p.currentAmmo, 8);
    EXPECT_EQ(boss->currentAmmo, 3) << "the pistol takes precedence";
    // Lets the wait between shots pass, so the gun accepts the reload.
    r.w.StepSeconds(0.6);
    r.panel->ReloadGun();
    // The round is back as soon as the reload starts. ReloadFinished is then called by hand
    // instead of waiting for the animation.
    EXPECT_EQ(p.currentAmmo, 9);
    p.ReloadFinished();
    r.panel->UnAim();
    EXPECT_FALSE(p.startAiming);
    EXPECT_FALSE(r.panelObject->activeSelf());

    // With only the boss-fight gun linked, the panel drives it the same way.
    r.panel->aimController = nullptr;
    // The saved counts and the boss gun's own fields get the same 5 and 7, so the two copies
    // agree.
    r.w.data->zedidGun = {5, 7};
    boss->currentAmmo = 5;
    boss->ammo = 7;
    boss->InitiateAiming(true);
    // The pistol's reload used the same animator flag. Cleared here, it can show whether the boss
    // gun's reload was really refused.
    r.hero->anim->SetBool("Reload", false);
    boss->canShoot = false;
    r.panel->Shoot();
    r.panel->ReloadGun();
    r.panel->UnAim();
    EXPECT_EQ(boss->currentAmmo, 5);
    EXPECT_FALSE(r.hero->anim->GetBool("Reload"));
    EXPECT_TRUE(boss->startAiming);
    boss->canShoot = true;
    r.panel->Shoot();
    EXPECT_EQ(boss->currentAmmo, 4);
    boss->canShoot = true;  // as after the wait between shots
    r.panel->ReloadGun();
    EXPECT_TRUE(r.hero->anim->GetBool("Reload"));
    boss->canShoot = true;
    // UnAim on the pistol closed the panel earlier, so it is opened again for the last check to
    // prove anything.
    r.panelObject->SetActive(true);
    r.panel->UnAim();
    EXPECT_FALSE(boss->startAiming);
    EXPECT_FALSE(r.panelObject->activeSelf());
}

TEST(AmmoPickUp, IsOfferedOnlyOnceBothSavedCountsAreSpent) {
    struct Case {
        int loaded, pool;
        bool offering, shown;
    };
    // One bullet in either count is enough to hide the pick-up, and with both at zero the spawner
    // must also be offering.
    for (const Case& c : std::vector<Case>{{0, 0, true, true}, {1, 0, true, false}, {0, 1, true, false}, {0, 0, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.loaded << " / " << c.pool << (c.offering ? "" : ", not offering"));
        Range r;
        GameObject& ammo = *FindFirst<game::StaticAmmoSpawner>()->ammo;
        FindFirst<game::StaticAmmoSpawner>()->start = c.offering;
        r.w.data->zedidGun = {c.loaded, c.pool};
        r.w.Step();
        EXPECT_EQ(ammo.activeSelf(), c.shown);
    }
}

// A tap on the pick-up puts its bullets in the pool, in the pistol's copy
// too, so the next shot (which writes that copy back) and a save keep them.
TEST(AmmoPickUp, ATapGivesThePoolItsBulletsWhichSurviveTheNextShotAndASave) {
    Range r;
    game::StaticAmmoSpawner& spawner = *FindFirst<game::StaticAmmoSpawner>();
    auto* raycaster = GameObject::Find("Main Camera")->GetComponent<PhysicsPointerRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    // The camera's pointer raycaster looks at exactly the spawner's layer; with another mask the
    // taps below could not reach the pick-up.
    EXPECT_EQ(raycaster->eventMask, spawner.layer);
    r.w.data->zedidGun = {0, 0};
    // The pistol keeps its own copy of the counts, so it is emptied along with the saved ones.
    r.pistol->currentAmmo = 0;
    r.pistol->magazines = 0;
    r.w.Step();
    ASSERT_TRUE(spawner.ammo->activeSelf());

    r.w.data->isOnCanvas = true;
    r.w.Tap("Ammo Pick-Up");
    EXPECT_EQ(r.w.data->zedidGun.numberOfMagazines, 0) << "refused under a modal screen";
    EXPECT_TRUE(spawner.ammo->activeSelf());
    r.w.data->isOnCanvas = false;
    r.w.Tap("Ammo Pick-Up");
    EXPECT_EQ(r.w.data->zedidGun.numberOfMagazines, 12);
    EXPECT_EQ(r.pistol->magazines, 12);
    EXPECT_FALSE(spawner.ammo->activeSelf());
    EXPECT_TRUE(r.sounds.PickUpPlayed());

    r.pistol->Aim();
    r.pistol->Shoot();  // an empty click writes nothing
    r.pistol->Reload();
    r.pistol->ReloadFinished();
    r.pistol->Shoot();
    // The reload moves 9 of the 12 pooled bullets into the gun and leaves 3, then one shot takes
    // the loaded count from 9 to 8.
    EXPECT_EQ(r.w.data->zedidGun, (game::Gun{8, 3}));
    ASSERT_TRUE(game::SaveAndLoadSystem::SaveGame(*r.w.data));
    // Reads the record back from the save, so the counts are checked beyond the copy in memory.
    game::LoadResult loaded = game::SaveAndLoadSystem::LoadGame();
    ASSERT_TRUE(loaded.record);
    EXPECT_EQ(loaded.record->zedidGun, (game::Gun{8, 3}));
}

}  // namespace
