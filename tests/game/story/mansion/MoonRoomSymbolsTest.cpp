// The moon room's symbols struck by the pistol and the swords door that
// six of them open, on objects made in the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/StaticAmmoSpawner.h"
#include "game/core/BaseItem.h"
#include "game/player/InteractionController.h"
#include "game/story/mansion/MoonRoomSymbolShootPostAction.h"
#include "game/story/mansion/MoonRoomSymbolsShootController.h"
#include "tests/game/story/mansion/MansionRoomsTestWorld.h"

using namespace engine;
using mansion_rooms_test::RoomsWorld;

namespace {

// Symbol and Gallery test the two halves apart: one symbol struck by Shoot, and the controller
// that counts strikes through SymbolShot. Items and flags go into the world before the controller
// is made, because it decides at its start whether the symbols come down. After a strike on the
// controller the tests step a frame before they look at the door. The count lives in the
// controller, while the opened door is kept as a flag in GameData.
constexpr int kSwordsFlag = 137;

// Builds one symbol under an animated parent, as striking it has to stop the parent's animation as
// well as move the symbol itself.
struct Symbol {
    Animator* parent = nullptr;
    game::MoonRoomSymbolShootPostAction* symbol = nullptr;

    Symbol(RoomsWorld& w, bool withEffect) {
        GameObject* symbols = RoomsWorld::Object("Symbols");
        parent = symbols->AddComponent<Animator>();
        symbol = &w.Make<game::MoonRoomSymbolShootPostAction>("Symbol", [&](game::MoonRoomSymbolShootPostAction& s) {
            s.transform().SetParent(&symbols->transform());
            // Placed before the script is created, so this height of 4 is what it records as its
            // start. The later move down to 2 must not change that.
            s.transform().SetPosition({1, 4, 0});
            s.gameObject().AddComponent<CircleCollider>();
            // Without this the template stays null, which is the case of a strike with no effect.
            if (withEffect) s.vfxShoot = w->assets().Load<Prefab>("prefabs/RangePoof");
        });
        // The room's animation has brought it down.
        symbol->transform().SetPosition({1, 2, 0});
    }
    float Y() const { return symbol->transform().position().y; }
};

TEST(MoonSymbol, StruckItStopsTheDanceCanBeHitNoMoreAndRisesBackToItsStartAtAnyFrameRate) {
    struct Row {
        double frame;
        bool hitch;
    };
    // Three frame rates and one long frame must give the same path, so the rise may depend on
    // elapsed time and not on the number of frames.
    for (const Row& r : {Row{1.0 / 20, false}, Row{1.0 / 60, false}, Row{1.0 / 144, false}, Row{1.0 / 60, true}}) {
        SCOPED_TRACE(testing::Message() << "frame " << r.frame << (r.hitch ? " with a hitch" : ""));
        RoomsWorld w(r.frame);
        Symbol s(w, true);
        EXPECT_EQ(s.symbol->startingPos(), (Vector3{1, 4, 0}));
        s.symbol->Shoot();
        EXPECT_FALSE(s.symbol->gameObject().GetComponent<CircleCollider>()->enabled());
        EXPECT_FALSE(s.parent->enabled());
        // Nothing else in this world draws a sprite, so the single renderer is the effect made by
        // the strike.
        EXPECT_EQ(FindAll<SpriteRenderer>().size(), 1u);
        // Two units at 4 a second after half a second's pause: up at 1 s.
        w.StepSeconds(0.45);
        EXPECT_FLOAT_EQ(s.Y(), 2);
        // One frame of 0.1 s runs from 0.45 to 0.55 s, across the end of the pause. The next wait
        // is shortened to 0.3 so both paths reach 0.85 s, where the symbol is near 2 + 0.35 * 4 =
        // 3.4.
        if (r.hitch) w->Step(0.1);
        w.StepSeconds(r.hitch ? 0.3 : 0.4);
        EXPECT_GT(s.Y(), 2);
        EXPECT_LT(s.Y(), 4);
        // Now at 1.1 s, where an unchecked rise would reach 4.4. Equality with 4 shows that it
        // stops at the start height.
        w.StepSeconds(0.25);
        EXPECT_FLOAT_EQ(s.Y(), 4);
        EXPECT_FLOAT_EQ(s.symbol->transform().position().x, 1);
    }
}

TEST(MoonSymbol, WithoutAnEffectTemplateTheStrikeMakesNothing) {
    RoomsWorld w;
    Symbol s(w, false);
    s.symbol->Shoot();
    EXPECT_TRUE(FindAll<SpriteRenderer>().empty());
    w.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(s.Y(), 4);
}

// The initialisers use w, so it has to be the first member. Making the controller is left to Make,
// which gives a test time to set up the inventory and flags.
struct Gallery {
    RoomsWorld& w;
    Animator* door = w.Animated("Swords Door", "mansion-sword-door");
    Animator* symbols = w.Animated("Symbols", "moon-symbols");
    game::InteractionController* doorOut =
        RoomsWorld::Object("Door Out", false)->AddComponent<game::InteractionController>();
    game::StaticAmmoSpawner* spawner = RoomsWorld::Object("Ammo Spawner")->AddComponent<game::StaticAmmoSpawner>();
    AudioSource* sword = nullptr;

    game::MoonRoomSymbolsShootController& Make() {
        // The spawner and the door's facing start opposite to what an opened door leaves behind,
        // so Opened cannot be true by default.
        spawner->start = true;
        doorOut->FacingRight = true;
        return w.Make<game::MoonRoomSymbolsShootController>(
            "Symbols Controller", [&](game::MoonRoomSymbolsShootController& c) {
                c.swordsDoorAnim = door;
                c.symbols = symbols;
                c.mummyHand = w->assets().Load<game::BaseItem>("resources/items/MummyHand");
                c.doorLevel = doorOut;
                c.nextSceneName = "2-Sample Floor";
                c.ammoSpawner = spawner;
                c.stepIndex = kSwordsFlag;
                // The sound sits on the controller's own object, which exists from inside this
                // callback on. It does not play when enabled, so hearing it means that the door
                // opened.
                sword = w.Sound(c.gameObject());
                c.swordSFX = sword;
            });
    }
    // All four effects must be present. A false result says that at least one is missing, not that
    // none happened.
    bool Opened() const {
        return doorOut->gameObject().activeSelf() && doorOut->NextSceneName == "2-Sample Floor" &&
               !doorOut->FacingRight && !spawner->start;
    }
};

TEST(MoonSymbols, WithTheMummyHandTheSymbolsComeDownAndTheSixthStrikeOpensTheSwordsDoorOnce) {
    RoomsWorld w;
    w.data->AddItem("دست مومیایی");
    Gallery g{w};
    game::MoonRoomSymbolsShootController& c = g.Make();
    ASSERT_TRUE(w.data->HasItem("دست مومیایی"));
    // The trigger is read before any frame, while the animator has not yet used it up.
    EXPECT_TRUE(g.symbols->GetTrigger("down"));
    for (int i = 0; i < 5; ++i) c.SymbolShot();
    w.Step();
    EXPECT_FALSE(g.Opened());
    EXPECT_FALSE(w.Flag(kSwordsFlag));
    c.SymbolShot();
    w.Step();
    EXPECT_TRUE(g.Opened());
    EXPECT_TRUE(w.Flag(kSwordsFlag));
    // The count leaves the range of real strikes once the door has opened, so later frames do not
    // find six again.
    EXPECT_EQ(c.numberOfSymbolsShot(), -1);
    EXPECT_TRUE(g.sword->isPlaying());
    w.Step(3);
    EXPECT_EQ(std::string(g.door->CurrentState().name), "Opening");

    // Nothing plays it again.
    g.sword->Stop();
    w.Step(10);
    EXPECT_FALSE(g.sword->isPlaying());
}

TEST(MoonSymbols, FiveStruckAreLostWithTheVisitAndAnOpenedDoorOrNoHandKeepsTheSymbolsUp) {
    {
        RoomsWorld w;
        w.data->AddItem("دست مومیایی");
        Gallery first{w};
        game::MoonRoomSymbolsShootController& c = first.Make();
        for (int i = 0; i < 5; ++i) c.SymbolShot();
        w.Step();
        // The room is left and entered again: a new controller counts from 0.
        Gallery again{w};
        // Both controllers share one GameData. Had the five strikes been saved there, this one's
        // first strike would be the sixth and open the door.
        game::MoonRoomSymbolsShootController& next = again.Make();
        EXPECT_EQ(next.numberOfSymbolsShot(), 0);
        next.SymbolShot();
        w.Step();
        EXPECT_FALSE(again.Opened());
    }
    {
        RoomsWorld w;
        Gallery g{w};
        g.Make();
        EXPECT_FALSE(g.symbols->GetTrigger("down"));
    }
    RoomsWorld w;
    w.data->AddItem("دست مومیایی");
    w.SetFlag(kSwordsFlag);
    Gallery g{w};
    game::MoonRoomSymbolsShootController& c = g.Make();
    EXPECT_FALSE(g.symbols->GetTrigger("down"));
    // Six strikes would open an unopened door; with the flag already set they change nothing.
    for (int i = 0; i < 6; ++i) c.SymbolShot();
    w.Step();
    EXPECT_FALSE(g.Opened());
    // Checked on its own, because Opened is already false while the door out stays hidden and
    // would not show a stopped spawner.
    EXPECT_TRUE(g.spawner->start);
}

}  // namespace
