#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/riddles/heads/HeadFigureRotationInitializer.h"
#include "game/riddles/heads/HeadFiguresRotationRiddle.h"
#include "game/riddles/heads/KnightRiddleController.h"
#include "game/riddles/heads/KnightRiddleUI.h"
#include "game/riddles/heads/KnightsRiddlePostAction.h"
#include "tests/game/riddles/RiddleTestWorld.h"

using namespace engine;
using game::HeadFigureRotationInitializer;
using game::HeadFiguresRotationRiddle;
using game::KnightRiddleController;
using game::KnightRiddleUI;
using riddle_test::RiddleWorld;

namespace {

constexpr int kHeadAPlaced = 140, kHeadBPlaced = 141, kHeadsSolved = 142, kBridge = 143;
constexpr int kKnightsDoor = 152, kKnightsSolved = 153;

class HeadsWorld : public RiddleWorld {
public:
    HeadsWorld() { Load(); }
    explicit HeadsWorld(const Options& o) : RiddleWorld(o) { Load(); }
    explicit HeadsWorld(double frameTime) : RiddleWorld(frameTime) { Load(); }

    HeadFigureRotationInitializer& Stand(const std::string& head) {
        return On<HeadFigureRotationInitializer>("Head " + head + " Stand");
    }
    HeadFiguresRotationRiddle& Screen() {
        return *AnyObject("Rotation").GetComponent<HeadFiguresRotationRiddle>();
    }
    // Opens the rotation screen for a head, standing by it, its placement flag set.
    HeadFiguresRotationRiddle& Open(const std::string& head) {
        data().steps[head == "A" ? kHeadAPlaced : kHeadBPlaced] = true;
        Step();
        Stand(head).inTrigger = true;
        Stand(head).OpenCanvas();
        return Screen();
    }
    KnightRiddleController& Knight(const std::string& side) {
        return *AnyObject(side + " Knight").GetComponent<KnightRiddleController>();
    }
    // Plays of the sound sources on `object` so far.
    int Plays(const std::string& object) {
        int n = 0;
        for (const AudioEvent& e : world().Module<AudioModule>()->nullDevice()->log())
            if (e.kind == AudioEventKind::Play && e.object == object) ++n;
        return n;
    }

private:
    void Load() {
        LoadFixtureScene("riddles-heads");
        Step();
    }
};

float ZOf(engine::GameObject& o) { return o.transform().localEulerZ(); }

// With 45 degrees a turn, the status moves by half steps through 0 to 3.5
// and is shown at -90 degrees per status; each turn is saved at once.
TEST(HeadFigures, TurnsStepTheStatusByHalvesAndWrap) {
    struct Row {
        const char* name;
        std::vector<int> turns;  // -1 right, +1 left
        float status;
    };
    const std::vector<Row> rows = {
        {"one right", {-1}, 0.5f},
        {"one left", {1}, 3.5f},
        {"eight rights", {-1, -1, -1, -1, -1, -1, -1, -1}, 0.0f},
        {"right then left", {-1, 1}, 0.0f},
        {"two lefts", {1, 1}, 3.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeadsWorld w;
        HeadFiguresRotationRiddle& screen = w.Open("B");
        for (int turn : row.turns) {
            if (turn < 0) screen.RotateRight(0);
            else screen.RotateLeft(0);
            w.StepSeconds(0.9);  // the half-second turn and the check's pause
        }
        EXPECT_FLOAT_EQ(screen.RotationStatus, row.status);
        EXPECT_FLOAT_EQ(w.data().rotateHeadsCurrentPattern[1], row.status);
        const float shown = std::fmod(-90.0f * row.status + 360.0f, 360.0f);
        EXPECT_NEAR(ZOf(w.AnyObject("Screen Head")), shown, 1e-3);
        EXPECT_NEAR(ZOf(w.Object("Head B")), shown, 1e-3) << "the scene head follows the screen's";
    }
}

// An animated turn: the buttons rest while it runs, it lands exactly, and a
// turn of 0 degrees or a head outside the saved five is refused.
TEST(HeadFigures, AnimatedTurnLocksTheButtonsAndBadDataIsRefused) {
    HeadsWorld w;
    HeadFiguresRotationRiddle& screen = w.Open("A");
    screen.RotateRight(0);
    w.Step(3);
    EXPECT_TRUE(screen.isRotating);
    EXPECT_FALSE(w.On<Button>("Turn Right").interactable);
    w.StepSeconds(0.5);
    EXPECT_FALSE(screen.isRotating);
    EXPECT_TRUE(w.On<Button>("Turn Left").interactable);
    EXPECT_FLOAT_EQ(ZOf(w.Object("Screen Head")), 315.0f);

    screen.Rotate = 0;
    screen.RotateRight(0);
    EXPECT_FLOAT_EQ(screen.RotationStatus, 0.5f) << "Rotate 0 turns nothing";
    EXPECT_TRUE(w.SawLog("Rotate is 0"));

    screen.Rotate = 45;
    screen.id = 7;
    screen.RotateRight(1);
    EXPECT_EQ(w.data().rotateHeadsCurrentPattern.size(), 5u);
    EXPECT_TRUE(w.SawLog("rotateHeadsCurrentPattern"));
}

// The screen opens only when nothing modal is up, the head is placed and
// the hero stands by; it opens on the saved status, shown.
TEST(HeadFigures, OpeningIsGatedAndShowsTheSavedStatus) {
    HeadsWorld w;
    HeadFigureRotationInitializer& stand = w.Stand("A");
    stand.inTrigger = true;
    stand.OpenCanvas();
    EXPECT_FALSE(w.AnyObject("Rotation Screen").activeSelf()) << "head not placed yet";
    w.data().steps[kHeadAPlaced] = true;
    w.Step();
    stand.inTrigger = false;
    stand.OpenCanvas();
    EXPECT_FALSE(w.AnyObject("Rotation Screen").activeSelf()) << "hero away";
    stand.inTrigger = true;
    w.data().isOnCanvas = true;
    stand.OpenCanvas();
    EXPECT_FALSE(w.AnyObject("Rotation Screen").activeSelf()) << "modal state up";
    w.data().isOnCanvas = false;
    w.data().rotateHeadsCurrentPattern[0] = 1.5f;
    w.TakeLog();
    stand.OpenCanvas();
    EXPECT_TRUE(w.AnyObject("Rotation Screen").activeSelf());
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOnCanvas", "OnCommonCanvasDisable"}));
    EXPECT_FLOAT_EQ(w.Screen().RotationStatus, 1.5f);
    EXPECT_NEAR(ZOf(w.AnyObject("Screen Head")), 225.0f, 1e-3);
    EXPECT_EQ(w.Screen().Figure2.get(), &w.Object("Head A").transform());
    stand.CloseCanvas();
    EXPECT_FALSE(w.AnyObject("Rotation Screen").activeSelf());
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas", "OnCommonCanvasEnable"}));
}

// A scene head comes up at its saved turn; a saved status that is no
// number reads as 0 and -1 leaves the head as authored.
TEST(HeadFigures, SceneHeadsComeUpAtTheirSavedTurn) {
    testing_support::TestWorld::Options o = riddle_test::RiddleOptions(1.0 / 60);
    RiddleWorld w(o);
    w.data().rotateHeadsCurrentPattern = {1.0f, std::numeric_limits<float>::quiet_NaN(), 0, 0, 0};
    w.LoadFixtureScene("riddles-heads");
    w.Step();
    EXPECT_NEAR(ZOf(w.Object("Head A")), 270.0f, 1e-3);
    EXPECT_NEAR(ZOf(w.Object("Head B")), 0.0f, 1e-3);

    RiddleWorld unset(o);
    unset.data().rotateHeadsCurrentPattern = {-1, -1, 0, 0, 0};
    unset.LoadFixtureScene("riddles-heads");
    unset.Object("Head A").transform().SetLocalEulerZ(30);
    unset.Step();
    EXPECT_NEAR(ZOf(unset.Object("Head A")), 30.0f, 1e-3) << "-1 applies no rotation";
}

// All heads right while one is not placed: the screen writes nothing and no
// bell rings, but the initializers still write the all-correct flag.
TEST(HeadFigures, AnUnplacedHeadHoldsTheCheckButNotTheInitializers) {
    HeadsWorld w;
    w.data().rotateHeadsCorrectPattern = {0.5f, 0, 0, 0, 0};
    HeadFiguresRotationRiddle& screen = w.Open("A");  // head B stays unplaced
    screen.RotateRight(0);
    w.StepSeconds(0.6);
    w.data().steps[kHeadsSolved] = false;
    w.StepSeconds(0.5);
    EXPECT_FALSE(screen.churchBellStarted);
    EXPECT_EQ(engine::GameObject::Find("Church Bell(Clone)"), nullptr);
    w.Step();
    EXPECT_TRUE(w.data().steps[kHeadsSolved]) << "the initializers' own write";
}

// Every head placed and right: the flag, one bell of four rings (clip
// 0.5 s + 0.5 s apart), the screen hidden, the game handed back at 2 s.
TEST(HeadFigures, SolvedHeadsRingOneBellFourTimes) {
    HeadsWorld w;
    w.data().rotateHeadsCorrectPattern = {0, 3.5f, 0, 0, 0};
    w.data().steps[kHeadAPlaced] = true;
    HeadFiguresRotationRiddle& screen = w.Open("B");
    w.TakeLog();
    screen.RotateLeft(0);
    w.StepSeconds(0.85);
    EXPECT_TRUE(w.data().steps[kHeadsSolved]);
    EXPECT_TRUE(screen.churchBellStarted);
    EXPECT_FALSE(w.AnyObject("Rotation Screen").activeSelf());
    EXPECT_NE(engine::GameObject::Find("Church Bell(Clone)"), nullptr);
    EXPECT_TRUE(w.TakeLog().empty());
    w.StepSeconds(2.0);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas", "OnCommonCanvasEnable"}));
    w.StepSeconds(2.5);
    EXPECT_EQ(w.Plays("Church Bell(Clone)"), 4);
    EXPECT_EQ(engine::GameObject::Find("Church Bell(Clone)"), nullptr) << "hidden after its fourth ring";
}

// The bridge (or the correction) flag retires the initializer.
TEST(HeadFigures, TheBridgeFlagRetiresTheInitializer) {
    HeadsWorld w;
    w.data().steps[kBridge] = true;
    w.Step();
    EXPECT_FALSE(w.AnyObject("Head A Stand").activeSelf());
    EXPECT_FALSE(w.AnyObject("Head B Stand").activeSelf());
}

// The restore pose reads back as its code, in order.
TEST(Knights, TheRestorePoseReadsAsItsCode) {
    HeadsWorld w;
    w.Knight("L").Solve(2, 3, 1, 2, 4, false, 0);
    EXPECT_EQ(w.Knight("L").code, "Left (2)-Right (3)-1-2-Head (4)-Sun/Moon (0)-SMO (False)");
    w.Knight("R").Solve(0, 1, 0, 1, 5, true, 1);
    EXPECT_EQ(w.Knight("R").code, "Left (0)-Right (1)-0-1-Head (5)-Sun/Moon (1)-SMO (True)");
    EXPECT_TRUE(w.AnyObject("R Head 5").activeSelf());
    EXPECT_FALSE(w.AnyObject("R Head 4").activeSelf());
    EXPECT_TRUE(w.AnyObject("R Moon").activeSelf());
    EXPECT_FALSE(w.AnyObject("R Sun").activeSelf());
}

// Each hand cycles through its own variants; the item buttons show the four
// items in turn, and the screen shows the item just placed.
TEST(Knights, HandsCycleTheirOwnVariantsAndItems) {
    HeadsWorld w;
    KnightRiddleController& knight = w.Knight("L");
    std::vector<int> left, right;
    for (int i = 0; i < 4; ++i) {
        knight.ChangeOrientation(false);
        left.push_back(knight.currentHandIndexL);
        knight.ChangeOrientation(true);
        right.push_back(knight.currentHandIndexR);
    }
    EXPECT_EQ(left, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(right, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_TRUE(w.AnyObject("L Right 1").activeSelf());
    EXPECT_FALSE(w.AnyObject("L Right 0").activeSelf());

    w.AnyObject("L Screen").SetActive(true);
    KnightRiddleUI& screen = w.On<KnightRiddleUI>("L Screen");
    std::vector<int> items;
    for (int i = 0; i < 5; ++i) {
        screen.ChangeItem(true);
        items.push_back(knight.leftHandItemIndex);
        EXPECT_EQ(w.On<Image>("L Left Item").sprite->name(), "riddles-item" + std::to_string(items.back()));
    }
    EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 0}));
    for (int variant : {0, 1})
        EXPECT_TRUE(w.AnyObject("L Left " + std::to_string(variant) + " Item 0").activeSelf()) << "every variant holds it";
    screen.ChangeItem(false);
    screen.ChangeItem(false);
    EXPECT_EQ(knight.rightHandItemIndex, 1);
}

// The knight's screen holds the camera at the knight and puts the hero two
// units aside, facing it; closing hands everything back.
TEST(Knights, TheScreenHoldsTheCameraAndPlacesTheHero) {
    HeadsWorld w;
    w.Object("Hero").transform().SetPosition({25, 0, 0});
    w.TakeLog();
    w.AnyObject("L Screen").SetActive(true);
    auto& camera = w.On<game::CameraController>("Main Camera");
    auto& hero = *w.Object("Hero").GetComponent<game::PlayerController>();
    EXPECT_TRUE(camera.Disable);
    EXPECT_FLOAT_EQ(camera.transform().position().x, 20);
    EXPECT_FLOAT_EQ(camera.transform().position().z, -10);
    EXPECT_FLOAT_EQ(hero.transform().position().x, 22);
    EXPECT_FALSE(hero.IsRightFace);
    w.On<KnightRiddleUI>("L Screen").Close();
    EXPECT_FALSE(camera.Disable);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnCommonCanvasDisable", "OnCommonCanvasEnable", "OnIsOffCanvas"}));

    w.Object("Hero").transform().SetPosition({10, 0, 0});
    w.AnyObject("L Screen").SetActive(false);
    w.AnyObject("L Screen").SetActive(true);
    EXPECT_FLOAT_EQ(hero.transform().position().x, 18);
    EXPECT_TRUE(hero.IsRightFace);
}

// Both codes right: the flag, the door's condition, both knights' riddles
// done, and after 2 s the camera and the game handed back. Saved, the next
// load finds the knights in their solved poses.
TEST(Knights, BothAnswersOpenTheDoorAndComeBackFromTheSave) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zedid-riddle-knights-" + std::to_string(::getpid()));
    testing_support::TestWorld::Options o = riddle_test::RiddleOptions(1.0 / 60);
    o.dataFolder = data;
    {
        HeadsWorld w(o);
        w.AnyObject("L Screen").SetActive(true);
        w.Knight("L").Solve(2, 3, 1, 2, 4, false, 0);
        w.Step(5);
        EXPECT_FALSE(w.data().steps[kKnightsSolved]) << "one knight right is not enough";
        w.Knight("R").Solve(0, 1, 0, 1, 5, false, 1);
        w.TakeLog();
        w.Step();
        EXPECT_TRUE(w.data().steps[kKnightsSolved]);
        EXPECT_FALSE(w.AnyObject("L Screen").activeSelf());
        EXPECT_FALSE(w.data().steps[kKnightsDoor]);
        w.StepSeconds(1.0);
        EXPECT_TRUE(w.data().steps[kKnightsDoor]);
        EXPECT_TRUE(w.On<game::InteractionController>("Knights Door").isSatisfied);
        EXPECT_TRUE(w.data().steps[150] && w.data().steps[151]) << "each knight's riddle done";
        EXPECT_EQ(w.Plays("Knights Script"), 1);
        EXPECT_TRUE(w.On<game::CameraController>("Main Camera").Disable);
        w.StepSeconds(1.0);
        EXPECT_FALSE(w.On<game::CameraController>("Main Camera").Disable);
        EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas", "OnCommonCanvasEnable"}));
        ASSERT_TRUE(game::GameData::SaveGame().ok);
    }
    RiddleWorld fresh(o);
    const game::LoadResult loaded = game::SaveAndLoadSystem::LoadGame();
    ASSERT_EQ(loaded.state, game::SaveFileState::Readable);
    fresh.data().LoadFromGameDataBinary(loaded.get());
    fresh.LoadFixtureScene("riddles-heads");
    fresh.Step();
    auto& knight = *fresh.AnyObject("R Knight").GetComponent<KnightRiddleController>();
    EXPECT_EQ(knight.code, "Left (0)-Right (1)-0-1-Head (5)-Sun/Moon (1)-SMO (False)");
    EXPECT_TRUE(fresh.AnyObject("R Head 5").activeSelf());
    std::filesystem::remove_all(data);
}

// A head's turns are saved and come back: the scene head at its turn, the
// screen opening on it.
TEST(HeadFigures, StatusesComeBackFromTheSave) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zedid-riddle-heads-" + std::to_string(::getpid()));
    testing_support::TestWorld::Options o = riddle_test::RiddleOptions(1.0 / 60);
    o.dataFolder = data;
    {
        HeadsWorld w(o);
        HeadFiguresRotationRiddle& screen = w.Open("A");
        screen.RotateRight(1);
        screen.RotateRight(1);
        ASSERT_TRUE(game::GameData::SaveGame().ok);
    }
    RiddleWorld fresh(o);
    const game::LoadResult loaded = game::SaveAndLoadSystem::LoadGame();
    ASSERT_EQ(loaded.state, game::SaveFileState::Readable);
    fresh.data().LoadFromGameDataBinary(loaded.get());
    EXPECT_FLOAT_EQ(fresh.data().rotateHeadsCurrentPattern[0], 1.0f);
    fresh.LoadFixtureScene("riddles-heads");
    fresh.Step();
    EXPECT_NEAR(ZOf(fresh.Object("Head A")), 270.0f, 1e-3);
    std::filesystem::remove_all(data);
}

}  // namespace
