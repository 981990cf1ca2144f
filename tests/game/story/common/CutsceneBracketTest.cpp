// The cutscene bracket: what it takes, and that it gives everything back however the cutscene ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/task/Routine.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/CutsceneBracket.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::CameraController;
using game::CutsceneBracket;
using game::CutsceneOptions;
using game::GameData;
using game::GameEventManager;
using game::PlayerController;
using testing_support::TestWorld;

namespace {

// A story script whose moment is a bracket held for `seconds`.
class Scene : public Component {
public:
    // The options are taken by value, so the coroutine keeps its own copy after the caller's
    // temporary is gone. The bracket is a local of the coroutine: if the routine is cut off during
    // the wait, End is not reached, and giving back rests on the bracket's destructor.
    Routine Play(CutsceneOptions options, double seconds) {
        auto cutscene = CutsceneBracket::Begin(options);
        co_await WaitSeconds(seconds);
        cutscene.End();
    }
};

// Uses a real scene because the bracket needs a hero and a camera to take. The listeners are added
// after the load, so the record holds only what happens during the test, in the order it was
// raised.
struct StationWorld : TestWorld {
    StationWorld() : TestWorld(ShippedContent()) {
        LoadScene("Telecabin");
        Step(2);
        hero = FindFirst<PlayerController>();
        camera = FindFirst<CameraController>();
        // Each listener holds a pointer to this fixture, so it must not be called once the fixture
        // is gone.
        auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
        GameEventManager::IsOnCanvasEvent().Subscribe(note("modal on"));
        GameEventManager::IsOffCanvasEvent().Subscribe(note("modal off"));
        GameEventManager::OnCommonCanvasDisableEvent().Subscribe(note("hud off"));
        GameEventManager::OnCommonCanvasEnableEvent().Subscribe(note("hud on"));
        GameEventManager::OnCinematicOnEvent().Subscribe(note("bars in"));
        GameEventManager::OnCinematicOffEvent().Subscribe(note("bars out"));
    }
    PlayerController* hero = nullptr;
    CameraController* camera = nullptr;
    std::vector<std::string> heard;
};

TEST(CutsceneBracket, TakesTheModalStateHudHeroAndCameraAndGivesThemBackInReverseOrder) {
    StationWorld w;
    ASSERT_NE(w.hero, nullptr);
    ASSERT_NE(w.camera, nullptr);
    // The hero is walking when the bracket begins, so the idle status below is the bracket's
    // doing.
    w.hero->RightMove();
    w.Step();
    ASSERT_EQ(w.hero->_PlayerStatus, game::PlayerStatus::walk);

    CutsceneOptions options;
    options.letterbox = true;
    auto cutscene = CutsceneBracket::Begin(options);
    EXPECT_EQ(w.heard, (std::vector<std::string>{"modal on", "hud off", "bars in"}));
    EXPECT_TRUE(GameData::GetInstance()->isOnCanvas);
    EXPECT_EQ(w.hero->_PlayerStatus, game::PlayerStatus::idle);
    EXPECT_FALSE(w.hero->enabled());
    EXPECT_TRUE(w.camera->Disable);
    EXPECT_EQ(cutscene.hero(), w.hero);
    EXPECT_EQ(cutscene.camera(), w.camera);

    // Cleared so that the next list holds only what End raises: the bars leave first, then the
    // modal state, then the HUD returns.
    w.heard.clear();
    cutscene.End();
    EXPECT_EQ(w.heard, (std::vector<std::string>{"bars out", "modal off", "hud on"}));
    EXPECT_FALSE(GameData::GetInstance()->isOnCanvas);
    EXPECT_TRUE(w.hero->enabled());
    EXPECT_FALSE(w.camera->Disable);
    cutscene.End();  // once only
    // A second End raises nothing, so the count stays at three.
    EXPECT_EQ(w.heard.size(), 3u);
}

TEST(CutsceneBracket, GivesBackWhatWasThereBeforeAndTakesOnlyWhatItsOptionsSay) {
    StationWorld w;
    w.camera->Disable = true;  // a riddle holds the camera already
    CutsceneOptions options;
    // The modal state is taken whatever these options say, so its two events are the only ones
    // heard.
    options.hideHud = false;
    options.holdHero = false;
    {
        // End is not called: leaving this scope gives everything back.
        auto cutscene = CutsceneBracket::Begin(options);
        EXPECT_TRUE(w.hero->enabled());
        // A hero that was not held is reported as null, although the scene has one.
        EXPECT_EQ(cutscene.hero(), nullptr);
    }
    EXPECT_EQ(w.heard, (std::vector<std::string>{"modal on", "modal off"}));
    // The camera returns to its earlier state, which here was disabled; simply enabling it would
    // take it from the riddle.
    EXPECT_TRUE(w.camera->Disable);
}

TEST(CutsceneBracket, ARoutineThatHoldsOneGivesEverythingBackHoweverItEnds) {
    struct Case {
        const char* name;
        std::function<void(StationWorld&, Scene&, RoutineHandle)> cut;  // ends the cutscene early
    };
    // Only the first row lets the 1 s wait finish. The others interrupt it through the routine,
    // its object or the scene.
    const std::vector<Case> cases = {
        {"played to its end", [](StationWorld& w, Scene&, RoutineHandle) { w.StepSeconds(2); }},
        {"stopped", [](StationWorld&, Scene& s, RoutineHandle h) { s.StopRoutine(h); }},
        {"owner deactivated", [](StationWorld&, Scene& s, RoutineHandle) { s.gameObject().SetActive(false); }},
        {"owner destroyed",
         [](StationWorld& w, Scene& s, RoutineHandle) {
             Destroy(s.gameObject());
             w.Step();
         }},
        {"scene left", [](StationWorld& w, Scene&, RoutineHandle) { w.LoadScene("Main Menu"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationWorld w;
        Scene* scene = GameObject::Create("Cutscene")->AddComponent<Scene>();
        // Default options: the HUD is hidden but no bars appear, as the list below shows.
        RoutineHandle h = scene->StartRoutine(scene->Play({}, 1));
        // Confirms that the bracket is held before the cut, as otherwise there would be nothing to
        // give back.
        w.Step();
        ASSERT_TRUE(GameData::GetInstance()->isOnCanvas);
        c.cut(w, *scene, h);
        EXPECT_FALSE(GameData::GetInstance()->isOnCanvas);
        // The same four events for each ending, so nothing is given back twice.
        EXPECT_EQ(w.heard, (std::vector<std::string>{"modal on", "hud off", "modal off", "hud on"}));
        // Looked up again, because the scene change may have removed the objects the fixture
        // points to; a scene without a hero or camera passes.
        PlayerController* hero = FindFirst<PlayerController>();
        CameraController* camera = FindFirst<CameraController>();
        EXPECT_TRUE(!hero || hero->enabled());
        EXPECT_TRUE(!camera || !camera->Disable);
    }
}

}  // namespace
