/*
 * Moves a cabin between floor scenes through one shared record, GameData's elevator, so that a
 * ride begun in one scene ends in the next. SelectLevel stores the target, the direction and a
 * pending flag there; RideOut then carries the hero and follower off, saves and loads the target
 * scene. There OnCreated leaves the cabin alone because the flag is set, and ElevatorArrive plays
 * the second half, clears the flag and records the new floor. ElevatorCall is the shorter path,
 * bringing an absent cabin to the hero within one scene.
 */
#include "game/player/ElevatorLoadLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/InventoryController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/NPCSpawnerController.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioData.h"
#include "game/story/common/FadeOutAndLoad.h"
#include "game/story/common/MoveTowards.h"
#include "game/story/common/StoryWaits.h"

namespace game {
namespace {

std::string ThisScene() { return engine::SceneManager::GetActiveScene().name; }

void InventoryButtonSetActive(bool shown) {
    if (InventoryController* screen = engine::FindFirst<InventoryController>()) screen->InventoryButtonSetActive(shown);
}

}  // namespace

// ---- Floors ----

int ElevatorLoadLevel::FloorIndexOf(const std::string& scene) const {
    // Callers compare the results for order as well as equality, so the list's order decides which
    // way the cabin moves. Of two equal names the first counts.
    const auto it = std::find(floors.begin(), floors.end(), scene);
    return it == floors.end() ? -1 : static_cast<int>(it - floors.begin());
}

bool ElevatorLoadLevel::StepSet(int index) {
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    // The range is tested first because operator[] does not check it. With 72 flags, index 71 is
    // read and index 74 simply counts as not set.
    return index >= 0 && static_cast<std::size_t>(index) < steps.size() && steps[static_cast<std::size_t>(index)];
}

// ---- Hooks ----

void ElevatorLoadLevel::OnCreated() {
    if (!elevatorTransform) engine::Log::Warning(gameObject().name, ": the elevator has no cabin; it stands still");
    const Elevator& ride = GameData::GetInstance()->elevator;
    // Arrive shifts the cabin itself. Shifting it here too would, on a ride from floor 0 to floor
    // 2, start it 16 units down instead of 8.
    if (ride.hasElevatorLoadLevel) return;  // the arrival puts the cabin where it starts
    const int cabinFloor = FloorIndexOf(ride.elevatorCurrentScene);
    const int here = FloorIndexOf(ThisScene());
    if (cabinFloor == here) return;
    SetMovementBlock(true);
    // The cabin is parked one ride length away however many floors lie between. Stored on floor 0
    // and seen from floor 2, it drops 8 units, which is what CallRoutine later raises it by.
    ShiftCabin(cabinFloor < here ? -kRideDistance : kRideDistance);
}

void ElevatorLoadLevel::OnEnable() { ApplyInventoryRule(); }

void ElevatorLoadLevel::OnFrame() {
    engine::GameObject* box = elevatorBox.get();
    // boxEnabled turns the open panel into a single event: the first frame that sees it open goes
    // on, and later frames stop here until Close clears the flag.
    if (boxEnabled || !box || !box->activeInHierarchy()) return;
    GameEventManager::OnIsOnCanvas();
    if (inventory) InventoryButtonSetActive(false);
    else GameEventManager::OnCommonCanvasDisable();
    boxEnabled = true;
    ApplyInventoryRule();
}

void ElevatorLoadLevel::ApplyInventoryRule() {
    engine::GameObject* part = inventory.get();
    // Worked out again at each enabling and each panel opening, so newly set flags take effect
    // then. With 71 set and 74 not, the part still shows.
    if (part) part->SetActive(!(StepSet(stepIndex[0]) && StepSet(stepIndex[1])));
}

// ---- The panel ----

void ElevatorLoadLevel::Close() {
    // Clearing the flag lets OnFrame react to the next opening. The HUD and the inventory button
    // are both brought back below, whichever of them the opening hid.
    boxEnabled = false;
    HidePanel();
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    InventoryButtonSetActive(true);
}

void ElevatorLoadLevel::SetAfterRovad(bool afterRovad, int floorIndex) {
    isAfterRovad = afterRovad;
    currentLeveIndex = floorIndex;
}

void ElevatorLoadLevel::SelectLevel(int index) {
    // The click sounds before the checks, so a refused button is still heard.
    PlayOwn(buttonClickInsideClip);
    if (selected) return;
    // The locks apply to the button pressed, before the after-Rovad mode replaces the index.
    // Button 4 therefore stays dead without its flag, even where it would only lead to floor 2.
    if (index == 3 && !StepSet(stepIndex[0])) return;
    if (index == 4 && !StepSet(stepIndex[1])) return;
    if (isAfterRovad) {
        // With currentLeveIndex 3, button 3 does nothing and button 0 turns into floor 2. The
        // checks below then see 2, so no ride starts when the hero is already there.
        if (index == currentLeveIndex) return;
        index = 2;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= floors.size()) {
        engine::Log::Warning(gameObject().name, ": floor button ", index, " names no floor (", floors.size(),
                             " floors); it only clicks");
        return;
    }
    const int here = FloorIndexOf(ThisScene());
    if (index == here) return;
    // Set only once the ride is certain, so a refused press leaves the other buttons working.
    selected = true;
    GameData* data = GameData::GetInstance();
    Elevator& ride = data->elevator;
    // The next scene's arrival depends on these values. elevatorCurrentScene keeps the old floor
    // until Arrive has finished.
    ride.hasElevatorLoadLevel = true;
    ride.nextSceneName = floors[static_cast<std::size_t>(index)];
    ride.isGoingUp = here < index;
    data->CurrentSceneName = ride.nextSceneName;
    StartRoutine(RideOut(ride.isGoingUp));
}

// ---- The call ----

void ElevatorLoadLevel::ElevatorCall() {
    PlayOwn(elevatorCallClip);
    const Elevator& ride = GameData::GetInstance()->elevator;
    // A second call during the first would move the cabin another 8 units past the floor. With no
    // stored floor, the call ends after its sound.
    if (isCalling || ride.elevatorCurrentScene.empty()) return;
    const int cabinFloor = FloorIndexOf(ride.elevatorCurrentScene);
    const int here = FloorIndexOf(ThisScene());
    if (cabinFloor == here) {
        isCalling = false;
        return;
    }
    // Called from floor 3, a cabin on floor 0 comes up with a count of 3: three seconds of
    // waiting, then the four-second ride.
    StartRoutine(CallRoutine(cabinFloor < here, std::abs(here - cabinFloor)));
}

engine::Routine ElevatorLoadLevel::CallRoutine(bool up, int floorCount) {
    isCalling = true;
    SetMovementBlock(true);
    // Held as a Ref because the routine runs over many frames, in which the source may be
    // destroyed; it is tested again before use.
    engine::Ref<engine::AudioSource> sound = MakeRideSound();
    // The cabin takes a second per floor to come, and at least one.
    co_await engine::WaitSeconds(floorCount < 2 ? 1 : floorCount);
    co_await RideCabin(up);
    co_await Impact(sound);
    // Impact has already waited out its clip, which destroying the object sooner would cut off.
    if (engine::AudioSource* s = sound.get()) engine::Destroy(&s->gameObject());
    isCalling = false;
    SetMovementBlock(false);
    // Written only after the landing, so a save made during the call still names the floor the
    // cabin came from.
    GameData::GetInstance()->elevator.elevatorCurrentScene = ThisScene();
    GameData::SaveGame();
}

// ---- The ride out ----

engine::Routine ElevatorLoadLevel::RideOut(bool up) {
    engine::Ref<PlayerController> hero = engine::FindFirst<PlayerController>();
    engine::Ref<NPCFollowController> follower = NPCFollowController::FindInScene();
    engine::Transform* cabin = elevatorTransform.get();
    if (PlayerController* h = hero.get()) {
        if (!h->IsRightFace) h->FlipPlayerFace();
        if (cabin) {
            h->transform().SetPosition(cabin->position());
            // As the cabin's child the hero is carried by RideCabin without moving himself.
            h->transform().SetParent(cabin);
        }
    }
    HidePanel();
    // The camera must stop following first, or the view would travel along with the hero instead
    // of letting the cabin leave it.
    SetCameraFollows(false);

    if (follower) {
        // Standing just out of reach she would never step in by herself.
        follower->CloseIn();
        // Only the x distance counts. With a threshold of 1.5, a hero at 10 and a follower at 11.2
        // are close enough. A missing hero or follower also ends the wait.
        const bool close = co_await WaitForCondition(
            [follower, hero] {
                const NPCFollowController* f = follower.get();
                const PlayerController* h = hero.get();
                return !f || !h ||
                       std::fabs(f->transform().position().x - h->transform().position().x) <= f->distanceThresholdIdle;
            },
            kFollowerWaitLimit, "the follower to step into the cabin; the cabin leaves without her");
        // She joins the cabin only if the wait succeeded and she still exists, since the condition
        // also holds once she is gone.
        if (NPCFollowController* f = follower.get(); close && f && elevatorTransform)
            f->transform().SetParent(elevatorTransform.get());
    }
    co_await engine::WaitSeconds(1);

    // The loop has to survive the scene load, because Arrive looks for this object by name and
    // stops it on landing.
    if (engine::AudioSource* sound = MakeRideSound()) engine::KeepAcrossLoads(sound->gameObject());
    co_await RideCabin(up);
    // The save holds the pending ride and its target as the scene to continue in.
    GameData::SaveGame();
    co_await FadeOutAndLoad(*this, GameData::GetInstance()->elevator.nextSceneName, 1);
}

// ---- The arrival ----

void ElevatorLoadLevel::ElevatorArrive() { StartRoutine(Arrive(GameData::GetInstance()->elevator.isGoingUp)); }

engine::Routine ElevatorLoadLevel::Arrive(bool goingUp) {
    // A ride resumed from a save has no sound object carried over from the last scene, so a new
    // one is made.
    engine::GameObject* carried = engine::GameObject::Find(kRideSoundName);
    engine::AudioSource* carriedSource = carried ? carried->GetComponent<engine::AudioSource>() : nullptr;
    engine::Ref<engine::AudioSource> sound = carriedSource ? carriedSource : MakeRideSound();
    engine::Ref<PlayerController> hero = engine::FindFirst<PlayerController>();
    engine::Ref<NPCFollowController> follower = NPCFollowController::FindInScene();
    engine::Ref<engine::BoxCollider> heroCollider;
    if (PlayerController* h = hero.get()) heroCollider = h->gameObject().GetComponent<engine::BoxCollider>();
    // Off while the cabin carries him, so that he touches nothing on the way; it comes back once
    // he stands on the floor.
    if (engine::BoxCollider* c = heroCollider.get()) c->SetEnabled(false);
    // The cabin starts a floor's ride away and comes in.
    ShiftCabin(goingUp ? -kRideDistance : kRideDistance);
    if (PlayerController* h = hero.get(); h && elevatorTransform) {
        h->transform().SetPosition(elevatorTransform->position());
        h->transform().SetParent(elevatorTransform.get());
    }
    HidePanel();
    SetCameraFollows(false);
    co_await engine::NextFrame();

    if (engine::FindFirst<InventoryController>() || !GameData::GetInstance()->isOnCanvas) {
        GameEventManager::OnIsOnCanvas();
        GameEventManager::OnCommonCanvasDisable();
    }
    NPCSpawnerController* spawner = hero ? hero->gameObject().GetComponent<NPCSpawnerController>() : nullptr;
    // Without a follower in the scene, the hero's spawner may still be about to make one, so the
    // ride is held for her.
    if (!follower && spawner && spawner->canSpawn) {
        engine::Ref<NPCSpawnerController> spawnerRef = spawner;
        co_await WaitForCondition(
            [spawnerRef] {
                // The spawned object must already carry its follow controller, since that is what
                // gets fetched below. A vanished spawner ends the wait.
                const NPCSpawnerController* s = spawnerRef.get();
                return !s || (s->NPC && s->NPC->GetComponent<NPCFollowController>());
            },
            kFollowerWaitLimit, "the follower to appear; the cabin rides without her");
        if (NPCSpawnerController* s = spawnerRef.get(); s && s->NPC)
            follower = s->NPC->GetComponent<NPCFollowController>();
    }
    if (NPCFollowController* f = follower.get(); f && elevatorTransform) {
        const engine::Vector3 heroLocal = hero ? hero->transform().localPosition() : engine::Vector3{};
        f->transform().SetParent(elevatorTransform.get());
        // Placed in cabin coordinates at her idle distance: with the hero at local x 0 and a
        // threshold of 1.5, she stands at 1.5.
        f->transform().SetLocalPosition(heroLocal + engine::Vector3{f->distanceThresholdIdle, 0, 0});
        f->SetEnabled(true);
    }
    co_await engine::WaitSeconds(1);
    co_await RideCabin(goingUp);

    GameData* data = GameData::GetInstance();
    // Cleared in memory now, but this routine saves only at its end, together with the new floor.
    data->elevator.hasElevatorLoadLevel = false;
    if (PlayerController* h = hero.get()) {
        // He leaves the cabin first and is then set in world space, keeping his x and taking the
        // floor's height.
        h->transform().SetParent(nullptr);
        h->transform().SetPosition({h->transform().position().x, kFloorY, 0});
    }
    if (NPCFollowController* f = follower.get()) {
        f->transform().SetParent(nullptr);
        // Taken after the hero was put down, so she shares his height: from (5, -3.3, 0) and a
        // threshold of 1.5 she gets (6.5, -3.3, 0). Without a hero she is moved from where she
        // stands.
        const engine::Vector3 beside = hero ? hero->transform().position() : f->transform().position();
        f->transform().SetPosition(beside + engine::Vector3{f->distanceThresholdIdle, 0, 0});
    }
    SetCameraFollows(true);
    if (engine::BoxCollider* c = heroCollider.get()) c->SetEnabled(true);
    co_await Impact(sound);

    if (engine::AudioSource* s = sound.get()) engine::Destroy(&s->gameObject());
    data->elevator.elevatorCurrentScene = ThisScene();
    // Must come before the save below to be part of it.
    if (overrideRespawnIndex) data->RespawnPoint = respawnIndex;
    GameData::SaveGame();
    // Gives back the HUD and leaves the canvas state that the start of the arrival set.
    Close();
}

// ---- Shared steps ----

engine::Routine ElevatorLoadLevel::RideCabin(bool up) {
    engine::Transform* cabin = elevatorTransform.get();
    // Without a cabin the ride takes no time, and the callers still go on to their saving and
    // loading.
    if (!cabin) co_return;
    // Lands exactly a floor's ride from where it began, at any frame rate.
    const float target = cabin->position().y + (up ? kRideDistance : -kRideDistance);
    co_await MoveAxisTowards(elevatorTransform, Axis::Y, target, kRideSpeed);
}

engine::Routine ElevatorLoadLevel::Impact(engine::Ref<engine::AudioSource> source) {
    AudioData* catalogue = AudioData::Catalogue();
    engine::AudioClip* impact = catalogue ? catalogue->elevatorArrivalImpact.get() : nullptr;
    if (engine::AudioSource* s = source.get()) {
        // The loop ends first, or it would sound on beneath the impact.
        s->Stop();
        if (impact) s->PlayOneShot(impact, catalogue->elevatorArrivalImpactVolume);
    }
    if (!impact) engine::Log::Warning("no elevator arrival impact (GameData.audioClips.elevatorArrivalImpact)");
    // Callers may destroy the source as soon as this returns, so the wait covers the whole clip;
    // without a clip it is zero seconds.
    co_await engine::WaitSeconds(impact ? impact->length() : 0);
}

engine::AudioSource* ElevatorLoadLevel::MakeRideSound() {
    engine::GameObject* object = engine::GameObject::Create(kRideSoundName);
    // Made while inactive so that it starts only once it holds its clip.
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    // Activation must not start the sound by itself; the Play below is its only start.
    source->playOnEnable = false;
    source->loop = true;
    source->clip = elevatorAudioClip;
    source->outputAudioMixerGroup = sfxMixer;
    object->SetActive(true);
    source->Play();
    return source;
}

void ElevatorLoadLevel::PlayOwn(const engine::AssetRef<engine::AudioClip>& clip) {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Warning(gameObject().name, ": the elevator has no audio source for its buttons");
        return;
    }
    // Button and call sounds share one source, so a new one cuts off the one before.
    source->Stop();
    source->clip = clip;
    source->Play();
}

void ElevatorLoadLevel::ShiftCabin(float dy) {
    // The shift is relative to where the cabin stands, so repeated shifts add up.
    if (engine::Transform* cabin = elevatorTransform.get())
        cabin->SetPosition(cabin->position() + engine::Vector3{0, dy, 0});
}

void ElevatorLoadLevel::SetMovementBlock(bool shown) {
    if (engine::GameObject* block = movementBlock.get()) block->SetActive(shown);
}

void ElevatorLoadLevel::SetCameraFollows(bool follows) {
    if (auto* camera = engine::FindFirst<CameraController>()) camera->SetEnabled(follows);
}

void ElevatorLoadLevel::HidePanel() {
    if (engine::GameObject* box = elevatorBox.get()) box->SetActive(false);
}

// ---- Description ----

void ElevatorLoadLevel::Describe(engine::TypeBuilder<ElevatorLoadLevel>& t) {
    t.Base<engine::Component>();
    using E = ElevatorLoadLevel;
    t.Field("floors", &E::floors);
    t.Field("elevatorTransform", &E::elevatorTransform);
    t.Field("elevatorBox", &E::elevatorBox);
    t.Field("elevatorAudioClip", &E::elevatorAudioClip);
    t.Field("sfxMixer", &E::sfxMixer);
    t.Field("movementBlock", &E::movementBlock);
    t.Field("inventory", &E::inventory);
    t.Field("buttonClickInsideClip", &E::buttonClickInsideClip);
    t.Field("elevatorCallClip", &E::elevatorCallClip);
    t.Field("overrideRespawnIndex", &E::overrideRespawnIndex);
    t.Field("respawnIndex", &E::respawnIndex);
    t.Field("boxEnabled", &E::boxEnabled);
    t.Field("isCalling", &E::isCalling);
    t.Field("isAfterRovad", &E::isAfterRovad);
    t.Field("currentLeveIndex", &E::currentLeveIndex);
    t.Field("selected", &E::selected);
    t.Method("ElevatorCall", &E::ElevatorCall);
    t.Method("SelectLevel", &E::SelectLevel);
    t.Method("Close", &E::Close);
    t.Method("ElevatorArrive", &E::ElevatorArrive);
}

}  // namespace game
