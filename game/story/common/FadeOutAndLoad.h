#pragma once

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

}  // namespace game
