/*
 * Runs an animator from a fixture scene and checks what its clip curves write to the objects they
 * drive. The fixture registers the test component types before loading the scene that uses them,
 * then steps once, so a test starts with the default state already applied. Tests then play a
 * state or set a trigger, step whole frames and compare positions, colours, sprites and active
 * flags with hand-computed values. The cached pointers belong to the loaded scene, not to the
 * fixture.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/anim/AnimTestTypes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using anim_test::Receiver;
using testing_support::TestWorld;

namespace {

class ClipCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        anim_test::RegisterTestTypes(world.world());
        world.LoadFixtureScene("anim-curves");
        GameObject* door = GameObject::Find("Door");
        animator = door->GetComponent<Animator>();
        doorLook = door->GetComponent<Receiver>();
        panel = door->transform().Find("Panel");
        light = &door->transform().Find("Light")->gameObject();
        world.Step();
    }
    // Gives "none" for a null sprite, so a missing sprite shows up as a failed text comparison
    // instead of a null dereference.
    std::string SpriteLabel() const { return doorLook->sprite ? doorLook->sprite->label : "none"; }

    TestWorld world;
    Animator* animator = nullptr;
    Receiver* doorLook = nullptr;
    Transform* panel = nullptr;
    GameObject* light = nullptr;
};

TEST_F(ClipCurveTest, AStateShowsItsPlaceholderSpriteAndColour) {
    EXPECT_EQ(SpriteLabel(), "a");
    EXPECT_EQ(doorLook->color, Color(1, 0, 0, 1));
}

// An animator on a character's root shows the placeholder on the first
// object below it that draws one, so no warning is needed for it.
TEST_F(ClipCurveTest, AnAnimatorWithoutALookOfItsOwnShowsThePlaceholderOnTheFirstOneBelowIt) {
    auto* body = GameObject::Find("Rig/Body")->GetComponent<Receiver>();
    // Stops the test here if no sprite was set, because the next line dereferences it.
    ASSERT_TRUE(body->sprite);
    EXPECT_EQ(body->sprite->label, "a");
    EXPECT_EQ(body->color, Color(1, 0, 0, 1));
    EXPECT_FALSE(world.SawLog("state sprites need"));
    EXPECT_FALSE(world.SawLog("state colours need"));
}

TEST_F(ClipCurveTest, CurvesMoveAChildFadeColoursAndSwitchSpritesAndObjectsOnTheFrameClock) {
    Receiver* panelLook = panel->gameObject().GetComponent<Receiver>();
    animator->Play("Open");
    struct Row {
        int frames;  // since Play
        Vector3 panelPosition;
        float doorAlpha, panelAlpha;
        const char* sprite;
        bool lightOn;
    };
    // At 60 frames a second, x runs from 0 to 2 and y from 0 to 4 in one second: frame 15 is 0.25
    // s, giving 0.5 and 1.
    const Row rows[] = {
        {15, {0.5f, 1, 0}, 0.75f, 0.25f, "a", false},
        {30, {1, 2, 0}, 0.5f, 0.5f, "b", true},
        {45, {1.5f, 3, 0}, 0.25f, 0.75f, "b", true},
        {75, {2, 4, 0}, 0, 1, "b", true},  // held at the end
    };
    int stepped = 0;
    for (const Row& r : rows) {
        // Rows count frames from Play while Step takes an increment, so going from row 30 to row
        // 45 steps 15. Rows must stay in ascending order.
        world.Step(r.frames - stepped);
        stepped = r.frames;
        SCOPED_TRACE(r.frames);
        EXPECT_NEAR(panel->localPosition().x, r.panelPosition.x, 1e-4);
        EXPECT_NEAR(panel->localPosition().y, r.panelPosition.y, 1e-4);
        EXPECT_NEAR(doorLook->color.a, r.doorAlpha, 1e-4);
        EXPECT_FLOAT_EQ(doorLook->color.r, 1);  // only the alpha channel is driven
        EXPECT_NEAR(panelLook->alpha, r.panelAlpha, 1e-4);
        EXPECT_EQ(SpriteLabel(), r.sprite);
        EXPECT_EQ(light->activeSelf(), r.lightOn);
    }
}

TEST_F(ClipCurveTest, ATransitionBlendsWhatBothStatesDriveAndKeepsTheRest) {
    animator->Play("Open");
    // 70 frames is past the one-second curves, so x is held at 2 and y at 4 when the blend begins.
    // Halfway to the shut value of 0, x is 1.
    world.Step(70);
    animator->SetTrigger("Shut");
    world.Step(16);  // the blend starts in the first of these frames; 0.25 s of its 0.5 s later
    EXPECT_NEAR(panel->localPosition().x, 1, 1e-3);
    EXPECT_NEAR(panel->localPosition().y, 4, 1e-4);  // only the open state drives y
    world.Step(15);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(panel->localPosition().x, 0, 1e-4);
}

TEST_F(ClipCurveTest, ACurveWhoseObjectIsMissingWarnsOnceAndTheOthersStillPlay) {
    animator->SetEnabled(false);
    animator->SetEnabled(true);  // binds again
    animator->Play("Open");
    world.Step(30);
    int warnings = 0;
    // The comparison adds 1 for a warning that mentions the name and 0 otherwise.
    for (const std::string& w : world.warnings()) warnings += w.find("Ghost") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_NEAR(panel->localPosition().x, 1, 1e-4);
}

}  // namespace
