#pragma once

#include "engine/core/Ref.h"

namespace game {

class CameraController;
class NPCFollowController;
class PlayerController;

// Which way the bracket turns the hero when it takes him.
enum class HeroFacing { AsHeIs, Right, Left };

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
    // The hero is turned this way once stopped (held or not).
    HeroFacing face = HeroFacing::AsHeIs;
    // The follower stands parked (ParkFollower) and is let go at the end.
    bool parkFollower = false;
    // The end clears GameData.isOnCanvas directly instead of raising
    // OnIsOffCanvas: the few moments that hand the modal state back quietly,
    // without the listeners of the bus hearing it.
    bool clearModalDirectly = false;
};

// The bracket's pieces on their own, for scripts whose moment outlives one
// routine (a dialogue whose end script gives back what the opening took).
// The hero's full stop and a turn to face `face`.
void StopAndTurnHero(PlayerController& hero, HeroFacing face);
// The follower's cutscene lock: she stands (idle on, walk and run off) and
// her animator is told so.
void ParkFollower(NPCFollowController& follower);
// Her lock let go: she follows again from the next frame.
void ReleaseFollower(NPCFollowController& follower);

// The bracket a cutscene runs inside. Opening it raises the modal state
// (OnIsOnCanvas), hides the HUD, brings the letterbox in, stops and holds
// the hero (turning him as asked), parks the follower and takes the follow
// camera, as the options say; closing it gives all of that back in the
// reverse order: the camera, the follower, the hero (to idle), the
// letterbox, the modal state (OnIsOffCanvas, or the direct write) and the HUD.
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
    NPCFollowController* follower() const;

private:
    CutsceneOptions options_;
    bool open_ = false;
    engine::Ref<PlayerController> hero_;
    engine::Ref<CameraController> camera_;
    engine::Ref<NPCFollowController> follower_;
    bool heroWasEnabled_ = false;
    bool cameraWasDisabled_ = false;
};

}  // namespace game
