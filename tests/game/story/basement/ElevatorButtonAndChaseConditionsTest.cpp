// The muddy elevator button Dovod leaves and the two conditions that offer
// Ridu's chase, on a small fixture of an elevator panel and two chase ways.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/story/basement/CheckForRiduChaseConditions.h"
#include "game/story/basement/DovodElevatorButtonMud.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kMudFlag = 190;

// The order in the constructor matters. The mud flag goes in before the fixture loads, so the
// scene comes up with it already set. The screwdriver and the walkie-talkie come after, because
// their name and step index are read from the loaded component.
struct ButtonWorld : testing_support::TestWorld {
    explicit ButtonWorld(bool mud, bool screwDriver = false, bool walkieFlag = false)
        : TestWorld(ShippedContent()) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        data->steps[kMudFlag] = mud;
        // The item names come from the fixture's own links, so they stay right if an item is renamed.
        LoadFixtureScene("basement-elevator-button");
        auto& check = *FindAnyObject("Chase Conditions")->GetComponent<game::CheckForRiduChaseConditions>();
        if (screwDriver) data->AddItem(check.screwDriver->itemName);
        if (walkieFlag) data->steps[static_cast<std::size_t>(check.walkieTalkie->stepIndex)] = true;
        // The item and the flag arrive after the load, so the check is run by hand here to take
        // them into account.
        check.OnCreated();
    }
    engine::Image& Button() { return *FindAnyObject("Button Dovod Pressed")->GetComponent<engine::Image>(); }
    engine::Sprite* Mud() { return FindAnyObject("Muddy Button")->GetComponent<game::DovodElevatorButtonMud>()->muddyButton.get(); }
    game::GameData* data = nullptr;
};

TEST(DovodElevatorButtonMud, TheButtonDovodPressedShowsMudOnlyOnceHisFlagIsSet) {
    ButtonWorld clean(false);
    // A missing sprite would also differ from the mud, so the clean button must first have one. In
    // the same way the muddy case asserts the mud sprite, or two nulls would compare equal.
    ASSERT_TRUE(clean.Button().sprite);
    EXPECT_NE(clean.Button().sprite.get(), clean.Mud());
    ButtonWorld muddy(true);
    ASSERT_TRUE(muddy.Mud());
    EXPECT_EQ(muddy.Button().sprite.get(), muddy.Mud());
}

TEST(CheckForRiduChaseConditions, TheChaseIsOfferedOnlyWithTheScrewdriverHeldAndTheWalkieTalkieTaken) {
    struct Case {
        bool screwDriver, walkieFlag, offered;
    };
    // The rows cover all four combinations, so neither half is enough alone.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                          Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "screwdriver " << c.screwDriver << ", walkie-talkie " << c.walkieFlag);
        ButtonWorld w(false, c.screwDriver, c.walkieFlag);
        EXPECT_EQ(w.FindAnyObject("Chase Way Shown")->activeSelf(), c.offered);
        // Both objects follow the offer the same way, whatever their names suggest: with the
        // screwdriver but no walkie-talkie, both are expected inactive.
        EXPECT_EQ(w.FindAnyObject("Chase Way Hidden")->activeSelf(), c.offered);
    }
}

}  // namespace
