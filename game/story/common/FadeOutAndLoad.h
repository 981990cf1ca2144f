#pragma once

#include <optional>
#include <string>

#include "engine/task/Routine.h"

namespace engine {
class Component;
}

namespace game {

// A scene to load: by its name or by its position in the build list.
class SceneToLoad {
public:
    SceneToLoad(std::string name) : name_(std::move(name)) {}
    SceneToLoad(const char* name) : name_(name) {}
    SceneToLoad(int buildIndex) : buildIndex_(buildIndex) {}

    // Asks the scene system for the load (it happens at the start of the next frame).
    void Load() const;
    // "\"Main Menu\"" or "build index 3", for log lines.
    std::string Describe() const;

private:
    std::string name_;
    int buildIndex_ = -1;
};

// What a fade-out does when the scene has no simple fader.
enum class WithoutFader {
    WaitAnyway,  // the load still comes `fadeSeconds` later
    LoadAtOnce,  // the load is asked for at once
};

// Fades the scene's simple fader (FadingSystemSimple) out, waits
// `fadeSeconds` of game time and loads `scene`. Without a fader it warns,
// naming `owner`, and loads as `withoutFader` says. Start it from the owner
// (`StartRoutine(FadeOutAndLoad(*this, "Telecabin", 2))`) or await it; the
// load ends the scene, and the routine with it.
engine::Routine FadeOutAndLoad(engine::Component& owner, SceneToLoad scene, float fadeSeconds,
                               WithoutFader withoutFader = WithoutFader::WaitAnyway);

// What the next scene starts from, written into the game state when a
// story moment hands over by a scene load.
struct HandOver {
    // GameData.CurrentSceneName, and the scene loaded.
    std::string sceneName;
    // GameData.RespawnPoint and FaceRight; left as they are when absent.
    std::optional<int> respawnPoint;
    std::optional<bool> faceRight;
    // A checkpoint: the game is saved once the values are written, before
    // the fade, so that Continue starts in the next scene.
    bool save = false;
};

// The scene-load hand-over: writes the values, saves when asked, fades the
// simple fader out, waits `seconds` of game time and asks for the load,
// once: when another load is pending by then (two moments handing over in
// one frame), it warns and leaves that one to happen. Awaited from another
// routine, pass a named HandOver: GCC 12 destroys a temporary made in the
// await expression twice.
engine::Routine FadeAndLoad(engine::Component& owner, HandOver handOver, float seconds);
// The values and the save alone, for a script that fades and waits its own way.
void WriteHandOver(const HandOver& handOver);

}  // namespace game
