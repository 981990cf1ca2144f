// The axe on the manhole cover, played on the rotating-marker game, and the
// cover becoming the door down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioData.h"
#include "game/story/cottage/AxeItemPostAction.h"
#include "game/story/cottage/AxeQTEPostAction.h"
#include "game/world/UnlockingMechanicController.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The marker game's flags are written by the test, a tap at a time; its
// own frame loop stays off.
struct AxeWorld : TestWorld {
    explicit AxeWorld(int pieces = 4) : TestWorld(ShippedContent()) {
        game::GameData::GetInstance()->ResetGameData();
        catalogue = game::AudioData::Catalogue();
        // Taken before any swing, because the script swaps the clip in this slot; later checks
        // compare against this pointer.
        authored = catalogue->AxeOk.get();
        hero = Spawn("Hero")->GetComponent<game::PlayerController>();
        GameObject* marker = GameObject::Create("Marker");
        game_ = marker->AddComponent<game::UnlockingMechanicController>();
        game_->SetEnabled(false);
        game_->unlockCircles.resize(3);
        for (int i = 0; i < pieces; ++i) {
            GameObject* piece = GameObject::Create("Piece " + std::to_string(i));
            // Pieces start hidden, so one that is shown later was shown by the script.
            piece->SetActive(false);
            pieceObjects.push_back(piece);
        }
        axe = MakeScript();
    }
    game::AxeQTEPostAction* MakeScript() {
        GameObject* holder = GameObject::Create("Axe");
        // The holder stays inactive until the animator, marker game and pieces are set, so the
        // script doesn't start up with empty fields. Each call makes a new script on the same
        // marker game and pieces, as a reload would.
        holder->SetActive(false);
        auto* script = holder->AddComponent<game::AxeQTEPostAction>();
        script->anim = hero->anim;
        script->unlocking = game_;
        for (GameObject* piece : pieceObjects) script->manHoleBroken.push_back(piece);
        holder->SetActive(true);
        return script;
    }
    // Advances one circle and reports the game done on the third: 1, 2, then 3 with `done` true.
    // The caller steps the world afterwards so that the script can see it.
    void Hit() {
        ++game_->circleIndex;
        game_->done = game_->circleIndex == 3;
    }
    // Throws away the circles lit so far and keeps `incorrectHit` up for a single step, so the
    // script sees one miss and not several. The slot is read inside that window, right after the
    // script has reacted.
    void Miss() {
        game_->circleIndex = 0;
        ++game_->badHits;
        game_->incorrectHit = true;
        Step();
        slotAfterTap = catalogue->AxeOk.get();
        game_->incorrectHit = false;
    }
    // Ends the game without advancing circleIndex, which is why "hg" finishes with one circle hit
    // and "g" with none.
    void Gold() {
        game_->hitGold = true;
        game_->done = true;
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (GameObject* piece : pieceObjects) shown.push_back(piece->activeSelf());
        return shown;
    }

    game::AudioData* catalogue = nullptr;
    const AudioClip* authored = nullptr;
    game::PlayerController* hero = nullptr;
    game::UnlockingMechanicController* game_ = nullptr;
    std::vector<GameObject*> pieceObjects;
    game::AxeQTEPostAction* axe = nullptr;
    const AudioClip* slotAfterTap = nullptr;
};

TEST(AxeOnTheManhole, EachSwingPutsItsClipInTheSlotBreaksItsPieceAndTheThirdEndsTheEvent) {
    // Taps 2.5 s apart (the marker stands 2 s after a lit circle); `h` a lit
    // circle, `m` a miss, `g` the gold target.
    struct Case {
        const char* taps;
        std::vector<const char*> clips;  // the slot's clip right after each tap
        std::vector<bool> pieces;        // shown once the event is over
        int circlesHit;
    };
    // A miss starts the count again. In "hmhhh" circleIndex goes 1, 0, 1, 2, 3, so five taps are
    // needed and the circles hit still come to 3. Every route ends with piece 0 hidden and the
    // other three shown.
    const Case cases[] = {
        {"hhh", {"chop", "chop", "break"}, {false, true, true, true}, 3},
        {"hmhhh", {"chop", "glance", "chop", "chop", "break"}, {false, true, true, true}, 3},
        {"hhmhhh", {"chop", "chop", "glance", "chop", "chop", "break"}, {false, true, true, true}, 3},
        {"g", {"break"}, {false, true, true, true}, 0},
        {"hg", {"chop", "break"}, {false, true, true, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        AxeWorld w;
        // Names a clip by pointer identity. "other" makes a clip that is none of the three fail
        // the comparison instead of passing for a chop.
        const auto Named = [&w](const AudioClip* clip) -> std::string {
            if (clip == w.catalogue->AxeDone.get()) return "break";
            if (clip == w.catalogue->AxeFail.get()) return "glance";
            return clip == w.authored ? "chop" : "other";
        };
        // If these were the same clip, a chop would be named "break" and the table could not tell
        // the swings apart.
        ASSERT_NE(w.catalogue->AxeDone.get(), w.authored);
        w.axe->DoAction();
        EXPECT_TRUE(w.hero->anim->GetBool("Axe"));
        const std::string taps = c.taps;
        double lastTap = 0;
        for (std::size_t i = 0; i < taps.size(); ++i) {
            SCOPED_TRACE(i);
            if (taps[i] == 'm') {
                w.Miss();
                // The script's own count has to fall back within the one step that Miss takes.
                EXPECT_EQ(w.axe->circlesHit, 0);
            } else {
                taps[i] == 'h' ? w.Hit() : w.Gold();
                w.Step();
                w.slotAfterTap = w.catalogue->AxeOk.get();
            }
            // Taken after the step that handled the tap, so the ending below is timed from the
            // frame the script saw it.
            lastTap = Time::timeAsDouble();
            EXPECT_EQ(Named(w.slotAfterTap), c.clips[i]);
            // No pause follows the last tap, since the time from it to the end of the event is
            // measured below.
            if (i + 1 < taps.size()) {
                EXPECT_TRUE(w.axe->start);
                w.StepSeconds(2.5);
            }
        }
        // The pieces come a second after the last swing, the end a second later.
        if (taps.back() == 'g') {
            w.StepSeconds(0.9);
            EXPECT_FALSE(w.pieceObjects[3]->activeSelf());
            w.StepSeconds(0.2);
            EXPECT_EQ(w.Shown(), c.pieces);
        }
        ASSERT_TRUE(w.RunUntil([&w] { return !w.axe->start; }, 3));
        // One second to the pieces and one more to the end, with two frames of leeway for noticing
        // each.
        EXPECT_NEAR(Time::timeAsDouble() - lastTap, 2.0, 2 * w.frameTime());
        EXPECT_EQ(w.Shown(), c.pieces);
        EXPECT_EQ(w.axe->circlesHit, c.circlesHit);
        EXPECT_FALSE(w.hero->anim->GetBool("Axe"));
        EXPECT_FALSE(w.hero->anim->GetBool("AxeDone"));
        // The authored clip is back for the next good swing, here and after a reload.
        EXPECT_EQ(w.catalogue->AxeOk.get(), w.authored);
        // The marker game and catalogue stay while the script is replaced, so the new one's `temp`
        // shows whether a swapped clip was left behind for it.
        Destroy(&w.axe->gameObject());
        w.Step();
        EXPECT_EQ(w.MakeScript()->temp.get(), w.authored);
    }
}

TEST(AxeOnTheManhole, ALoadMidSwingPutsTheAuthoredClipBackAndMissingPiecesAreSkippedAndSaid) {
    AxeWorld w(2);  // pieces 0 and 1 only
    w.axe->DoAction();
    w.Hit();
    w.Step();
    w.StepSeconds(2.5);
    w.Hit();
    w.Step();
    w.StepSeconds(2.5);
    // With two pieces the valid indices are 0 and 1. The second good swing asks for piece 2, which
    // is skipped with a warning, and the event carries on to the third swing.
    EXPECT_TRUE(w.SawLog("no broken manhole piece 2 of 2"));
    w.Hit();
    w.Step();
    // Confirms that the break clip is in the slot at this moment; otherwise the check after the
    // removal would pass with nothing to put back.
    ASSERT_EQ(w.catalogue->AxeOk.get(), w.catalogue->AxeDone.get());
    // Removing the script stands in for a scene load in the middle of the last swing: its
    // remaining waits never finish, so the clip has to be put back as it goes away.
    Destroy(&w.axe->gameObject());
    w.Step();
    EXPECT_EQ(w.catalogue->AxeOk.get(), w.authored);
    EXPECT_EQ(w.MakeScript()->temp.get(), w.authored);
}

TEST(AxeOnTheManhole, TheBrokenCoverBecomesTheDoorDownAndIsADoorAgainOnLoad) {
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restore" : "live");
        TestWorld w(TestWorld::ShippedContent());
        game::GameData* data = game::GameData::GetInstance();
        data->ResetGameData();
        data->steps[10] = true;  // the axe taken: the manhole's condition
        // In the restore case the flag is already set and DoAction is not called, so start-up
        // alone has to turn the cover into a door.
        data->steps[29] = restore;
        GameObject* manholeObject = GameObject::Create("Manhole");
        auto* manhole = manholeObject->AddComponent<game::InteractionController>();
        manhole->_InteractionType = game::InteractionType::Riddle;
        manhole->hasCondition = true;
        manhole->stepIndex = 10;
        // Given a line here so that the empty list checked below shows it was cleared.
        manhole->info = {"قفل است"};
        manhole->RiddleObject = GameObject::Create("Riddle");
        GameObject* broken = GameObject::Create("Broken");
        broken->SetActive(false);
        GameObject* indicator = GameObject::Create("Indicator");
        GameObject* holder = GameObject::Create("Door Down");
        holder->SetActive(false);
        auto* door = holder->AddComponent<game::AxeItemPostAction>();
        door->stepIndex = 29;
        door->interaction = manhole;
        door->broken = broken;
        door->newIndicator = indicator;
        door->respawnPointIndex = 2;
        door->nextSceneName = "First Cabin";
        door->IsRightFace = true;
        // Activated only once every field is filled in, because the restore case does its work
        // from them at this point, before any step.
        holder->SetActive(true);
        if (!restore) door->DoAction();

        EXPECT_EQ(manhole->_InteractionType, game::InteractionType::LoadLevel);
        EXPECT_EQ(manhole->NextSceneName, "First Cabin");
        EXPECT_TRUE(manhole->FacingRight);
        EXPECT_EQ(manhole->RespawnPointIndex, 2);
        EXPECT_TRUE(manhole->isSatisfied);
        EXPECT_TRUE(manhole->isRiddleDone);
        EXPECT_FALSE(manhole->RiddleObject);
        EXPECT_TRUE(manhole->info.empty());
        EXPECT_EQ(manhole->Indicator.get(), indicator);
        // Restoring shows the broken cover straight away. In the live case it is still hidden
        // here, as no step has run since DoAction.
        EXPECT_EQ(broken->activeSelf(), restore);
        // The live case must set this flag itself; it is what the restore case starts from.
        EXPECT_TRUE(data->steps[29]);
    }
}

}  // namespace
