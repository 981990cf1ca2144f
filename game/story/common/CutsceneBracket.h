#pragma once

#include "engine/core/Ref.h"

namespace game {

class CameraController;
class PlayerController;

// What a cutscene takes for its length.
struct CutsceneOptions {
    // The HUD is hidden (OnCommonCanvasDisable) and shown again.
    bool hideHud = true;
    // The letterbox bars come in (OnCinematicOn) and go out again.
    bool letterbox = false;
    // The hero is stopped and his controller disabled; given back enabled
    // as it was and put to idle.
    bool holdHero = true;
    // The follow camera stops following (its Disable flag); given back as it was.
    bool takeCamera = true;
};

// The bracket a cutscene runs inside. Opening it raises the modal state
// (OnIsOnCanvas), hides the HUD, brings the letterbox in, stops and holds
// the hero and takes the follow camera, as the options say; closing it gives
// all of that back in the reverse order: the camera, the hero (to idle), the
// letterbox, the modal state (OnIsOffCanvas) and the HUD.
//
// It closes when End is called or when it is destroyed, so a bracket held
// by a routine closes however the routine ends (its last line, a stop, its
// owner destroyed or deactivated, a scene load):
//
//     engine::Routine CabinDoor::Play() {
//         auto cutscene = CutsceneBracket::Begin();
//         co_await engine::WaitSeconds(2);
//         cutscene.End();
//     }
//
// A component that keeps one as a member closes it in its OnDisable. Only
// disabling the component that runs the routine does not close it: the
// routine goes on, and components disable themselves mid-moment.
class CutsceneBracket {
public:
    // A closed bracket that holds nothing (for members).
    CutsceneBracket() = default;
    // Opens a bracket; the hero and the follow camera are the scene's first.
    [[nodiscard]] static CutsceneBracket Begin(CutsceneOptions options = {});

    CutsceneBracket(CutsceneBracket&& other) noexcept;
    CutsceneBracket& operator=(CutsceneBracket&& other) noexcept;
    CutsceneBracket(const CutsceneBracket&) = delete;
    CutsceneBracket& operator=(const CutsceneBracket&) = delete;
    ~CutsceneBracket();

    // Closes the bracket; nothing when it is closed already.
    void End();
    bool isOpen() const { return open_; }

    // What the bracket holds (null when absent or not taken), for the
    // script to place and turn.
    PlayerController* hero() const;
    CameraController* camera() const;

private:
    CutsceneOptions options_;
    bool open_ = false;
    engine::Ref<PlayerController> hero_;
    engine::Ref<CameraController> camera_;
    bool heroWasEnabled_ = false;
    bool cameraWasDisabled_ = false;
};

}  // namespace game
