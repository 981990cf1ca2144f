// The played companion: level ends, energy, her hold buttons, her
// animator's state hooks, the random idle and her placing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/DirozAnimationStateBehaviour.h"
#include "game/player/NPCAnimatorStateBehaviour.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/InventoryController.h"
#include "game/player/MovementButtons.h"
#include "game/player/PlayAsNPCUIController.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::Face;
using game::MoveDirection;
using game::NPCStatus;
using game::PlayAsNPCController;
using game::PlayAsNPCUIController;
using hero_test::HeroWorld;

namespace {

// The companion from her content prefab, standing at `at`, her creation done.
PlayAsNPCController* Companion(HeroWorld& w, Vector3 at = {}) {
    auto* npc = w.Spawn("Diroz", at)->GetComponent<PlayAsNPCController>();
    // The frame run here comes before a test changes her fields, so values such as walkSpeed,
    // boundaries or idleTimer set afterwards are not overwritten by her start-up.
    w.Step();
    return npc;
}

// Makes a bare object whose transform serves as a level end or a placing target. Create takes no
// world, so the test builds its HeroWorld first; the caller gets a plain pointer and frees
// nothing.
Transform* Marker(float x, float y) {
    GameObject* m = GameObject::Create("marker");
    m->transform().SetPosition({x, y, 0});
    return &m->transform();
}

float X(const PlayAsNPCController& npc) { return npc.transform().position().x; }

// The companion's HUD with her hold buttons switched on, as the hero's
// buttons do in a scene played as her.
class CompanionHud {
public:
    explicit CompanionHud(HeroWorld& w) {
        w.Spawn("CommonCanvasNPC");
        for (const char* name : {"Left Button", "Right Button", "Run Button"}) Button(name).SetEnabled(true);
    }
    // Looks the button up by its path on each call, so the canvas must already be in the world.
    // The object spawned from CommonCanvasNPC is found as CommonCanvas(Clone). Being static, it
    // also serves the scene test, which loads its HUD with the scene and builds no CompanionHud.
    static PlayAsNPCUIController& Button(const char* name) {
        return *GameObject::Find(std::string("CommonCanvas(Clone)/Movement Panel/") + name)
                    ->GetComponent<PlayAsNPCUIController>();
    }
    // Calls the handler directly, with no pointer position or hit test. The button then counts as
    // held until Release, and the movement itself comes from the frames stepped in between.
    void Press(const char* name) { Button(name).OnPointerDown(data); }
    void Release(const char* name) { Button(name).OnPointerUp(data); }
    // Offered means that both the picture and the clickable part are enabled. The engine:: prefix
    // is needed because this class's own Button function hides the type of that name.
    static bool RunOffered() {
        GameObject& run = Button("Run Button").gameObject();
        return run.GetComponent<Image>()->enabled() && run.GetComponent<engine::Button>()->enabled();
    }
    PointerEventData data;
};

}  // namespace

// Her level ends: she is kept inside the pair of her height, and at an end a
// request out of the level idles her while one back into it moves her.
TEST(CompanionLevelEnds, RequestsAtAndPastEachEndOfEachPair) {
    struct Row {
        const char* name;
        Vector3 start;
        MoveDirection direction;
        // Adds a second floor at height 5 with its ends at x 30 and 20.
        bool secondPair;
        float rightEndY;  // height of the first pair's right end
        // True when the request is refused: "Walk" stays off and she ends at the limit instead of
        // a step further.
        bool idled;
        float expectedX;
    };
    // The distance of one Move call: 2 / 60, about 0.033.
    const float step = 2.0f / 60;  // walkSpeed 2 at 60 frames per second
    // With a threshold of 0.5 the first pair, 10 and -10, holds her between 9.5 and -9.5, so a
    // start at 11 is pulled back to 9.5. The second pair, 30 and 20, gives 29.5 and 20.5. In the
    // row with the raised right end she starts at 9.9, past 9.5, and still moves: ends of unequal
    // height do not hold her. In the last row x 25 is far past the first pair, but at height 5 the
    // second pair is the one that counts.
    const Row rows[] = {
        {"at the right end, right", {9.5f, 0, 0}, MoveDirection::right, false, 0, true, 9.5f},
        {"at the right end, left", {9.5f, 0, 0}, MoveDirection::left, false, 0, false, 9.5f - step},
        {"past the right end, right", {11, 0, 0}, MoveDirection::right, false, 0, true, 9.5f},
        {"at the left end, left", {-9.5f, 0, 0}, MoveDirection::left, false, 0, true, -9.5f},
        {"at the left end, right", {-9.5f, 0, 0}, MoveDirection::right, false, 0, false, -9.5f + step},
        {"right end 0.1 higher", {9.9f, 0, 0}, MoveDirection::right, false, 0.1f, false, 9.9f + step},
        {"second pair's right end", {29.5f, 5, 0}, MoveDirection::right, true, 0, true, 29.5f},
        {"second pair's left end", {20.5f, 5, 0}, MoveDirection::left, true, 0, true, 20.5f},
        {"past the first pair's end, on the second floor", {25, 5, 0}, MoveDirection::right, true, 0, false, 25 + step},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroWorld w;
        PlayAsNPCController* npc = Companion(w, row.start);
        npc->walkSpeed = 2;
        npc->boundaryThreshold = 0.5f;
        // Order matters: the ends are listed in pairs, the right end first and then the left.
        npc->boundaries = {Marker(10, row.rightEndY), Marker(-10, 0)};
        if (row.secondPair) {
            npc->boundaries.push_back(Marker(30, 5));
            npc->boundaries.push_back(Marker(20, 5));
        }
        // No frame is stepped after this call, so the checks below see what Move does by itself:
        // position, "Walk" and facing change at once.
        npc->Move(row.direction);
        EXPECT_NEAR(X(*npc), row.expectedX, 1e-5);
        EXPECT_EQ(npc->AnimBool("Walk"), !row.idled);
        // Idle even when she has moved, because the walk status is written on entering the
        // animator's "Walk" state, and that takes a frame.
        EXPECT_EQ(npc->status, NPCStatus::idle);
        if (!row.idled) {
            EXPECT_EQ(npc->face, row.direction == MoveDirection::left ? Face::left : Face::right);
        }
    }
}

TEST(CompanionLevelEnds, FewerThanTwoIsLoggedOnceAndLeavesHerUnbounded) {
    HeroWorld w;
    PlayAsNPCController* npc = Companion(w, {9.9f, 0, 0});
    npc->walkSpeed = 2;
    npc->boundaryThreshold = 0.5f;
    // One marker makes no pair. She starts at 9.9, beyond the 9.5 that a full pair would allow,
    // and three steps of 2 / 60 take her to 10.0. Three requests also show that the message is not
    // repeated with each call.
    npc->boundaries = {Marker(10, 0)};
    for (int i = 0; i < 3; ++i) npc->Move(MoveDirection::right);
    EXPECT_NEAR(X(*npc), 9.9f + 3 * 2.0f / 60, 1e-5);
    EXPECT_EQ(w.CountLog("1 level ends authored"), 1);
}

// Energy falls only while running, comes back at the standing rate while
// standing or walking and at the exhausted rate while exhausted, never
// past full; the bar is shown only while running.
TEST(CompanionEnergy, ByStatus) {
    HeroWorld w;
    // The energy bar sits in this canvas, so it is spawned before the companion and looked up by
    // path.
    GameObject* hud = w.Spawn("CommonCanvas");
    PlayAsNPCController* npc = Companion(w);
    Slider* bar = hud->transform().Find("X-Holder/Energy Bar")->gameObject().GetComponent<Slider>();
    ASSERT_FLOAT_EQ(npc->currentEnergy, 3);

    w.StepSeconds(1);
    EXPECT_FLOAT_EQ(npc->currentEnergy, 3) << "standing with full energy";
    // Starts below full so that the gain can be seen: 1 + 0.75 in one second gives 1.75.
    npc->currentEnergy = 1;
    w.StepSeconds(1);
    EXPECT_NEAR(npc->currentEnergy, 1.75f, 0.02f) << "standing: energyGainOnIdle";

    // Repeats the request before each frame, as a held button would, because one Move or Run call
    // covers one frame. One second makes 60 requests.
    const auto walkFor = [&](double seconds, const std::function<void()>& request) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            request();
            w.Step();
        }
    };
    // Walking goes on from about 1.75 and gains the same 0.75, which gives 2.5.
    walkFor(1, [&] { npc->Move(MoveDirection::right); });
    EXPECT_EQ(npc->status, NPCStatus::walk);
    EXPECT_NEAR(npc->currentEnergy, 2.5f, 0.03f) << "walking: energyGainOnIdle";
    EXPECT_FALSE(bar->gameObject().activeSelf());

    const float beforeRun = npc->currentEnergy;
    walkFor(1, [&] { npc->Run(); });
    EXPECT_EQ(npc->status, NPCStatus::run);
    EXPECT_LT(npc->currentEnergy, beforeRun - 0.9f) << "running: energyDecay";
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // The bar shows a fraction, not the raw amount: energy divided by the full 3.
    EXPECT_NEAR(bar->value(), npc->currentEnergy / 3, 0.02f);

    // The limit of 180 frames ends the loop even if exhaustion never comes; the status check after
    // it then fails instead of the test hanging.
    for (int frames = 3 * 60; frames > 0 && npc->status != NPCStatus::noEnergy; --frames) {
        npc->Run();
        w.Step();
    }
    EXPECT_EQ(npc->status, NPCStatus::noEnergy);
    // Allows for one frame of recovery at the exhausted rate, 0.5 / 60 or about 0.008, on top of
    // zero.
    EXPECT_LE(npc->currentEnergy, 0.5f / 60 + 1e-4f) << "exhausted in the frame her energy ran out";
    const float exhausted = npc->currentEnergy;
    w.StepSeconds(1);
    EXPECT_NEAR(npc->currentEnergy, exhausted + 0.5f, 0.02f) << "exhausted: energyGain";
    // Without the cap, a second at 0.5 would bring her to 3.49.
    npc->currentEnergy = 2.99f;
    w.StepSeconds(1);
    EXPECT_FLOAT_EQ(npc->currentEnergy, 3) << "capped at totalEnergy";
    EXPECT_EQ(npc->status, NPCStatus::noEnergy) << "only the recovery panel ends exhaustion";
}

// Both calls act in two stages. The bool, the panel and the energy change inside the call, while
// the animator follows on the next frame. NoEnergy also sets the status at once, but
// RegainedEnergy leaves it to the animator, so she stays exhausted for one more frame.
TEST(CompanionEnergy, TheNoEnergyPanelBothWays) {
    HeroWorld w;
    GameObject* hud = w.Spawn("CommonCanvas");
    PlayAsNPCController* npc = Companion(w);
    GameObject* panel = &hud->transform().Find("No Energy Holder/No Energy Panel")->gameObject();
    // Kept above zero and below full: NoEnergy works without an empty bar, and the refill to 3 by
    // RegainedEnergy can be told apart.
    npc->currentEnergy = 0.5f;
    npc->NoEnergy();
    EXPECT_EQ(npc->status, NPCStatus::noEnergy);
    EXPECT_TRUE(npc->AnimBool("NoEnergy"));
    EXPECT_TRUE(panel->activeSelf());
    w.Step();
    EXPECT_TRUE(npc->anim->CurrentState().IsName("NoEnergy"));
    // Move changes the position within the call when it is accepted, so no frame is needed to see
    // that it was refused.
    npc->Move(MoveDirection::right);
    EXPECT_FLOAT_EQ(X(*npc), 0) << "exhausted, she does not move";

    npc->RegainedEnergy();
    EXPECT_FALSE(npc->AnimBool("NoEnergy"));
    EXPECT_FLOAT_EQ(npc->currentEnergy, 3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(npc->status, NPCStatus::noEnergy) << "until her animator leaves the state";
    w.Step();
    EXPECT_EQ(npc->status, NPCStatus::idle);
}

// Hold buttons: a held button moves her once per frame (two held buttons
// twice), nothing while the modal state is raised; the run button shows
// only once she walks, not crouching.
TEST(CompanionButtons, HeldButtonsRunButtonAndTheModalState) {
    HeroWorld w;
    CompanionHud hud(w);
    PlayAsNPCController* npc = Companion(w);
    // Walking covers 2 / 60 a frame, about 0.033. At run speed one held button covers 4 / 60, and
    // two together 8 / 60, about 0.133.
    npc->walkSpeed = 2;
    npc->runSpeed = 4;
    const float frame = 1.0f / 60;
    EXPECT_FALSE(hud.RunOffered()) << "standing";

    hud.Press("Right Button");
    w.Step();
    EXPECT_NEAR(X(*npc), 2 * frame, 1e-5);
    EXPECT_TRUE(hud.RunOffered()) << "walking: the run button comes after the direction buttons";
    w.Step();
    EXPECT_EQ(npc->status, NPCStatus::walk);

    hud.Press("Run Button");
    // Two frames let the request reach the animator and the "Run" state write the status, before
    // the distance of a single frame is measured.
    w.Step(2);
    ASSERT_EQ(npc->status, NPCStatus::run);
    float before = X(*npc);
    w.Step();
    EXPECT_NEAR(X(*npc) - before, 2 * 4 * frame, 1e-5) << "two held buttons, two steps at run speed";
    // Energy is taken with each run step, not once a frame, so the two held buttons cost two
    // frames' worth of energyDecay.
    const float energy = npc->currentEnergy;
    w.Step();
    EXPECT_NEAR(energy - npc->currentEnergy, 2 * frame * npc->energyDecay, 1e-5) << "and twice the energy";

    // The buttons are not released here. The modal state just holds back their effect, which is
    // why she moves again below without a new press.
    game::GameEventManager::OnIsOnCanvas();
    before = X(*npc);
    w.Step(3);
    EXPECT_FLOAT_EQ(X(*npc), before);
    game::GameEventManager::OnIsOffCanvas();
    w.Step();
    EXPECT_GT(X(*npc), before) << "still held, she moves again";

    hud.Release("Run Button");
    hud.Release("Right Button");
    w.Step(2);
    EXPECT_EQ(npc->status, NPCStatus::idle);
    EXPECT_FALSE(hud.RunOffered());

    // Crouching, she still walks with "Walk" on, so the hidden run button comes from the crouch
    // and not from standing still. Left stays held through GetUpCrouch, and one frame later the
    // button is offered with the left-facing picture.
    npc->Crouch();
    hud.Press("Left Button");
    w.Step(3);
    EXPECT_TRUE(npc->AnimBool("Walk"));
    EXPECT_FALSE(hud.RunOffered()) << "crouching";
    npc->GetUpCrouch();
    w.Step();
    EXPECT_TRUE(hud.RunOffered());
    EXPECT_EQ(hud.Button("Run Button").gameObject().GetComponent<Image>()->sprite.get(),
              hud.Button("Run Button").runLeftSprite.get())
        << "facing left";
}

// FullStop during a run drops her to walking: "Walk" stays on until the next stop.
TEST(CompanionButtons, FullStopDuringARunLeavesHerWalking) {
    HeroWorld w;
    PlayAsNPCController* npc = Companion(w);
    npc->Move(MoveDirection::right);
    w.Step();
    npc->Run();
    w.Step();
    // FullStop goes by the current status, so she must really be running here. From a run it
    // lowers "Run" alone; from a walk it lowers "Walk" and sets idle within the call.
    ASSERT_EQ(npc->status, NPCStatus::run);
    npc->FullStop();
    EXPECT_FALSE(npc->AnimBool("Run"));
    EXPECT_TRUE(npc->AnimBool("Walk"));
    // The animator needs this frame to go from "Run" back to "Walk"; the second FullStop then
    // meets her walking.
    w.Step();
    EXPECT_EQ(npc->status, NPCStatus::walk);
    npc->FullStop();
    EXPECT_FALSE(npc->AnimBool("Walk"));
    EXPECT_EQ(npc->status, NPCStatus::idle);
}

// A release waits, frame by frame, while the other kind of release is under
// way, and a second release of the same kind meanwhile does nothing.
TEST(CompanionButtons, TheTwoReleaseLocks) {
    struct Row {
        const char* name;
        bool direction;  // GoIdle, else GoIdleFromRun
    };
    for (const Row& row : {Row{"a direction button", true}, Row{"the run button", false}}) {
        SCOPED_TRACE(row.name);
        HeroWorld w;
        PlayAsNPCController* npc = Companion(w);
        npc->Move(MoveDirection::right);
        npc->Run();
        w.Step();
        // The lock names run crosswise to the calls: GoIdle takes movementLockRun and waits for
        // movementLockIdle, and GoIdleFromRun does the reverse. Both are references, so writing to
        // them below changes the companion's own locks.
        bool& other = row.direction ? npc->movementLockIdle : npc->movementLockRun;
        bool& own = row.direction ? npc->movementLockRun : npc->movementLockIdle;
        const auto release = [&] { row.direction ? npc->GoIdle() : npc->GoIdleFromRun(); };
        // A release has acted once its bool is down: "Walk" for a direction button, "Run" for the
        // run button.
        const auto acted = [&] { return row.direction ? !npc->AnimBool("Walk") : !npc->AnimBool("Run"); };

        // Set by hand to stand for a release of the other kind. The call takes its own lock at
        // once, keeps its bool up while it waits, and gives the lock back on the frame after the
        // other one clears.
        other = true;
        release();
        EXPECT_TRUE(own);
        EXPECT_FALSE(acted());
        w.Step(2);
        EXPECT_FALSE(acted()) << "waits while the other release is under way";
        other = false;
        w.Step();
        EXPECT_TRUE(acted());
        EXPECT_FALSE(own);

        // Raises the bools again. One was lowered by the first half, and acted() would otherwise
        // be true before the second release is made.
        npc->Move(MoveDirection::right);
        npc->Run();
        own = true;
        release();
        w.Step(2);
        EXPECT_FALSE(acted()) << "a release while one of its kind is under way does nothing";
    }
}

// Both state hooks: the bools and the status written on entering and
// leaving each state. The armed hook's gun is not in the scene: what it
// does without one is only logged.
TEST(CompanionStateHooks, BothHooksStateTable) {
    struct Row {
        const char* state;
        NPCStatus plain;  // status after entering, with the plain hook
        NPCStatus armed;  // with the armed hook
        // The values of the three bools after entering. All start raised, so false means that the
        // state lowered that bool and true that it was left alone.
        bool idle, walk, run;
    };
    // "Idle" lowers the two others, "Walk" lowers "Idle", "NoEnergy" lowers all three, and the
    // rest lower none. The status starts as grab, so grab in the "Aim_Idle" and "Shoot" rows means
    // it was not changed: the armed hook alone turns "Aim_Idle" into aim.
    const Row rows[] = {
        {"Idle", NPCStatus::idle, NPCStatus::idle, true, false, false},
        {"Walk", NPCStatus::walk, NPCStatus::walk, false, true, true},
        {"Run", NPCStatus::run, NPCStatus::run, true, true, true},
        {"NoEnergy", NPCStatus::noEnergy, NPCStatus::noEnergy, false, false, false},
        {"Grab", NPCStatus::grab, NPCStatus::grab, true, true, true},
        {"Aim_Idle", NPCStatus::grab, NPCStatus::aim, true, true, true},
        {"Shoot", NPCStatus::grab, NPCStatus::grab, true, true, true},
    };
    for (bool armed : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(armed ? "armed, " : "plain, ") + row.state);
            HeroWorld w;
            PlayAsNPCController* npc = Companion(w);
            Animator& a = *npc->anim;
            // The hook is built here and called by hand with a state info that has just a name
            // filled in. No frame runs between the calls, so her own animator cannot change the
            // values under test.
            std::unique_ptr<engine::StateHook> hook;
            if (armed) hook = std::make_unique<game::NPCAnimatorStateBehaviour>();
            else hook = std::make_unique<game::DirozAnimationStateBehaviour>();
            // Starting values chosen so that a change shows: bools and trigger raised, status
            // grab, random idle disarmed, standing time at 2.
            for (const char* b : {"Idle", "Walk", "Run"}) a.SetBool(b, true);
            a.SetTrigger("Shoot");
            npc->status = NPCStatus::grab;
            npc->canCheckForRandomIdleAnimations = false;
            npc->idleTimer = 2;
            AnimatorStateInfo info;
            info.name = row.state;
            hook->OnStateEnter(a, info, 0);
            EXPECT_EQ(npc->status, armed ? row.armed : row.plain);
            EXPECT_EQ(a.GetBool("Idle"), row.idle);
            EXPECT_EQ(a.GetBool("Walk"), row.walk);
            EXPECT_EQ(a.GetBool("Run"), row.run);
            const bool armsRandomIdle = !armed && std::string(row.state) == "Idle";
            EXPECT_EQ(npc->canCheckForRandomIdleAnimations, armsRandomIdle);
            // Entering "Shoot" with the armed hook uses up the trigger; in the other cases it
            // stays set.
            EXPECT_EQ(a.GetTrigger("Shoot"), !(armed && std::string(row.state) == "Shoot"));

            hook->OnStateExit(a, info, 0);
            const std::string s = row.state;
            if (s == "Idle" || s == "Run") {
                EXPECT_FALSE(a.GetBool(s)) << "leaving the state lowers its bool";
            }
            // Read after both enter and exit, so the reset to 0 may come from either call.
            EXPECT_FLOAT_EQ(npc->idleTimer, !armed && s == "Idle" ? 0 : 2) << "the plain hook restarts standing time";
        }
    }
}

// After randomIdleTime of standing she asks for a random idle: index from
// the world's seeded generator, then the timer waits for the next "Idle".
TEST(CompanionRandomIdle, SeededIndexAndRearmedByTheIdleState) {
    std::vector<int> indices;
    for (int run = 0; run < 2; ++run) {
        HeroWorld w;
        // Seeded before she is spawned, so that a number drawn during her creation would also come
        // from the same sequence in both runs.
        w->random().Seed(7);
        PlayAsNPCController* npc = Companion(w);
        npc->randomIdleTime = 0.5f;
        // Her first frame has already run, so the standing time is put back to zero before it is
        // measured.
        npc->idleTimer = 0;
        // Just short of the 0.5 seconds set above, so no random idle may have begun.
        w.StepSeconds(0.45);
        EXPECT_FALSE(npc->anim->CurrentState().name.starts_with("Idle_Random_"));
        // The flag drops when the random idle is asked for. The index can be read then, and the
        // animator enters the state of that number on the next frame.
        w.RunUntil([&] { return !npc->canCheckForRandomIdleAnimations; }, 1);
        const int index = npc->anim->GetInteger("Random_Idle_Index");
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 3);
        indices.push_back(index);
        w.Step();
        EXPECT_TRUE(npc->anim->CurrentState().IsName("Idle_Random_" + std::to_string(index)));
        EXPECT_TRUE(w.RunUntil([&] { return npc->canCheckForRandomIdleAnimations; }, 3)) << "back in Idle, armed";
        EXPECT_FLOAT_EQ(npc->idleTimer, 0);

        // One second is twice randomIdleTime, so without the modal state she would have asked
        // again and the flag would be down.
        game::GameData::GetInstance()->isOnCanvas = true;
        w.StepSeconds(1);
        EXPECT_TRUE(npc->canCheckForRandomIdleAnimations) << "not while a modal screen is up";
    }
    EXPECT_EQ(indices[0], indices[1]) << "the same seed, the same animation";
}

// Placing turns her body to the facing asked for; FlipPlayerFace turns it back.
TEST(CompanionPlacing, SetPositionFacingAndScale) {
    struct Row {
        float startScaleX;
        bool facingRight;
        float expectedScaleX;
    };
    // Each starting scale is tried with both facings, because the sign must come from the facing
    // asked for and not from turning the old one: from -1, facing right gives 1 and facing left
    // stays -1.
    for (Row row : {Row{1, true, 1}, Row{1, false, -1}, Row{-1, true, 1}, Row{-1, false, -1}}) {
        SCOPED_TRACE(testing::Message() << "scale " << row.startScaleX << " facing right " << row.facingRight);
        HeroWorld w;
        PlayAsNPCController* npc = Companion(w);
        npc->transform().SetLocalScale({row.startScaleX, 1, 1});
        npc->SetPosition(Marker(4, -3.3f), row.facingRight);
        EXPECT_EQ(npc->transform().position(), Vector3(4, -3.3f, 0));
        EXPECT_FLOAT_EQ(npc->transform().localScale().x, row.expectedScaleX);
        EXPECT_EQ(npc->face, row.facingRight ? Face::right : Face::left);
        EXPECT_EQ(npc->FacesLeft(), !row.facingRight);
        // Flipping is relative, unlike SetPosition: it negates the scale and swaps the face, so 1
        // becomes -1 and right becomes left.
        npc->FlipPlayerFace();
        EXPECT_FLOAT_EQ(npc->transform().localScale().x, -row.expectedScaleX);
        EXPECT_EQ(npc->face, row.facingRight ? Face::left : Face::right);
    }
}

// The scene played as her: her HUD's right button walks her and the
// follow camera goes with her.
TEST(CompanionScene, HerButtonWalksHerAndTheCameraFollows) {
    HeroWorld w;
    w.LoadScene("Companion Played");
    // Gives the scene time to start and the camera time to settle before the starting positions
    // are taken as the base for the distances below.
    w.StepSeconds(1.5);
    PlayAsNPCController* npc = engine::FindFirst<PlayAsNPCController>();
    ASSERT_NE(npc, nullptr);
    Transform& camera = GameObject::Find("Main Camera")->transform();
    const float herStart = X(*npc);
    const float cameraStart = camera.position().x;
    PlayAsNPCUIController& right = CompanionHud::Button("Right Button");
    // Her HUD's inventory says so, and the hero's buttons hand over to hers.
    EXPECT_TRUE(engine::FindFirst<game::InventoryController>()->isForNPC);
    // The same button object carries both components. With hers enabled and the hero's disabled,
    // one press is answered by one of them.
    EXPECT_FALSE(right.gameObject().GetComponent<game::MovementButtons>()->enabled());
    EXPECT_TRUE(right.enabled());
    PointerEventData data;
    right.OnPointerDown(data);
    w.StepSeconds(1);
    right.OnPointerUp(data);
    // After the release, this second lets her come to idle and the camera catch up. The walk
    // itself lasted one second, so she is expected about walkSpeed from her start, within 0.1.
    w.StepSeconds(1);
    EXPECT_NEAR(X(*npc) - herStart, npc->walkSpeed * 1, 0.1);
    EXPECT_GT(camera.position().x, cameraStart + 1);
    EXPECT_EQ(npc->status, NPCStatus::idle);
}
