// The statue sockets, the crank wheel, the lifter, the reveal zone and the
// search box, on the sample scene's own wiring.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/InventoryItem.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayerController.h"
#include "game/world/BrowseBoxController.h"
#include "game/world/CrankWheelController.h"
#include "game/world/ItemPlacementFromInventory.h"
#include "game/world/LifterMechanicController.h"
#include "game/world/RevealerController.h"
#include "game/world/SampleStatuePickUp.h"
#include "game/world/SampleStatuePlacement.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::GameData;
using game::ItemPlacementFromInventory;
using testing_support::TestWorld;

namespace {

// Loads the shipped sample scene, acts on its objects by name and checks what changes in the
// scene, the inventory and the saved step flags. Most tests play the hero's part through
// SampleWorld, which puts items in the inventory, drops them on sockets or moves the hero, then
// steps so that the components can react. Others call a component's handlers directly. GameData is
// the state shared between the props, so a flag or item written by one can be read by another and
// after a scene reload. Item names are matched as whole strings, so these constants must equal the
// catalogue's spelling.
const char* const kGreen = "مجسمهٔ سبز";
const char* const kYellow = "مجسمهٔ زرد";

struct SampleWorld : TestWorld {
    explicit SampleWorld(double frameTime = 1.0 / 60.0) : TestWorld(ShippedContent(frameTime)) {
        LoadScene("PropsAndTraps");
        // A few frames for the scene's components to start up before a test touches them.
        Step(3);
    }
    GameData& data() { return *GameData::GetInstance(); }
    GameObject& Object(const std::string& name) {
        if (GameObject* found = FindAnyObject(name)) return *found;
        ADD_FAILURE() << "no object " << name;
        // Returning a new object keeps the reference valid after the failure is recorded.
        return *GameObject::Create("missing");
    }
    // Dereferences without a check, so the named object must carry a T.
    template <class T> T& On(const std::string& name) { return *Object(name).GetComponent<T>(); }
    ItemPlacementFromInventory& Socket(int i) { return On<ItemPlacementFromInventory>("Statue Socket " + std::to_string(i)); }
    // Adds the id straight to the inventory data, without going through a pick-up.
    void Hold(const std::string& item) { data().itemIds.push_back(item); }
    bool Holds(const std::string& item) {
        return std::find(data().itemIds.begin(), data().itemIds.end(), item) != data().itemIds.end();
    }
    // An item dragged from the slots let go over a socket.
    void DropOn(ItemPlacementFromInventory& socket, const std::string& item) {
        FindFirst<game::InventoryController>()->DragItemName = item;
        socket.OnPointerOverEnter();
        input().FeedPointerDown({5, 5});
        Step();
        input().FeedPointerUp({5, 5});
        Step();
        FindFirst<game::InventoryController>()->DragItemName.clear();
    }
    // Changes x only, keeping the hero's height and depth, then steps so that the trigger zones
    // notice the move.
    void PutHeroAt(float x) {
        game::PlayerController& hero = *FindFirst<game::PlayerController>();
        Vector3 p = hero.transform().position();
        p.x = x;
        hero.transform().SetPosition(p);
        Step(3);
    }

};

TEST(ItemPlacementFromInventory, TheDropTable) {
    const struct Row {
        const char* what;
        std::string dropped;
        bool held, placed;
    } rows[] = {
        {"an accepted statue", kGreen, true, true},
        {"a catalogue item the socket refuses", "سر مجسمه", true, false},
        {"a name that is no catalogue item", "no such statue", false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A new world for each row, as a placed statue would block the socket for the next one.
        SampleWorld w;
        if (r.held) w.Hold(r.dropped);
        w.DropOn(w.Socket(0), r.dropped);
        EXPECT_EQ(static_cast<bool>(w.Socket(0).placedItem), r.placed);
        // The unknown name was not put in the inventory, so there is nothing to check for it
        // there.
        if (r.held) {
            EXPECT_EQ(w.Holds(r.dropped), !r.placed) << "placed items are used, refused ones stay";
        }
        EXPECT_EQ(w.Object("Socket 0 Green").activeSelf(), r.placed && r.dropped == kGreen);
        if (!r.placed) {
            // A refused drop must not leave its name behind in the socket.
            EXPECT_TRUE(w.Socket(0).itemName.empty());
        }
    }
    // Both statues are held, so the second drop is turned down because the socket is taken, not
    // because the item is missing.
    SampleWorld w;
    w.Hold(kGreen);
    w.Hold(kYellow);
    w.DropOn(w.Socket(0), kGreen);
    w.DropOn(w.Socket(0), kYellow);
    EXPECT_EQ(w.Socket(0).placedItem->itemName, kGreen) << "an occupied socket takes nothing";
    EXPECT_TRUE(w.Holds(kYellow));
}

// Taking a statue back empties the socket everywhere it is noted, so it
// can be placed again.
TEST(ItemPlacementFromInventory, TakingAStatueBackEmptiesItsSocketPatternAndFlag) {
    SampleWorld w;
    w.Hold(kYellow);
    w.DropOn(w.Socket(1), kYellow);
    auto& placement = w.On<game::SampleStatuePlacement>("Statue Placement Stand-In");
    // The placement is noted twice, in the scene's placement object and in GameData. Both read 1
    // here and must return to -1, the mark of an empty socket; if one kept the old value, the two
    // would disagree about the socket.
    ASSERT_EQ(placement.placed[1], 1);
    EXPECT_EQ(w.data().statueCurrentPattern[1], 1);
    w.data().steps[184] = true;  // the statue's own pick-up flag, set when it was first taken

    // This only opens the request: the statue is back in the inventory after the confirm button is
    // tapped, and the step between lets the button appear.
    w.Socket(1).PickUpItem();
    w.Step();
    w.Tap("PickUp Confirm");
    w.Step(3);
    EXPECT_FALSE(w.Socket(1).placedItem);
    EXPECT_EQ(placement.placed[1], -1);
    EXPECT_EQ(w.data().statueCurrentPattern[1], -1);
    EXPECT_FALSE(w.data().steps[184]);
    EXPECT_FALSE(w.Object("Socket 1 Yellow").activeSelf());
    EXPECT_TRUE(w.Holds(kYellow));
    EXPECT_EQ(w.On<game::SampleStatuePickUp>("Statue Pick-Up Stand-In 1").statueIndex, 1) << "its socket index again";

    // Repeats the first drop, which works only if the socket was really freed and the statue is
    // held again.
    w.DropOn(w.Socket(1), kYellow);
    EXPECT_TRUE(w.Socket(1).placedItem) << "placed again";
}

TEST(ItemPlacementFromInventory, EverySocketLeavesOnceAllStatuesAreRight) {
    SampleWorld w;
    w.Hold(kGreen);
    w.Hold(kYellow);
    w.DropOn(w.Socket(0), kGreen);
    // One right statue is not enough: socket 0 stays until socket 1 is filled too.
    EXPECT_TRUE(w.Object("Statue Socket 0").activeSelf());
    w.DropOn(w.Socket(1), kYellow);
    w.Step();
    EXPECT_FALSE(w.Object("Statue Socket 0").activeSelf());
    EXPECT_FALSE(w.Object("Statue Socket 1").activeSelf());
}

TEST(CrankWheelController, TurnsInOrderThenOffersTheStatueAndRemembersIt) {
    SampleWorld w;
    w.PutHeroAt(-37);
    auto& crank = w.On<game::CrankWheelController>("Crank Wheel");
    GameObject& shrine = w.Object("Purple Shrine");
    EXPECT_FALSE(shrine.activeSelf());
    crank.PlaceCrank();
    EXPECT_TRUE(w.Object("Crank").activeSelf());
    // Tried out of order on purpose; the call must leave no trace, and the same call succeeds
    // after the first turn.
    crank.RollCrank2();
    EXPECT_FALSE(crank.lower2) << "the second turn waits for the first";
    crank.RollCrank1();
    crank.RollCrank2();
    EXPECT_TRUE(crank.lower1);
    EXPECT_TRUE(crank.lower2);
    // Brackets a wait of 4 s after the turns: nothing at 3.9 s, the shrine at 4.1 s.
    w.StepSeconds(3.9);
    EXPECT_FALSE(shrine.activeSelf());
    w.StepSeconds(0.2);
    EXPECT_TRUE(shrine.activeSelf());
    EXPECT_FALSE(w.Object("Shrine Out Of Reach").activeSelf());

    // Holding the shrine stands for picking it up. The crank finds it in the inventory on the next
    // step, then marks itself done and sets its step flag.
    w.Hold("عبادتگاه بنفش");
    w.Step();
    EXPECT_TRUE(crank.isDone);
    EXPECT_TRUE(w.data().steps[181]);
    EXPECT_FALSE(w.Object("Shrine On Wheel").activeSelf());
    EXPECT_TRUE(w.Object("Shrine Taken Note").activeSelf()) << "its post action ran";

    // The next load shows the finished look at once.
    w.LoadScene("PropsAndTraps");
    w.Step(2);
    // Looked up again because `crank` refers to an object of the scene that was replaced. The
    // finished look comes from the step flag kept in GameData, not from the old wheel.
    auto& again = w.On<game::CrankWheelController>("Crank Wheel");
    EXPECT_FALSE(again.enabled());
    EXPECT_FLOAT_EQ(w.Object("Railing").transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(w.Object("Wheel").transform().localPosition().y, 0.6f);
    EXPECT_FALSE(w.Object("Purple Shrine").activeSelf());
}

// Only the hero switches the shared raycaster; anything else passing leaves it.
TEST(CrankWheelController, OnlyTheHeroSwitchesTheRaycaster) {
    SampleWorld w;
    auto& crank = w.On<game::CrankWheelController>("Crank Wheel");
    auto& ray = w.On<PhysicsPointerRaycaster>("Main Camera");
    ASSERT_TRUE(ray.enabled());
    GameObject* crate = GameObject::Create("Crate");
    auto* box = crate->AddComponent<BoxCollider>();
    crank.OnTriggerEnter(*box);
    EXPECT_TRUE(ray.enabled());
    auto* heroBox = FindFirst<game::PlayerController>()->gameObject().GetComponent<BoxCollider>();
    // Exit comes first because the raycaster starts enabled; only switching it off, then on again,
    // shows that both handlers act for the hero.
    crank.OnTriggerExit(*heroBox);
    EXPECT_FALSE(ray.enabled());
    crank.OnTriggerEnter(*heroBox);
    EXPECT_TRUE(ray.enabled());
}

TEST(LifterMechanicController, IgnoresASecondTapWithinTwoSeconds) {
    SampleWorld w;
    w.PutHeroAt(-41);
    auto& lifter = w.On<game::LifterMechanicController>("Lifter");
    ASSERT_TRUE(lifter.isInTrigger);
    EXPECT_TRUE(w.Object("Lifter Indicator").activeSelf()) << "the hero stands still in the zone";
    lifter.LiftPlayer();
    EXPECT_FALSE(lifter.canClick);
    w.StepSeconds(1.9);
    // A refused tap must not restart the wait. If it did, the lifter would stay locked until 3.9
    // s, and the check at 2.1 s would fail.
    lifter.LiftPlayer();
    EXPECT_FALSE(lifter.canClick);
    w.StepSeconds(0.2);
    EXPECT_TRUE(lifter.canClick) << "two seconds after the first tap";
    // Leaving the zone clears both the trigger state and the indicator.
    w.PutHeroAt(-30);
    EXPECT_FALSE(lifter.isInTrigger);
    EXPECT_FALSE(w.Object("Lifter Indicator").activeSelf());
}

TEST(RevealerController, ShowsItsFigureOnlyWhileTheHeroIsInside) {
    SampleWorld w;
    auto& figure = w.On<SpriteRenderer>("Hidden Figure");
    EXPECT_FLOAT_EQ(figure.color.a, 0);
    // x = -44 lies inside the zone and -40 outside. Hiding is done through alpha, so the figure's
    // object stays active, and the red channel is compared to show that its default colour
    // returns.
    w.PutHeroAt(-44);
    EXPECT_FLOAT_EQ(figure.color.a, 1);
    EXPECT_FLOAT_EQ(figure.color.r, w.On<game::RevealerController>("Revealer").defaultColor.r);
    w.PutHeroAt(-40);
    EXPECT_FLOAT_EQ(figure.color.a, 0);
}

TEST(BrowseBoxController, TheDraggedPictureStaysInsideItsBoxAndADragIsNoTap) {
    SampleWorld w;
    w.Object("Search Panel").SetActive(true);
    w.Step(2);
    auto& key = w.On<game::BrowseBoxController>("Search Key");
    EXPECT_FALSE(w.On<game::InteractionController>("Search Box").isOnCanvas) << "cleared after the load's creation steps";
    PointerEventData data;
    // Starts at the picture's own position, so there is no grab offset and its x should equal the
    // pointer's.
    data.position = {key.transform().position().x, key.transform().position().y};
    key.OnBeginDrag(data);
    // The button is off for the length of the drag, so letting go is not taken as a press;
    // OnEndDrag turns it on again.
    EXPECT_FALSE(key.button->interactable);
    data.position.x += 40;
    key.OnDrag(data);
    const float moved = key.transform().position().x;
    EXPECT_NEAR(moved, data.position.x, 1e-3);
    // Far outside the box. The move is refused as a whole, not clamped to the edge, so the picture
    // stays at the 40 unit offset it had reached.
    data.position.x += 4000;
    key.OnDrag(data);
    EXPECT_NEAR(key.transform().position().x, moved, 1e-3) << "it would leave the box: back where it was";
    auto& box = w.On<RectTransform>("Search Box Inside");
    // Checks the corners, not the centre, as a picture can have its centre inside while an edge
    // sticks out.
    for (const Vector3& corner : w.On<RectTransform>("Search Key").GetWorldCorners())
        EXPECT_TRUE(box.ContainsWorldPoint(corner));
    key.OnEndDrag(data);
    EXPECT_TRUE(key.button->interactable);
}

}  // namespace
