// The top of the lift: the talk in which the hero changes and the square
// fan stops, the fan riddles, the lever and the ride on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light2D.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/riddles/dials/FanBladeRotationController.h"
#include "game/story/telecabin/TelecabinRidePostAction.h"
#include "game/story/telecabin/ZedidDirozAfterElevatorDialogueFirstPostAction.h"
#include "tests/game/story/telecabin/TelecabinTestWorld.h"

using namespace engine;
using game::DialogueInteractionController;
using telecabin_test::StationWorld;

namespace {

// Plays the scene at the top of the lift, from the arrival to the ride that leaves it. TopWorld
// loads it with the given flags and looks up the talk, its panel, the square fan and the ride,
// which the tests then drive. Without the talk flag the talk starts by itself, and its end sets
// the flag and shows the fans; with the flag set, the scene loads in that end state. Once the
// three fan flags are set the lever is freed, and DoAction on the ride leads to the next scene.
constexpr int kTalkFlag = 2;
const int kFanFlags[] = {5, 6, 7};

struct TopWorld : StationWorld {
    explicit TopWorld(double frameTime = 1.0 / 60, const std::initializer_list<int>& flags = {})
        : StationWorld("Telecabin Top", frameTime, flags) {
        talk = Script<game::ZedidDirozAfterElevatorDialogueFirstPostAction>("After Lift Dialogue");
        // The panel stays inactive until the talk opens it, so a lookup of active objects alone
        // would miss it.
        panel = FindAllIncludingInactive<DialogueInteractionController>().front();
        squareFan = GameObject::Find("Square Fan Blades")->GetComponent<game::FanBladeRotationController>();
        ride = Script<game::TelecabinRidePostAction>("Telecabin Ride");
    }
    // True only if all three are visible, so a false result means at least one is hidden, not
    // necessarily all.
    bool FansShown() { return Shown("Fan 1") && Shown("Fan 2") && Shown("Square Fan"); }
    game::ZedidDirozAfterElevatorDialogueFirstPostAction* talk = nullptr;
    DialogueInteractionController* panel = nullptr;
    game::FanBladeRotationController* squareFan = nullptr;
    game::TelecabinRidePostAction* ride = nullptr;
};

// Arriving by the lift starts the talk; the fan riddles show once it is over.
TEST(AfterLift, TheArrivalStartsTheTalkWithBothPlacedAndTheFansHidden) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        TopWorld w(frame);
        const double start = Time::timeAsDouble();
        w.StepSeconds(0.1);  // the zone's first physics step
        EXPECT_FALSE(w.FansShown());
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_TRUE(w.diroz->isOnEvent);
        // A second, the fade's second, a second in place: then the talk.
        ASSERT_TRUE(w.RunUntil([&] { return w.panel->gameObject().activeSelf(); }, 5));
        EXPECT_NEAR(Time::timeAsDouble() - start, 3, 0.1);
        // He is placed at -6 and she at -4.5, to his right. He must therefore face right, and her
        // x scale must be negative for them to face each other.
        EXPECT_EQ(w.hero->transform().position().x, -6);
        EXPECT_EQ(w.diroz->transform().position().x, -4.5f);
        EXPECT_LT(w.diroz->transform().localScale().x, 0) << "she turns to him";
        EXPECT_TRUE(w.hero->IsRightFace);
        EXPECT_EQ(w.panel->_2ndPersonTransform.get(), &w.diroz->transform());
    }
}

TEST(AfterLift, TheOutfitChangesOnceFromTheSeventhLineAndTheSquareFanStops) {
    TopWorld w;
    // The lead-in to the talk takes three seconds; the extra 0.2 s is margin.
    w.StepSeconds(3.2);
    ASSERT_TRUE(w.panel->gameObject().activeSelf());
    // 2 is neither of the values used below, 0 and 1, so any change made by the talk shows.
    w.data->loadOutIndex = 2;
    for (int line = 1; line <= 9; ++line) {
        SCOPED_TRACE(line);
        // Setting the index directly shows the script one line per frame, without reading through
        // the panel.
        w.panel->currentIndex = line;
        w.Step();
        EXPECT_EQ(w.talk->finishedChangeDress, line >= 7);
        EXPECT_EQ(w.data->loadOutIndex, line < 7 ? 2 : line == 7 ? 0 : 1);
        // Worn another way after the change: a second change would put 0 back.
        if (line == 7) w.data->loadOutIndex = 1;
    }
    EXPECT_TRUE(w.squareFan->coolDown);
    EXPECT_FALSE(GameObject::Find("Square Fan Light")->GetComponent<Light2D>()->enabled());
    AudioSource* fanSound = GameObject::Find("Square Fan Sound")->GetComponent<AudioSource>();
    // With loop off the new clip sounds once, where the fan's own sound would have gone on.
    EXPECT_FALSE(fanSound->loop);
    EXPECT_EQ(fanSound->clip.get(), w->assets().Load<AudioClip>("audio/sfx-thud"));
}

TEST(AfterLift, TheTalksEndShowsTheFansLetsDirozGoAndIsRestoredOnLoad) {
    {
        TopWorld w;
        w.StepSeconds(3.2);
        ASSERT_TRUE(w.panel->gameObject().activeSelf());
        // The time bound keeps a panel that does not close from hanging the test; the loop gives
        // up at 60 simulated seconds and leaves the verdict to the checks below.
        while (w.panel->gameObject().activeSelf() && w->time().time < 60) {
            w.panel->OnContinueDialogue();
            w.StepSeconds(0.5);
        }
        EXPECT_TRUE(w.Flag(kTalkFlag));
        EXPECT_TRUE(w.FansShown());
        EXPECT_FALSE(w.diroz->isOnEvent);
        EXPECT_FALSE(w.data->isOnCanvas);
    }
    {
        TopWorld w(1.0 / 60, {kTalkFlag});
        EXPECT_TRUE(w.FansShown());
        w.Step();
        EXPECT_EQ(w.squareFan->currentSpeed, 0) << "the square fan stands as the talk left it";
        EXPECT_FALSE(GameObject::Find("Square Fan Light")->GetComponent<Light2D>()->enabled());
        // Four seconds is longer than the three after which an unplayed talk opens its panel.
        w.StepSeconds(4);
        EXPECT_FALSE(w.panel->gameObject().activeSelf()) << "the talk is not played again";
        w.talk->DoAction();
        w.StepSeconds(4);
        EXPECT_FALSE(w.panel->gameObject().activeSelf());
        EXPECT_FALSE(w.data->isOnCanvas);
    }
}

TEST(TelecabinRide, TheLeverIsFreedOnlyWhenEveryFanIsSolvedAndTheRideLoadsOnce) {
    TopWorld w(1.0 / 60, {kTalkFlag, 5, 6});
    w.ride->nextSceneName = "Main Menu";  // the next scene of the story is another's
    auto* lever = GameObject::Find("Telecabin Lever")->GetComponent<BoxCollider>();
    w.StepSeconds(0.5);
    EXPECT_FALSE(lever->enabled());
    EXPECT_TRUE(w.Shown("Telecabin"));
    w.ride->DoAction();
    // A ride that had started would load its scene after five seconds, so six are enough to show
    // that the call was refused.
    w.StepSeconds(6);
    EXPECT_EQ(w.ActiveScene(), "Telecabin Top") << "one fan still turns";

    // The last fan flag is set by hand and a single frame follows: the ride script has to notice
    // it without being called.
    w.data->steps[7] = true;
    w.Step();
    EXPECT_TRUE(lever->enabled());
    EXPECT_FALSE(w.Shown("Telecabin"));
    EXPECT_FALSE(w.Shown("Telecabin Lever Held"));
    // Both values are set so that the outcome can be told apart: FaceRight must come back true,
    // while RespawnPoint must still be 3.
    w.data->RespawnPoint = 3;
    w.data->FaceRight = false;
    w.ride->DoAction();
    w.StepSeconds(1);
    w.ride->DoAction();
    EXPECT_TRUE(w.data->isOnCanvas);
    // The load comes 5 s after the first DoAction: at 1 + 3.9 = 4.9 s the top is still active, at
    // 5.1 s it is not. Had the second call restarted the wait, the load would fall at 6 s.
    w.StepSeconds(3.9);
    EXPECT_EQ(w.ActiveScene(), "Telecabin Top");
    w.StepSeconds(0.2);
    EXPECT_EQ(w.ActiveScene(), "Main Menu");
    EXPECT_EQ(w.data->CurrentSceneName, "Main Menu");
    EXPECT_TRUE(w.data->FaceRight);
    EXPECT_EQ(w.data->RespawnPoint, 3) << "the respawn index stays";
    EXPECT_EQ(std::count(w.loads().begin(), w.loads().end(), "Main Menu"), 1);
    for (int f : kFanFlags) EXPECT_TRUE(w.Flag(f));
}

}  // namespace

