// The speech bubble over the hero: typing a line out, completing it early,
// following the mirrored reference, and hiding for walking and screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/player/UI2WorldTextController.h"
#include "tests/game/player/FakeCompanion.h"
#include "tests/game/player/InteractionTestWorld.h"

using engine::GameObject;
using game::PlayerStatus;
using interaction_test::InteractionWorld;

namespace {

const std::string kTenCharacters = "ابپتثجچحخد";
const std::string kOtherLine = "ذرزژسشصضطظ";

}  // namespace

// 10 characters at 3 per step show 0, 3, 6, 9, 12 at 0.1 s steps, and the
// typing ends 0.1 s after the last; the text is laid out once.
TEST(SpeechBubble, TypesThreeCharactersPerStepAndLaysTheLineOutOnce) {
    InteractionWorld w(1.0 / 100);
    w.data->characterPerFrameDialogue = 3;
    engine::Text& label = w.BubbleLabel();
    w.Bubble().ShowText(kTenCharacters);
    const int layouts = label.layoutCount();
    EXPECT_TRUE(w.BubbleShown());
    // Read halfway between the steps, at 0.05, 0.15, ... 0.45 s.
    std::vector<int> shown;
    w.StepSeconds(0.05);
    for (int step = 0; step < 5; ++step) {
        shown.push_back(label.maxVisibleCharacters);
        if (step < 4) w.StepSeconds(0.1);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 3, 6, 9, 12}));
    EXPECT_TRUE(w.Bubble().isTyping);
    w.StepSeconds(0.1);
    EXPECT_FALSE(w.Bubble().isTyping) << "0.1 s after the last step";
    EXPECT_EQ(label.layoutCount(), layouts) << "each step only changes the visible count";
}

// A second line while typing completes the first at once and is not used.
TEST(SpeechBubble, ShowTextWhileTypingCompletesTheLineBeingTyped) {
    InteractionWorld w;
    w.data->characterPerFrameDialogue = 1;
    w.Bubble().ShowText(kTenCharacters);
    w.StepSeconds(0.25);
    w.Bubble().ShowText(kOtherLine);
    EXPECT_FALSE(w.Bubble().isTyping);
    EXPECT_GE(w.BubbleLabel().maxVisibleCharacters, 10);
    EXPECT_EQ(w.BubbleLabel().text, kTenCharacters);
    w.Bubble().ShowText(kOtherLine);
    EXPECT_EQ(w.BubbleLabel().text, kOtherLine) << "the next call types the new line";
}

// Below 1 character per step reads as 1, with one log line.
TEST(SpeechBubble, ACharacterCountBelowOneTypesOneAtATime) {
    InteractionWorld w;
    w.data->characterPerFrameDialogue = 0;
    w.Bubble().ShowText(kTenCharacters);
    w.StepSeconds(0.35);
    EXPECT_EQ(w.BubbleLabel().maxVisibleCharacters, 3);
    EXPECT_TRUE(w.RunUntil([&] { return !w.Bubble().isTyping; }, 3));
    w.Bubble().ShowText(kOtherLine);
    w.StepSeconds(0.2);
    EXPECT_EQ(w.CountLog("characterPerFrameDialogue is 0"), 1);
}

// Turning the hero mirrors the reference; the bubble glides a tenth of the
// remaining way each frame.
TEST(SpeechBubble, TheReferenceMirrorsWithFacingAndTheBubbleGlidesATenthPerFrame) {
    InteractionWorld w;
    game::PlayerController& hero = *w.Hero();
    engine::Transform& reference = w.Bubble().Reference->transform();
    const float x = w.Bubble().ReferencePosX;
    ASSERT_GT(x, 0);
    w.Step();
    EXPECT_FLOAT_EQ(reference.localPosition().x, hero.IsRightFace ? x : -x);
    hero.FaceLeft();
    w.Step();
    EXPECT_FLOAT_EQ(reference.localPosition().x, -x);

    w.StepSeconds(2);  // settled over the left-side point
    hero.FaceRight();
    engine::Transform& bubble = w.Bubble().instantiated->transform();
    w.Step();  // the reference moves this frame and the glide starts
    const float target = engine::Camera::Main()->WorldToScreenPoint(reference.position()).x + w.Bubble().positionX;
    float remaining = target - bubble.position().x;
    for (int frame = 0; frame < 3; ++frame) {
        w.Step();
        const float now = target - bubble.position().x;
        EXPECT_NEAR(now, remaining * 0.9f, 0.01f);
        remaining = now;
    }
}

// Walking hides the bubble and ShowText does nothing; idle_random counts
// as standing; a modal screen opening hides it.
TEST(SpeechBubble, HiddenWhileWalkingAndWhenAScreenOpens) {
    InteractionWorld w;
    game::PlayerController& hero = *w.Hero();
    hero._PlayerStatus = PlayerStatus::idle_random;
    w.Bubble().ShowText(kTenCharacters);
    EXPECT_TRUE(w.BubbleShown()) << "idle_random is standing";
    hero._PlayerStatus = PlayerStatus::walk;
    EXPECT_TRUE(w.Bubble().isPlayerMoving());
    w.Bubble().OnFrame();
    EXPECT_FALSE(w.BubbleShown());
    hero._PlayerStatus = PlayerStatus::walk;
    w.Bubble().ShowText(kOtherLine);
    EXPECT_FALSE(w.BubbleShown());
    EXPECT_EQ(w.BubbleLabel().text, kTenCharacters) << "a hidden bubble keeps its text";

    hero._PlayerStatus = PlayerStatus::idle;
    w.StepSeconds(2);
    w.Bubble().ShowText(kOtherLine);
    ASSERT_TRUE(w.BubbleShown());
    game::GameEventManager::OnIsOnCanvas();
    EXPECT_FALSE(w.BubbleShown());
}

// On the played companion the reference mirrors with her facing, and she
// counts as moving unless she stands.
TEST(SpeechBubble, OnTheCompanionItFollowsHerFacingAndHerStanding) {
    InteractionWorld w;
    GameObject* diroz = GameObject::Create("Diroz");
    diroz->SetActive(false);
    auto* companion = diroz->AddComponent<hero_test::FakeCompanion>();
    GameObject* point = GameObject::Create("Bubble Point");
    point->transform().SetParent(&diroz->transform());
    point->transform().SetLocalPosition({0.4f, 2, 0});
    auto* bubble = diroz->AddComponent<game::UI2WorldTextController>();
    bubble->Reference = point;
    diroz->SetActive(true);
    companion->facingRight = false;
    w.Step();
    EXPECT_FLOAT_EQ(point->transform().localPosition().x, -0.4f);
    companion->facingRight = true;
    w.Step();
    EXPECT_FLOAT_EQ(point->transform().localPosition().x, 0.4f);

    companion->standing = false;
    bubble->ShowText(kTenCharacters);
    EXPECT_FALSE(bubble->instantiated->activeSelf());
    companion->standing = true;
    bubble->ShowText(kTenCharacters);
    EXPECT_TRUE(bubble->instantiated->activeSelf());
}
