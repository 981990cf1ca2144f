#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class NPCFollowController;
class PlayerController;

// An elevator shared by several floor scenes: each floor scene holds one,
// with the same ordered list of floor scene names. Its cabin stands on one
// floor at a time; that floor and a ride in progress live in the saved game
// state (GameData.elevator), so every floor scene finds the cabin where it
// is and a ride that leaves one scene arrives in the next. The hero calls
// the cabin to his floor, opens its floor panel, chooses a floor and rides
// out; the next scene plays the arrival instead of placing him at a respawn
// point. After the Rovad fight a story script sets a mode in which every
// floor button but one sends the cabin to floor 2.
class ElevatorLoadLevel : public engine::Component {
public:
    // Every ride and call moves the cabin this far, world units, at this
    // speed, world units per second (4 s).
    static constexpr float kRideDistance = 8;
    static constexpr float kRideSpeed = 2;
    // Height of the floor the hero steps out onto at the end of an arrival.
    static constexpr float kFloorY = -3.3f;
    // Name of the object that plays the ride sound (it rides along into the next scene).
    static constexpr const char* kRideSoundName = "elev-audio";
    // Step flags that unlock floor index 3 and floor index 4.
    static constexpr std::array<int, 2> stepIndex{71, 74};
    // Seconds the elevator waits for the follower before riding on without
    // her: a follower that never comes close (or never appears) would
    // otherwise hold the hero in the cabin, at every start when the ride was saved.
    static constexpr float kFollowerWaitLimit = 5;

    // ---- Authored ----

    // Floor scene names, bottom floor first; a floor's index is its position here.
    std::vector<std::string> floors;
    // The cabin.
    engine::Ref<engine::Transform> elevatorTransform;
    // The floor panel inside the cabin: its buttons call SelectLevel with
    // their floor index, its close control calls Close.
    engine::Ref<engine::GameObject> elevatorBox;
    // The looping ride sound and its mixer group.
    engine::AssetRef<engine::AudioClip> elevatorAudioClip;
    engine::AssetRef<engine::AudioMixerGroup> sfxMixer;
    // Shown while the cabin is away from this floor or being called.
    engine::Ref<engine::GameObject> movementBlock;
    // Optional: a part of the floor panel shown unless both floor locks are
    // open; when linked, opening the panel hides only the HUD's inventory
    // button instead of the whole HUD.
    engine::Ref<engine::GameObject> inventory;
    // The floor-button and call sounds, played on the elevator's own source.
    engine::AssetRef<engine::AudioClip> buttonClickInsideClip;
    engine::AssetRef<engine::AudioClip> elevatorCallClip;
    // The arrival writes respawnIndex as the respawn point.
    bool overrideRespawnIndex = false;
    int respawnIndex = 0;

    // ---- State ----

    // The panel's opening has been handled.
    bool boxEnabled = false;
    // A call is under way.
    bool isCalling = false;
    // After-Rovad mode, and the floor index whose button then does nothing.
    bool isAfterRovad = false;
    int currentLeveIndex = 0;
    // A floor has been chosen in this scene: one ride per scene.
    bool selected = false;

    // ---- Operations ----

    // The call button: brings the cabin to this floor.
    void ElevatorCall();
    // A floor button: rides to floor `index` when it may.
    void SelectLevel(int index);
    // The panel's close control; also ends the arrival.
    void Close();
    // Instead of the respawn placement, while a ride is pending: plays the
    // arrival in the stored direction.
    void ElevatorArrive();
    void SetAfterRovad(bool afterRovad, int floorIndex);

    // The index of `scene` in `floors`; -1 when it is not there (a floor
    // below all others).
    int FloorIndexOf(const std::string& scene) const;

    // ---- Hooks ----

    // Puts the cabin where the saved game says it stands.
    void OnCreated() override;
    void OnEnable() override;
    // Notices the panel opening.
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ElevatorLoadLevel>& t);

private:
    engine::Routine CallRoutine(bool up, int floorCount);
    engine::Routine RideOut(bool up);
    engine::Routine Arrive(bool goingUp);
    // Moves the cabin kRideDistance up or down at kRideSpeed and lands it exactly.
    engine::Routine RideCabin(bool up);
    // Stops the ride loop, plays the arrival impact on the same source and
    // waits the impact's length.
    engine::Routine Impact(engine::Ref<engine::AudioSource> source);

    // Shows the floor-panel part `inventory` unless both floor locks are open.
    void ApplyInventoryRule();
    // Stops the elevator's own source and plays `clip` on it.
    void PlayOwn(const engine::AssetRef<engine::AudioClip>& clip);
    // A new ride-sound object, playing.
    engine::AudioSource* MakeRideSound();
    // Moves the cabin at once by `dy`.
    void ShiftCabin(float dy);
    void SetMovementBlock(bool shown);
    void SetCameraFollows(bool follows);
    void HidePanel();
    // Whether a step flag (by index) is set; false outside the flags.
    static bool StepSet(int index);
};

}  // namespace game
