// The painting over the safe, the safe's button and the bird whose eyes
// decide what the button does, on objects made in the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "game/core/PostActionStart.h"
#include "game/player/CameraController.h"
#include "game/player/GameOverController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/mansion/BirdEyePostAction.h"
#include "game/story/mansion/PictureSafePostAction.h"
#include "game/story/mansion/SafeButtonPostAction.h"
#include "tests/game/story/mansion/MansionRoomsTestWorld.h"

using namespace engine;
using game::InteractionController;
using mansion_rooms_test::RoomsWorld;

namespace {

// Story flags that a script is to restore from go into the world first, and the script is made
// last through Make, so its fields and the saved state are both in place when it starts. Painting
// and SafeButton build the objects around one script and expose what the player would see. The
// tests call DoAction in place of a tap, then step time to just before and just after a change is
// due. Flags live in the shared GameData, which each new RoomsWorld resets, so a loop pass builds
// its own world to start from a clean story.
constexpr int kDoorStateFlag = 133;
// These are indexes into GameData's steps. A fixture hands them to its script and the tests read
// them back through Flag, so both sides have to use the same constant.
constexpr int kSafeFlag = 134;
constexpr int kBirdFlag = 135;
constexpr int kButtonFlag = 136;

// Keeps a reference to the world, so it must not outlive it. The painting's animator, collider and
// controller share one object, which is how State and CollidersOn reach them from the controller
// alone.
struct Painting {
    RoomsWorld& w;
    InteractionController* painting = nullptr;
    InteractionController* safe = nullptr;
    game::PictureSafePostAction* script = nullptr;

    // Flags to be restored have to be set before this runs, because Make activates the script at
    // the end of the constructor.
    explicit Painting(RoomsWorld& world) : w(world) {
        Animator* a = w.Animated("Painting", "mansion-painting");
        RoomsWorld::Object("Canvas")->transform().SetParent(&a->transform());
        a->gameObject().AddComponent<BoxCollider>();
        painting = a->gameObject().AddComponent<InteractionController>();
        // Starts hidden, so a safe that is later shown can only have been shown by the painting's
        // script.
        safe = RoomsWorld::Object("Safe", false)->AddComponent<InteractionController>();
        // The lambda reads the members painting and safe, so both must be assigned above this call
        // or the script would start with null fields.
        script = &w.Make<game::PictureSafePostAction>("Painting Script", [&](game::PictureSafePostAction& s) {
            s.painting = painting;
            s.safe = safe;
            s.stepIndexDoorState = kDoorStateFlag;
            s.stepIndexSafe = kSafeFlag;
        });
    }
    bool SafeShown() const { return safe->gameObject().activeSelf(); }
    bool CollidersOn() const { return painting->gameObject().GetComponent<BoxCollider>()->enabled(); }
    std::string State() const {
        return std::string(painting->gameObject().GetComponent<Animator>()->CurrentState().name);
    }
};

// The safe flag is compared with the door state set: it hides the safe but leaves the painting
// open. The state is read after two frames, then a tap is made from each restored state to show
// that a restored painting still slides the right way.
TEST(Painting, RestoredItsOpenStateFollowsTheDoorStateFlagAndTheSafeShowsOnlyWhileUnopened) {
    struct Row {
        bool doorState, safeDone;
        bool open, safeShown;
        const char* state;
    };
    const Row rows[] = {
        {false, false, false, false, "Hanging"},
        {true, false, true, true, "Aside"},
        // Standing aside over an opened safe: still aside, so the next tap
        // slides it back and clears the door state.
        {true, true, true, false, "Aside"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.doorState << r.safeDone);
        RoomsWorld w;
        w.SetFlag(kDoorStateFlag, r.doorState);
        w.SetFlag(kSafeFlag, r.safeDone);
        Painting p(w);
        w.Step(2);
        EXPECT_EQ(p.script->isOpen(), r.open);
        EXPECT_EQ(p.SafeShown(), r.safeShown);
        EXPECT_EQ(p.State(), r.state);

        // A slide lasts three seconds, so 3.1 passes its end and each row must have flipped. The
        // first row goes from hanging to open and shows its unopened safe; the other two close,
        // which clears the door state and hides the safe whether it was opened or not. That is why
        // !r.open fits all three checks.
        p.script->DoAction();
        w.StepSeconds(3.1);
        EXPECT_EQ(p.script->isOpen(), !r.open);
        EXPECT_EQ(w.Flag(kDoorStateFlag), !r.open);
        EXPECT_EQ(p.SafeShown(), !r.open);
    }
}

// The checks bracket the end of the slide: 1 + 1.9 seconds is 2.9, still moving, and 0.2 more
// makes 3.1, past the three seconds. The open state, the flag and the safe must all wait for that
// end, while the colliders go off on the tap itself.
TEST(Painting, ASlideTakesThreeSecondsWithItsCollidersOffAndTapsMeanwhileAreIgnored) {
    RoomsWorld w;
    Painting p(w);
    p.script->DoAction();
    EXPECT_TRUE(p.script->isMoving());
    EXPECT_FALSE(p.CollidersOn());
    w.StepSeconds(1);
    p.script->DoAction();  // ignored: it would turn the slide round
    w.StepSeconds(1.9);
    EXPECT_FALSE(p.script->isOpen());
    EXPECT_FALSE(p.SafeShown());
    w.StepSeconds(0.2);
    EXPECT_FALSE(p.script->isMoving());
    EXPECT_TRUE(p.CollidersOn());
    EXPECT_TRUE(p.script->isOpen());
    EXPECT_TRUE(w.Flag(kDoorStateFlag));
    EXPECT_TRUE(p.SafeShown());
    EXPECT_EQ(p.State(), "Aside");

    // Sliding back, the safe goes at once.
    p.script->DoAction();
    // Read with no step in between, so hiding the safe may not wait for the end of the slide as
    // showing it does.
    EXPECT_FALSE(p.SafeShown());
    w.StepSeconds(3.1);
    EXPECT_FALSE(p.script->isOpen());
    EXPECT_FALSE(w.Flag(kDoorStateFlag));
    EXPECT_EQ(p.State(), "Hanging");
}

// The panels, the hand and the camera's target are made by the member initialisers, before the
// constructor body wires them to the script. What should appear later starts inactive, so seeing
// it active proves that the script did it.
struct SafeButton {
    RoomsWorld& w;
    game::PlayerController* hero = nullptr;
    game::CameraController* camera = nullptr;
    GameObject* panel = RoomsWorld::Object("Game Over");
    GameObject* panelShown = RoomsWorld::Object("Game Over Panel", false);
    GameObject* redPanel = RoomsWorld::Object("Red Panel", false);
    GameObject* hand = RoomsWorld::Object("Chopped Hand", false);
    GameObject* shot = RoomsWorld::Object("Bars Camera Position");
    game::PostActionStart* bars = nullptr;
    int barsOpened = 0;
    game::SafeButtonPostAction* button = nullptr;

    explicit SafeButton(RoomsWorld& world, bool faceRight = true) : w(world) {
        hero = w.Spawn("Hero", {2, 0, 0})->GetComponent<game::PlayerController>();
        // The side the hero faces decides where the hand lands, so he is turned before the button
        // is used.
        if (!faceRight) hero->FlipPlayerFace();
        GameObject* cam = RoomsWorld::Object("Main Camera");
        cam->AddComponent<Camera>();
        camera = cam->AddComponent<game::CameraController>();
        camera->Disable = true;  // the tests place it themselves
        cam->transform().SetPosition({2, 1, -10});
        panel->AddComponent<game::GameOverController>()->gameOverPanel = panelShown;
        hand->transform().SetPosition({0, -0.4f, 0});
        // Far from the camera's own place at x 2, so a view that moved to the bars cannot be
        // mistaken for one that stayed.
        shot->transform().SetPosition({-20, 3, -10});
        bars = RoomsWorld::Object("Bars")->AddComponent<game::PostActionStart>();
        // The listener captures this fixture's address, so the fixture has to stay in place for as
        // long as the bars' event can fire.
        bars->OnDoAction.AddListener([this] { ++barsOpened; });
        button = &w.Make<game::SafeButtonPostAction>("Safe Button", [&](game::SafeButtonPostAction& s) {
            s.stepIndex = kButtonFlag;
            s.birdEyeStepIndex = kBirdFlag;
            s.gameoverPanel = panel;
            s.redPanel = redPanel;
            s.zedidChoppedHand = hand;
            s.cameraPosition = &shot->transform();
            s.cameraController = camera;
            s.barsPostAction = bars;
        });
    }
    Vector3 CameraAt() const { return camera->transform().position(); }
};

// The waits add up from the tap: the hero is held by 0.35 s, the hand lies there and the red panel
// is gone by 1.85 s, and the game over panel appears between 4.15 and 4.35 s. Both facings run,
// each in a new world.
TEST(SafeButton, WithTheEyesGlowingTheHeroLosesHisHandInFrontOfHimAndTheGameIsOverWithNoFlagSet) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        RoomsWorld w;
        w.SetFlag(kBirdFlag);
        SafeButton s(w, right);
        s.button->DoAction();
        EXPECT_TRUE(s.redPanel->activeSelf());
        w.StepSeconds(0.35);
        EXPECT_TRUE(s.hero->isOnEvent);
        w.StepSeconds(1.5);
        EXPECT_FALSE(s.redPanel->activeSelf());
        ASSERT_TRUE(s.hand->activeSelf());
        // The hero stands at x 2 and the hand lands 1.8 in front of him: 2 + 1.8 = 3.8 facing
        // right, 2 - 1.8 = 0.2 facing left. Its height stays the -0.4 it was given.
        EXPECT_NEAR(s.hand->transform().position().x, right ? 3.8f : 0.2f, 1e-4);
        EXPECT_FLOAT_EQ(s.hand->transform().position().y, -0.4f);
        // The camera was placed at y 1, so this shows that the view has sunk.
        EXPECT_NEAR(s.CameraAt().y, 0.3f, 1e-4);
        w.StepSeconds(2.3);
        EXPECT_FALSE(s.panelShown->activeSelf());
        w.StepSeconds(0.2);
        EXPECT_TRUE(s.panelShown->activeSelf());
        // Losing the hand does not count as using the button: a flag set here would restore the
        // bars as opened.
        EXPECT_FALSE(w.Flag(kButtonFlag));
        EXPECT_EQ(s.barsOpened, 0);
    }
}

TEST(SafeButton, WithTheEyesDarkTheBarsOpenUnderTheirOwnCameraAndTheViewComesBack) {
    RoomsWorld w;
    SafeButton s(w);
    // Following is switched on for this test, so that both its suspension and its return can be
    // seen.
    s.camera->Disable = false;
    const Vector3 kept = s.CameraAt();
    // Set before the tap so the later checks can tell when it is cleared: still true at 3.05 s
    // with the view already back, false by 4.55 s.
    w.data->isOnCanvas = true;
    s.button->DoAction();
    EXPECT_TRUE(w.Flag(kButtonFlag));
    EXPECT_TRUE(s.button->isActivated);
    EXPECT_EQ(s.barsOpened, 1);
    EXPECT_TRUE(s.camera->Disable);
    // Exact equality holds because no frame has passed since the tap; the view cuts to the bars
    // without a glide.
    EXPECT_EQ(s.CameraAt(), s.shot->transform().position());

    // The eyes lit meanwhile: a second tap during the cutscene starts no hand
    // loss.
    w.SetFlag(kBirdFlag);
    s.button->DoAction();
    // The hand loss shows the red panel on the tap itself, so its absence here, with no step
    // taken, is enough to show that the branch was not entered.
    EXPECT_FALSE(s.redPanel->activeSelf());
    EXPECT_EQ(s.barsOpened, 1);

    w.StepSeconds(3.05);
    EXPECT_FALSE(s.camera->Disable);
    // Back where it was, and following the hero again from there.
    EXPECT_NEAR(s.CameraAt().x, kept.x, 0.5);
    EXPECT_NEAR(s.CameraAt().y, kept.y, 0.5);
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(1.5);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(s.hand->activeSelf());
    EXPECT_FALSE(s.panelShown->activeSelf());
}

// At 1.9 s the red panel of the first run is already hidden but the game over is still to come. A
// restarted run would show the panel again at once, so it reveals a second start that isRunning
// alone could not.
TEST(SafeButton, ASecondTapDuringTheHandLossStartsNoSecondOne) {
    RoomsWorld w;
    w.SetFlag(kBirdFlag);
    SafeButton s(w);
    s.button->DoAction();
    w.StepSeconds(1.9);
    EXPECT_FALSE(s.redPanel->activeSelf());
    s.button->DoAction();
    EXPECT_FALSE(s.redPanel->activeSelf());
    EXPECT_TRUE(s.button->isRunning());
}

// The flag toggles in both passes. Without lights the red eyes stay shown even when the flag goes
// off, which is what !withLights states after the first tap.
TEST(BirdEyes, EachTapTogglesTheGlowAndTheRedEyesFollowUnlessTheBirdHasNoLights) {
    for (bool withLights : {true, false}) {
        SCOPED_TRACE(withLights ? "with lights" : "without lights");
        RoomsWorld w;
        w.SetFlag(kBirdFlag);
        GameObject* eyes = RoomsWorld::Object("Red Eyes", false);
        auto& bird = w.Make<game::BirdEyePostAction>("Bird", [&](game::BirdEyePostAction& s) {
            s.stepIndex = kBirdFlag;
            s.redEyesSprite = eyes;
            if (withLights) s.eyesPointLights.push_back(RoomsWorld::Object("Eye Light")->AddComponent<Light2D>());
        });
        // The eyes were made inactive, so it is the restore from the set flag that lit them,
        // during Make and before any frame.
        EXPECT_TRUE(eyes->activeSelf());
        bird.DoAction();
        EXPECT_FALSE(w.Flag(kBirdFlag));
        EXPECT_EQ(eyes->activeSelf(), !withLights);
        bird.DoAction();
        EXPECT_TRUE(w.Flag(kBirdFlag));
        EXPECT_TRUE(eyes->activeSelf());
    }
}

}  // namespace
