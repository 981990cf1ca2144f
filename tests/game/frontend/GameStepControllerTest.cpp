// The developer jump panel: each button's writes into the game state, the
// buttons that save, and that the panel is there only in developer runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lookup.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/frontend/GameStepController.h"
#include "tests/game/frontend/FrontendTestWorld.h"
#include "tests/support/FileSizeLimit.h"

using namespace engine;
using namespace game;
using frontend_test::FrontendWorld;

namespace {

// Turns the flags into an ascending list of their indices, so {false, true, false, true} gives {1,
// 3}. Expected lists must be ascending as well.
std::vector<int> SetFlags(const std::vector<bool>& steps) {
    std::vector<int> set;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i]) set.push_back(static_cast<int>(i));
    return set;
}

// A developer run in a game scene, with a game state far from every
// button's values so each write shows.
class JumpPanelWorld : public FrontendWorld {
public:
    // Static, because the constructor needs the options for its base class before the object
    // itself exists.
    static Options Developer() {
        Options options = ShippedContent();
        options.developer = true;
        return options;
    }
    // The base class has set up the world before this body runs, so the game state can be filled
    // here. It is filled before LoadScene, so the scene starts with these values.
    JumpPanelWorld() : FrontendWorld(Developer()) {
        GameData& data = *GameData::GetInstance();
        data.steps.assign(data.steps.size(), false);
        // Flag 3 is a marker that no button sets. It appears in every expected list, which shows
        // that the buttons add their flags without clearing older ones.
        data.steps[3] = true;
        data.RespawnPoint = 9;
        data.FaceRight = false;
        data.loadOutIndex = 2;
        data.CurrentSceneName = "Telecabin";
        data.itemIds = {"فانوس", "طناب"};
        data.docIds = {"نامه"};
        LoadScene("Telecabin");
        Step();
        data.isOnCanvas = true;  // after the scene's fade-in has cleared it
    }
};

TEST(JumpPanel, EachButtonWritesItsStoryPointAndTheSavingOnesSave) {
    struct Case {
        const char* button;
        std::vector<int> flags;  // set in the end, with flag 3 of before
        int respawnPoint;
        bool placed;             // FaceRight set and the modal state cleared
        const char* scene;
        int loadOut;
        bool saves;
    } cases[] = {
        {"FirstCutscene", {3, 50}, 9, false, "Telecabin", 2, false},
        {"Medicine", {3, 27}, 9, false, "Telecabin", 2, false},
        {"CottageManHole", {3, 8, 9, 10}, 9, false, "Telecabin", 2, false},
        {"CottageUnderground", {3, 28, 29}, 9, false, "Telecabin", 2, false},
        {"HeadRotationsAndBridge", {3, 33, 43, 44, 45, 46}, 9, false, "Telecabin", 2, false},
        {"RovadViriziTrap", {3, 70, 71, 72, 73, 74, 75}, 5, false, "Telecabin", 2, false},
        {"RovadStealth", {3, 120}, 8, true, "Telecabin", 2, false},
        {"Save", {3}, 9, false, "Jungle-TEST", 0, true},
        {"Statue", {3}, 1, true, "Second-Cabin-First&SecondFloor", 2, true},
        {"Cutscenes", {3, 159}, 0, true, "Jungle-Cutscenes", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        JumpPanelWorld w;
        // The jump buttons are reached through the panel, so it has to be opened first.
        w.Tap("Developer Button");
        w.Tap(c.button);
        const GameData& data = *GameData::GetInstance();
        EXPECT_EQ(SetFlags(data.steps), c.flags);
        EXPECT_EQ(data.RespawnPoint, c.respawnPoint);
        // The world starts with FaceRight false and isOnCanvas true. A placing button flips both,
        // and the others leave both as they were, so one table column covers the two checks.
        EXPECT_EQ(data.FaceRight, c.placed);
        EXPECT_EQ(data.isOnCanvas, !c.placed);
        EXPECT_EQ(data.CurrentSceneName, c.scene);
        EXPECT_EQ(data.loadOutIndex, c.loadOut);
        EXPECT_EQ(data.docIds, std::vector<std::string>{"نامه"});
        // The world never saved anything itself, so a record can only come from the tapped button.
        const LoadResult save = SaveAndLoadSystem::LoadGame();
        // Must be an ASSERT, since the checks below dereference the record.
        ASSERT_EQ(save.record.has_value(), c.saves);
        if (c.saves) {
            EXPECT_EQ(save.record->CurrentSceneName, c.scene);
            EXPECT_EQ(save.record->RespawnPoint, c.respawnPoint);
            EXPECT_EQ(SetFlags(save.record->steps), c.flags);
            // Compared with memory and not with the starting items, because Statue replaces the
            // item list before it saves.
            EXPECT_EQ(save.record->InventoryItemIds, data.itemIds);
        }
    }
}

TEST(JumpPanel, StatueLeavesExactlyTheFourStatuesInOrder) {
    JumpPanelWorld w;
    FindFirst<GameStepController>()->Statue();
    const std::vector<std::string> statues{"پری قرمز", "عبادتگاه بنفش", "اردک سبز", "اژدهای نارنجی"};
    // Vector equality also checks the order, and that neither of the two starting items is left.
    EXPECT_EQ(GameData::GetInstance()->itemIds, statues);
    // The document from the starting state must survive the replacement of the items.
    EXPECT_EQ(GameData::GetInstance()->docIds, std::vector<std::string>{"نامه"});
    EXPECT_EQ(SaveAndLoadSystem::LoadGame().record->InventoryItemIds, statues);
}

// The copy stops at the shorter list and never resizes the current one. With {1, 2, 3, 4, 5, 6}
// and a solved {90, 180}, the first two heads become 90 and 180 and the last four keep 3 to 6.
TEST(JumpPanel, HeadRotationsCopyTheSolvedPatternAsFarAsBothReach) {
    struct Case {
        const char* what;
        std::vector<float> current, correct, after;
    } cases[] = {
        {"equal lengths", {0, 0, 0, 0, 0}, {90, 180, 270, 0, 90}, {90, 180, 270, 0, 90}},
        {"fewer current heads", {1, 2, 3}, {90, 180, 270, 0, 90}, {90, 180, 270}},
        {"fewer solved heads", {1, 2, 3, 4, 5, 6}, {90, 180}, {90, 180, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JumpPanelWorld w;
        GameData& data = *GameData::GetInstance();
        // Set after the world is built and just before the call, so the button sees exactly these
        // lengths.
        data.rotateHeadsCurrentPattern = c.current;
        data.rotateHeadsCorrectPattern = c.correct;
        FindFirst<GameStepController>()->HeadRotationsAndBridge();
        EXPECT_EQ(data.rotateHeadsCurrentPattern, c.after);
    }
}

TEST(JumpPanel, ASavingButtonThatCannotSaveSaysSoAndKeepsTheOldSave) {
    JumpPanelWorld w;
    // This is the old save. It holds the scene Telecabin from the world's starting state.
    ASSERT_TRUE(SaveAndLoadSystem::SaveGame(*GameData::GetInstance()).ok);
    {
        // The limit lasts only as long as this block, so just the button's own save runs into it.
        testing_support::FileSizeLimit full(64);  // the disk is full
        FindFirst<GameStepController>()->Cutscenes();
    }
    EXPECT_TRUE(w.SawLog("jump panel: Cutscenes could not save"));
    // A save by Cutscenes would name Jungle-Cutscenes, so Telecabin shows that the earlier file
    // was not replaced.
    EXPECT_EQ(SaveAndLoadSystem::LoadGame().record->CurrentSceneName, "Telecabin");
}

TEST(JumpPanel, IsThereOnlyInDeveloperRuns) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer run" : "player's run");
        FrontendWorld::Options options = FrontendWorld::ShippedContent();
        options.developer = developer;
        FrontendWorld w(options);
        w.LoadScene("Telecabin");
        w.Step();
        EXPECT_EQ(GameObject::Find("Developer Button") != nullptr, developer);
        // This button must be there in both runs. It shows that the scene's interface did load, so
        // a missing Developer Button is not just an empty scene.
        EXPECT_NE(GameObject::Find("Settings Button"), nullptr);
    }
}

}  // namespace
