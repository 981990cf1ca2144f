// The hero against the world: movement blocks at the level ends, and the tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/player/BlockMovementController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::BlockMovementController;
using game::PlayerController;
using game::PlayerStatus;
using hero_test::HeroWorld;

namespace {

// Needs a live HeroWorld, like the rest of the objects made here. Without further components it is
// just a named point, enough to serve as a level end.
GameObject* Marker(const std::string& name, Vector3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    return o;
}

// Lists the blocks in child order, which the tests index by. The result is empty while no holder
// object exists.
std::vector<GameObject*> Blocks() {
    std::vector<GameObject*> out;
    if (GameObject* holder = GameObject::Find(PlayerController::kBlockHolderName))
        for (Transform* t : holder->transform().children()) out.push_back(&t->gameObject());
    return out;
}

}  // namespace

// Follows the blocks through three calls: the first step builds one for each end, naming the same
// ends again adds none, and new ends add two more while the old ones keep their places.
TEST(PlayerBlocks, OneBlockPerLevelEndMadeOnceAndNeverMoved) {
    HeroWorld w;
    GameObject* right = Marker("Right End", {10, 0, 0});
    GameObject* left = Marker("Left End", {-10, 0, 0});
    w.Spawn("Hero");
    PlayerController* hero = w.Hero();
    hero->PlayarBoundaries = {&right->transform(), &left->transform()};
    // The blocks are built during this step, so the ends have to be assigned before it.
    w.Step();

    std::vector<GameObject*> blocks = Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    // Offset: half the hero's trigger width (0.8) at scale 1, plus 0.45.
    const float a = 0.8f * 0.5f + 0.45f;
    EXPECT_EQ(blocks[0]->name, "Right End");
    // The offset a is 0.85 and points away from the level's middle. With a threshold of 1 the
    // right block would stand at 10 - 1 + 0.85 = 9.85, and the left one mirrors it at -9.85.
    EXPECT_FLOAT_EQ(blocks[0]->transform().position().x, 10 - hero->playerBoundaryThresholdX + a);
    EXPECT_TRUE(blocks[0]->GetComponent<BlockMovementController>()->blockRightMove);
    EXPECT_FALSE(blocks[0]->GetComponent<BlockMovementController>()->blockLeftMove);
    EXPECT_EQ(blocks[1]->name, "Left End");
    EXPECT_FLOAT_EQ(blocks[1]->transform().position().x, -10 + hero->playerBoundaryThresholdX - a);
    EXPECT_TRUE(blocks[1]->GetComponent<BlockMovementController>()->blockLeftMove);
    EXPECT_FALSE(blocks[1]->GetComponent<BlockMovementController>()->blockRightMove);

    // The left end comes first here, the reverse of the order in PlayarBoundaries.
    hero->SetPlayerBoundaries(&left->transform(), &right->transform());
    EXPECT_EQ(Blocks().size(), 2u);

    // Moves an end whose block already exists. The position check below still reckons from 10, so
    // a block that followed its end would fail it.
    right->transform().SetPosition({30, 0, 0});
    GameObject* farRight = Marker("Far Right End", {40, 0, 0});
    GameObject* farLeft = Marker("Far Left End", {-40, 0, 0});
    hero->SetPlayerBoundaries(&farLeft->transform(), &farRight->transform());
    blocks = Blocks();
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_FLOAT_EQ(blocks[0]->transform().position().x, 10 - hero->playerBoundaryThresholdX + a);
    // Whatever the argument order, the right end is stored at index 0 and the left at index 1.
    EXPECT_EQ(hero->PlayarBoundaries[0].get(), &farRight->transform());
    EXPECT_EQ(hero->PlayarBoundaries[1].get(), &farLeft->transform());
}

// A level end at the hero's height stops him at the threshold; one 0.1
// higher never does, but the block built for it does once he enters it.
TEST(PlayerBlocks, LevelEndStopsAtItsHeightAndTheBlockStopsAtAnyOther) {
    // endY is the height of both ends; blockedByZone tells whether the block, and not the end's
    // own threshold, is expected to stop the hero.
    struct Row {
        float endY;
        bool blockedByZone;
    };
    for (Row row : {Row{0, false}, Row{0.1f, true}}) {
        SCOPED_TRACE(testing::Message() << "level end at y " << row.endY);
        HeroWorld w;
        GameObject* right = Marker("Right End", {3, row.endY, 0});
        GameObject* left = Marker("Left End", {-30, row.endY, 0});
        w.Spawn("Hero");
        PlayerController* hero = w.Hero();
        hero->PlayarBoundaries = {&right->transform(), &left->transform()};
        w.Step();
        hero->RightMove();
        // The hero goes idle by himself when something stops him; five seconds without that fail
        // the row and print where he got to.
        ASSERT_TRUE(w.RunUntil([&] { return hero->_PlayerStatus == PlayerStatus::idle; }, 5))
            << "at " << hero->transform().position().x << ", " << hero->transform().position().y;
        const float x = hero->transform().position().x;
        // The flag tells the two stops apart: entering a block sets it, while stopping at the
        // threshold leaves it false.
        EXPECT_EQ(hero->blockRightMove, row.blockedByZone);
        if (row.blockedByZone) {
            // The block lets him pass the threshold before it holds him, so he must stand beyond
            // that point.
            EXPECT_GT(x, 3 - hero->playerBoundaryThresholdX);
        } else {
            EXPECT_NEAR(x, 3 - hero->playerBoundaryThresholdX, 0.1f);
        }

        // Walking on toward the end gets him no further than it.
        hero->RightMove();
        // In a block the new walk is refused outright, so his x must not change. At the threshold
        // no flag refuses it, so a creep of less than 0.05 past the line is allowed.
        w.StepSeconds(0.5);
        EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::idle);
        if (row.blockedByZone) {
            EXPECT_FLOAT_EQ(hero->transform().position().x, x);
        } else {
            EXPECT_LT(hero->transform().position().x, 3 - hero->playerBoundaryThresholdX + 0.05f);
        }
        hero->LeftMove();
        // A second of walking left takes him out of the block, and leaving it must clear the flag.
        w.StepSeconds(1);
        EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
        EXPECT_FALSE(hero->blockRightMove);
    }
}

// An authored block hidden while the hero stands in it (an elevator's cabin
// block once the cabin has come) lets him walk on: its object, gone
// inactive, hears no exit of its own.
TEST(PlayerBlocks, AHiddenBlockLetsTheHeroWalkOn) {
    HeroWorld w;
    // Both ends are far off, so the cabin block is the first thing to stop him.
    GameObject* right = Marker("Right End", {30, 0, 0});
    GameObject* left = Marker("Left End", {-30, 0, 0});
    w.Spawn("Hero");
    PlayerController* hero = w.Hero();
    hero->PlayarBoundaries = {&right->transform(), &left->transform()};
    GameObject* block = Marker("Cabin Block", {2, 1, 0});
    auto* zone = block->AddComponent<BoxCollider>();
    // A trigger reports the hero without pushing him back, so what holds him is blockRightMove and
    // not a collision.
    zone->isTrigger = true;
    zone->size = {0.4f, 4};
    block->AddComponent<BlockMovementController>()->blockRightMove = true;
    w.Step();

    hero->RightMove();
    ASSERT_TRUE(w.RunUntil([&] { return hero->blockRightMove; }, 5)) << "the block never held him";
    // Half a second more shows that he stays held, and gives a resting position to measure from.
    w.StepSeconds(0.5);
    const float held = hero->transform().position().x;
    EXPECT_LT(held, 2.5f);

    block->SetActive(false);
    // One frame after the block is hidden the flag has to be clear, though he has not moved out of
    // the zone.
    w.Step();
    EXPECT_FALSE(hero->blockRightMove);
    hero->RightMove();
    w.StepSeconds(1);
    EXPECT_GT(hero->transform().position().x, held + 0.5f);
}

// The tap: only a solid collider on the interactable layers whose
// interaction is ready, and only outside the modal state.
TEST(PlayerTap, TapTable) {
    // The booleans describe the prop and the game state; expected is 1 when the tap must reach the
    // interaction and 0 when it must not. The first row meets all conditions, and the others each
    // spoil one.
    struct Row {
        const char* name;
        bool present, trigger, ready, modal, onInteractableLayer;
        int expected;
    };
    const Row rows[] = {
        {"ready solid collider", true, false, true, false, true, 1},
        {"trigger collider", true, true, true, false, true, 0},
        {"interaction not ready", true, false, false, false, true, 0},
        {"modal state", true, false, true, true, true, 0},
        {"nothing under the pointer", false, false, true, false, true, 0},
        {"layer not tested", true, false, true, false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroWorld w;
        // NameToLayer gives a layer's index, while the hero's mask holds one bit per layer, hence
        // the shift below.
        const int interactable = w->layers().NameToLayer("Interactable");
        GameObject* camera = Marker("Main Camera", {0, 0, -10});
        // The tag marks this as the main camera. It looks at x 0, y 0, where the prop stands, so a
        // tap at the screen centre lands on it.
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>();
        // He stands 20 units from the prop and cannot be in its zone, which is why InTrigger is
        // set by hand further down.
        auto* hero = Marker("hero", {-20, 0, 0})->AddComponent<PlayerController>();
        hero->whatIsInteractable = LayerMask{1u << interactable};
        game::InteractionController* target = nullptr;
        if (row.present) {
            GameObject* prop = Marker("prop", {0, 0, 0});
            prop->layer = row.onInteractableLayer ? interactable : 0;
            prop->AddComponent<BoxCollider>()->isTrigger = row.trigger;
            // A tap on an object that does nothing but note it was tapped,
            // with the hero standing in its zone.
            target = prop->AddComponent<game::InteractionController>();
            target->_InteractionType = game::InteractionType::Neutral;
            target->InTrigger = true;
            target->interactionReady = row.ready;
        }
        w.Step();
        // Set after the creation step, so the hero starts up normally and only the tap meets the
        // modal state.
        w.data->isOnCanvas = row.modal;
        // The screen centre is the camera's position.
        w.input().FeedPointerDown({w->screenWidth() / 2.0f, w->screenHeight() / 2.0f});
        w.Step();
        // With no prop the target is null and the left side is false, which matches an expected 0.
        EXPECT_EQ(target && target->interacted, row.expected == 1);
        // Cleared so that the last check sees only an interaction that came after the tap.
        if (target) target->interacted = false;
        w.input().FeedPointerUp({w->screenWidth() / 2.0f, w->screenHeight() / 2.0f});
        w.Step();
        EXPECT_FALSE(target && target->interacted) << "a held or released pointer is no tap";
    }
}
