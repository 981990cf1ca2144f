// The debug keys: S saves, Space loads the save back into the game state.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "game/core/GameData.h"
#include "game/core/ManualSaveGame.h"
#include "tests/game/core/CoreTestState.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Key;

TEST(ManualSaveGame, SSavesAndSpaceLoadsBack) {
    testing_support::TestWorld world;
    core_test::Catalogue catalogue(world.world());
    game::GameData& d = *game::GameData::GetInstance();
    world->CreateGameObject("Debug")->AddComponent<game::ManualSaveGame>();
    engine::InputModule* input = engine::InputModule::Current();
    ASSERT_NE(input, nullptr);

    core_test::SetMidGame(d);
    // Feeding a key only queues the input for the component; the following step is the frame in
    // which it acts on it.
    input->FeedKeyDown(Key::S);
    world.Step();
    input->FeedKeyUp(Key::S);
    world.Step();
    EXPECT_TRUE(d.reset);

    // Wipes the mid-game values, so those checked below can only have come from the save file.
    d.ResetGameData();
    input->FeedKeyDown(Key::Space);
    world.Step();
    EXPECT_EQ(d.CurrentSceneName, "Second-Cabin-First&SecondFloor");
    // The largest value of a 32-bit signed integer, so a narrower type on the way to the file
    // would show.
    EXPECT_EQ(d.zedidGun.numberOfMagazines, 2147483647);
}

}  // namespace
