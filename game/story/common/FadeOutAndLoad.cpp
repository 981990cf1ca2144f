/*
 * Leaves a scene behind a fade and asks for the next one. FadeOutAndLoad only fades, waits and
 * loads, while FadeAndLoad first puts the hand-over into GameData through WriteHandOver. Both wait
 * a fixed time and do not ask the fader whether it is done, so the seconds passed in must cover
 * the fade.
 */
#include "game/story/common/FadeOutAndLoad.h"

#include "engine/assets/SceneSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/services/FadingSystemSimple.h"

namespace game {

void SceneToLoad::Load() const {
    if (name_.empty()) engine::SceneManager::LoadScene(buildIndex_);
    else engine::SceneManager::LoadScene(name_);
}

std::string SceneToLoad::Describe() const {
    return name_.empty() ? "build index " + std::to_string(buildIndex_) : "\"" + name_ + "\"";
}

engine::Routine FadeOutAndLoad(engine::Component& owner, SceneToLoad scene, float fadeSeconds,
                               WithoutFader withoutFader) {
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) {
        fader->FadeOut();
    } else {
        const bool atOnce = withoutFader == WithoutFader::LoadAtOnce;
        engine::Log::Warning(owner.gameObject().name, ": no screen fader in the scene; ", scene.Describe(),
                             atOnce ? " loads at once" : " loads without a fade");
        if (atOnce) {
            scene.Load();
            // Ends the routine, so the load is not asked for a second time below.
            co_return;
        }
    }
    co_await engine::WaitSeconds(fadeSeconds);
    scene.Load();
}

void WriteHandOver(const HandOver& handOver) {
    GameData& data = *GameData::GetInstance();
    data.CurrentSceneName = handOver.sceneName;
    // Tests whether a value is present, not what it is: respawn point 0 and a faceRight of false
    // are written too.
    if (handOver.respawnPoint) data.RespawnPoint = *handOver.respawnPoint;
    if (handOver.faceRight) data.FaceRight = *handOver.faceRight;
    if (handOver.save) GameData::SaveGame();
}

// The hand-over is taken by value so that its name lives in the routine's frame across the wait.
// The owner is only a reference and may be read again after the wait, so it must outlive the
// routine.
engine::Routine FadeAndLoad(engine::Component& owner, HandOver handOver, float seconds) {
    WriteHandOver(handOver);
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();
    else engine::Log::Warning(owner.gameObject().name, ": no screen fader in the scene; \"", handOver.sceneName,
                              "\" loads without a fade");
    co_await engine::WaitSeconds(seconds);
    // Checked after the wait, because another moment may have asked for its load during the fade.
    if (engine::World* world = engine::World::Current(); world && world->sceneSystem().loadPending()) {
        engine::Log::Warning(owner.gameObject().name, ": another scene load is pending; \"", handOver.sceneName,
                             "\" is not loaded");
        co_return;
    }
    engine::SceneManager::LoadScene(handOver.sceneName);
}

}  // namespace game
