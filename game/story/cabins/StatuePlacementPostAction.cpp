/*
 * Runs a four-socket statue riddle from the first drop to the opened door. DoAction reads the
 * sockets' holders into placed and the saved pattern, and refreshes looks and pick-ups. OnFrame
 * polls HasFinished until placed equals pattern, then starts the FirstLight routine once; DoAction
 * starts CutSceneBarOpen when the pattern is right and the hand has been touched. While either
 * routine has cutSceneStarted set, DoAction turns calls away. OnCreated picks the state to come
 * back to: door open, riddle solved but hand untouched, or sockets partly filled.
 */
#include "game/story/cabins/StatuePlacementPostAction.h"

#include <array>
#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/TimeWaits.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/InventoryItem.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayerController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/StoryFlags.h"
#include "game/world/ItemPlacementFromInventory.h"

namespace game {
namespace {

// Item names of the statues, in statue order.
constexpr std::array<std::string_view, StatuePlacementPostAction::kSockets> kStatueNames{
    "پری قرمز",        // red fairy
    "اردک سبز",        // green duck
    "عبادتگاه بنفش",   // purple shrine
    "اژدهای نارنجی",   // orange dragon
};

// The cutscene camera's size while it looks at the lights.
constexpr float kLightViewSize = 0.5f;

// An unset reference is passed over, so callers can hand in optional scene objects without
// checking them first.
void SetShown(InteractionController* interaction, bool shown) {
    if (interaction) interaction->gameObject().SetActive(shown);
}

// The statue's own pick-up flag: set while it stands in a socket, so its
// pick-up elsewhere does not offer it again.
void MarkStatueAway(const InventoryItem& statue) {
    if (statue.hasStepIndex) RiddleChecks::SetStep(statue.stepIndex, true);
}

}  // namespace

// The comparison is exact, so an item's itemName must match its table entry character for
// character. The purple shrine, third in the table, gives 2.
int StatuePlacementPostAction::GetStatueSpriteRendererIndex(std::string_view itemName) {
    for (std::size_t i = 0; i < kStatueNames.size(); ++i)
        if (kStatueNames[i] == itemName) return static_cast<int>(i);
    // An unknown name gets the same answer as the first statue, so the result alone does not prove
    // a match.
    return 0;
}

std::string StatuePlacementPostAction::GetStatueItemNameByIndex(int index) {
    // The check covers -1, the mark of an empty socket, which would otherwise turn into a huge
    // index when cast to size_t.
    if (index < 0 || index >= kSockets) return {};
    return std::string(kStatueNames[static_cast<std::size_t>(index)]);
}

// ---- Creation ----

void StatuePlacementPostAction::OnCreated() {
    CopyFlag(*this);
    // Start from the unsolved look of the hand; HasFinished below swaps the two objects if the
    // restored sockets turn out right.
    SetShown(bloodyHand.get(), false);
    SetShown(bloodyHandBeforeCorrect.get(), true);
    // A saved socket that names no statue reads as empty: handing its holder
    // an item that does not exist would break the take-back.
    const std::vector<int>& saved = GameData::GetInstance()->statueCurrentPattern;
    placed.assign(kSockets, -1);
    // A saved list of 2, 7, -1 gives placed 2, -1, -1, -1: 7 is out of range, and the socket
    // beyond the list's end keeps its -1.
    for (std::size_t i = 0; i < placed.size() && i < saved.size(); ++i)
        if (saved[i] >= 0 && saved[i] < kSockets) placed[i] = saved[i];
    if (isActivated) {
        HasBeenActivated();
        return;
    }
    // The sockets are loaded before the check because loading can empty one whose statue is not in
    // the catalogue, and the riddle then no longer counts as solved.
    LoadAlreadyPlacedStatues();
    if (HasFinished()) {
        LightUp(0);
        DisableInteractions();
        // Without this OnFrame would see correct set and play the first light again after every
        // reload.
        firstCutsceneFinished = true;
    }
}

// Builds the end state directly, without reading placed or playing a cutscene: socket k shows
// statue k, both lights are lit and the way through is shown. The script's own object is hidden
// last.
void StatuePlacementPostAction::HasBeenActivated() {
    DisableInteractions();
    LightUp(0);
    LightUp(1);
    for (int socket = 0; socket < kSockets; ++socket) ShowStatueLook(socket, socket);
    // The bar's whole object is hidden here, where the cutscene plays its opening animation
    // instead.
    if (engine::Animator* door = doorBarOpenAnim.get()) door->gameObject().SetActive(false);
    SetShown(statuePickUp.get(), false);
    SetShown(bloodyHandBeforeCorrect.get(), false);
    DoorUnlocked();
    gameObject().SetActive(false);
}

// Rebuilds each filled socket from its statue number: number to name, name to catalogue item, item
// to holder, look and pick-up. The holder needs the item back because DoAction reads the holders,
// not placed.
void StatuePlacementPostAction::LoadAlreadyPlacedStatues() {
    for (int socket = 0; socket < kSockets; ++socket) {
        const int statue = placed[static_cast<std::size_t>(socket)];
        if (statue == -1) continue;
        const std::string name = GetStatueItemNameByIndex(statue);
        // The table's name is used as the catalogue id here, while DoAction matches it against
        // itemName, so a statue's id and itemName both have to equal its table entry.
        InventoryItem* item = GameData::GetInstance()->GetItemById(name);
        if (!item) {
            engine::Log::Warning("StatuePlacementPostAction on ", gameObject().name, ": the statue \"", name,
                                 "\" is not in the item catalogue; socket ", socket, " stays empty");
            // Only the working copy is emptied; the saved pattern keeps its number.
            placed[static_cast<std::size_t>(socket)] = -1;
            continue;
        }
        if (ItemPlacementFromInventory* holder = RiddleChecks::At(items, socket)) {
            holder->placedItem = engine::AssetRef<InventoryItem>(item);
            holder->itemName = item->itemName;
        } else {
            // The result is dropped on purpose: no holder was found, and the call is made only for
            // the check on the list's length. The statue is still shown below.
            RiddleChecks::InRange(socket, items.size(), *this, "items");
        }
        ShowInSocket(socket, statue, *item);
    }
}

// ---- The sockets ----

void StatuePlacementPostAction::DoAction() {
    // Nothing is read or saved during a cutscene or after the door has opened, so a running
    // routine cannot be started a second time from here.
    if (cutSceneStarted || isActivated) return;
    // This is a reference, so the writes below go straight into the game data.
    std::vector<int>& saved = GameData::GetInstance()->statueCurrentPattern;
    for (int socket = 0; socket < kSockets; ++socket) {
        ItemPlacementFromInventory* holder = RiddleChecks::At(items, socket);
        InventoryItem* item = holder ? holder->placedItem.get() : nullptr;
        // An empty holder is skipped, not recorded as -1: this loop only adds or replaces statues.
        // Clearing a socket is left to users of PlacedStatues, which hands out placed itself.
        if (!item) continue;
        const int statue = GetStatueSpriteRendererIndex(item->itemName);
        ShowInSocket(socket, statue, *item);
        placed[static_cast<std::size_t>(socket)] = statue;
        // A saved list shorter than four is not grown; a statue in a socket past its end shows and
        // counts in placed but is not kept.
        if (RiddleChecks::InRange(socket, saved.size(), *this, "GameData.statueCurrentPattern"))
            saved[static_cast<std::size_t>(socket)] = statue;
    }
    // HasFinished stands first because it also updates correct and the hand objects, which must
    // happen even when the hand has not been touched.
    if (HasFinished() && handTouched) StartRoutine(CutSceneBarOpen());
}

void StatuePlacementPostAction::ShowInSocket(int socket, int statue, InventoryItem& item) {
    ShowStatueLook(socket, statue);
    if (InteractionController* pickUp = RiddleChecks::At(itemPickUp, socket)) {
        pickUp->gameObject().SetActive(true);
        // The pick-up gets the very item now in the socket, so taking it back returns that statue
        // and not one placed there earlier.
        pickUp->item = engine::AssetRef<BaseItem>(&item);
    } else {
        RiddleChecks::InRange(socket, itemPickUp.size(), *this, "itemPickUp");
    }
    MarkStatueAway(item);
}

void StatuePlacementPostAction::ShowStatueLook(int socket, int statue) {
    engine::GameObject* place = RiddleChecks::At(places, socket);
    if (!place) {
        RiddleChecks::InRange(socket, places.size(), *this, "places");
        return;
    }
    engine::Transform& looks = place->transform();
    // Looks are cleared before one is shown, so changing a socket from statue 1 to 3 does not
    // leave both visible. Children past the fourth are left alone.
    for (int k = 0; k < kSockets && k < looks.childCount(); ++k) looks.GetChild(k)->gameObject().SetActive(false);
    if (RiddleChecks::InRange(statue, static_cast<std::size_t>(looks.childCount()), *this, "a socket's statue looks"))
        looks.GetChild(statue)->gameObject().SetActive(true);
}

// Not a plain query: it writes correct either way and swaps the hand objects on success. With
// pattern 0, 1, 2, 3, a placed list of 0, 1, 3, 2 fails at socket 2. A list that is too short
// counts as wrong.
bool StatuePlacementPostAction::HasFinished() {
    for (std::size_t i = 0; i < static_cast<std::size_t>(kSockets); ++i) {
        if (i >= placed.size() || i >= pattern.size() || placed[i] != pattern[i]) {
            correct = false;
            return false;
        }
    }
    correct = true;
    SetShown(bloodyHand.get(), true);
    SetShown(bloodyHandBeforeCorrect.get(), false);
    return true;
}

void StatuePlacementPostAction::SetHoldersAndPickUpsShown(bool shown) {
    for (const auto& pickUp : itemPickUp) SetShown(pickUp.get(), shown);
    for (const auto& holder : items)
        if (ItemPlacementFromInventory* h = holder.get()) h->gameObject().SetActive(shown);
}

void StatuePlacementPostAction::DisableInteractions() { SetHoldersAndPickUpsShown(false); }

// Hides holders and pick-ups itself, so it can be called alone, as the restore and the second
// cutscene both do.
void StatuePlacementPostAction::DoorUnlocked() {
    SetHoldersAndPickUpsShown(false);
    SetShown(unlockedDoor.get(), true);
}

void StatuePlacementPostAction::HandTouch() {
    // The touch is remembered before DoAction runs, so if that call is turned away a later one can
    // still open the door.
    handTouched = true;
    DoAction();
}

void StatuePlacementPostAction::LightUp(int light) {
    engine::GameObject* lamp = RiddleChecks::At(onLights, light);
    if (!lamp) {
        RiddleChecks::InRange(light, onLights.size(), *this, "onLights");
        return;
    }
    engine::Transform& looks = lamp->transform();
    // Asking for child 1 ensures that both looks exist; a light with a single child is left
    // unchanged instead of half switched.
    if (!RiddleChecks::InRange(1, static_cast<std::size_t>(looks.childCount()), *this, "a light's lit and unlit looks"))
        return;
    looks.GetChild(0)->gameObject().SetActive(true);
    looks.GetChild(1)->gameObject().SetActive(false);
}

// ---- The cutscenes ----

void StatuePlacementPostAction::OnFrame() {
    // Once correct is set the sockets are no longer compared each frame.
    if (!correct) {
        correct = HasFinished();
        if (!correct) return;
    }
    if (!firstCutsceneFinished && !isActivated) {
        // Set before the routine starts, because the routine spans many frames and OnFrame would
        // otherwise start another in the next one.
        firstCutsceneFinished = true;
        FirstCorrectCutScene();
    }
}

void StatuePlacementPostAction::FirstCorrectCutScene() { StartRoutine(FirstLight()); }

void StatuePlacementPostAction::TakeFaderAndHero() {
    fading = engine::FindFirst<FadingSystemSimple>();
    player = engine::FindFirst<PlayerController>();
    // Before his controller has started he has no energy yet, and Idle would
    // read it.
    if (PlayerController* hero = player.get(); hero && hero->hasStarted()) hero->Idle();
}

namespace {

// The scene camera steps aside for the cutscene camera, which looks at `view`.
engine::Camera* HandToCutSceneCamera(engine::Camera* main, engine::Camera* cutscene, engine::Transform* view) {
    // One camera goes off before the other comes on, and HandBackToMainCamera keeps the same
    // order, so the two are not active together.
    if (main) main->gameObject().SetActive(false);
    if (cutscene) {
        if (view) cutscene->transform().SetPosition(view->position());
        cutscene->orthographicSize = kLightViewSize;
        cutscene->gameObject().SetActive(true);
    }
    return main;
}

void HandBackToMainCamera(engine::Camera* main, engine::Camera* cutscene) {
    if (cutscene) cutscene->gameObject().SetActive(false);
    if (main) main->gameObject().SetActive(true);
}

}  // namespace

// From the start, the view changes at 1 second, the light comes on at 2 and the scene camera
// returns at 3.5.
engine::Routine StatuePlacementPostAction::FirstLight() {
    cutSceneStarted = true;
    TakeFaderAndHero();
    // The call is a toggle, so it is made only while the bar is open; otherwise it would open it.
    if (InventoryController* inventory = engine::FindFirst<InventoryController>();
        inventory && inventory->QuickInventory && inventory->QuickInventory->activeSelf())
        inventory->ToggleQuickInventory();
    co_await engine::WaitSeconds(1);

    auto cutscene = CutsceneBracket::Begin({.hideHud = true, .holdHero = false, .takeCamera = false});
    // Kept in a member so that the hand-back after the waits reaches the same camera that was
    // hidden.
    mainCamera_ = engine::Camera::Main();
    if (engine::Camera* main = mainCamera_.get()) cameraPosBeforeCutScene = main->transform().position();
    HandToCutSceneCamera(mainCamera_.get(), cutSceneCam.get(), cameraCutScene2nd.get());
    co_await engine::WaitSeconds(1);

    LightUp(0);
    if (engine::AudioSource* beep = beepSFX.get()) beep->Play();
    co_await engine::WaitSeconds(1.5);

    // Must be cleared before the DoAction call at the end, which would otherwise return at once.
    cutSceneStarted = false;
    HandBackToMainCamera(mainCamera_.get(), cutSceneCam.get());
    cutscene.End();
    // From here the solved pattern can no longer be disturbed through the sockets.
    DisableInteractions();
    // A touch of the hand while this cutscene ran was turned away by
    // DoAction; it is honoured now, or the door could never open.
    if (handTouched) DoAction();
}

// From the start, the second light comes on at 1 second, the camera reaches the door at 3, the bar
// opens at 4, the camera is back at 8 and the moment is marked done at 9.
engine::Routine StatuePlacementPostAction::CutSceneBarOpen() {
    // This routine never clears the flag, so further touches of the hand cannot replay the
    // opening.
    cutSceneStarted = true;
    // The follow camera is taken so that it leaves the door view alone.
    auto cutscene = CutsceneBracket::Begin({.hideHud = true, .holdHero = false, .takeCamera = true});
    TakeFaderAndHero();
    mainCamera_ = engine::Camera::Main();
    if (engine::Camera* main = mainCamera_.get()) cameraPosBeforeCutScene = main->transform().position();
    HandToCutSceneCamera(mainCamera_.get(), cutSceneCam.get(), cameraCutScene2nd.get());
    co_await engine::WaitSeconds(1);

    LightUp(1);
    if (engine::AudioSource* beep = beepSFX.get()) beep->Play();
    co_await engine::WaitSeconds(1);

    HandBackToMainCamera(mainCamera_.get(), cutSceneCam.get());
    // The position is read again just before the scene camera itself is moved to the door, so the
    // return goes to where it stood at that moment.
    if (engine::Camera* main = mainCamera_.get()) cameraPosBeforeCutScene = main->transform().position();
    if (FadingSystemSimple* fader = fading.get()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    if (engine::Camera* main = mainCamera_.get(); main && cameraCutScene)
        main->transform().SetPosition(cameraCutScene->position());
    co_await engine::WaitSeconds(1);

    if (engine::Animator* door = doorBarOpenAnim.get()) door->SetBool("Open", true);
    co_await engine::WaitSeconds(3);

    if (FadingSystemSimple* fader = fading.get()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    if (engine::Camera* main = mainCamera_.get()) main->transform().SetPosition(cameraPosBeforeCutScene);
    co_await engine::WaitSeconds(1);

    cutscene.End();
    DoorUnlocked();
    // Marked last: leaving the scene during the cutscene brings back the solved riddle from the
    // saved pattern, with the door still to open.
    MarkDone(*this);
}

// All fields but mainCamera_ are registered; that one is set afresh by each cutscene.
void StatuePlacementPostAction::Describe(engine::TypeBuilder<StatuePlacementPostAction>& t) {
    using S = StatuePlacementPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("items", &S::items);
    t.Field("statueSprite", &S::statueSprite);
    t.Field("statueSpriteRenderer", &S::statueSpriteRenderer);
    t.Field("places", &S::places);
    t.Field("itemPickUp", &S::itemPickUp);
    t.Field("unlockedDoor", &S::unlockedDoor);
    t.Field("bloodyHand", &S::bloodyHand);
    t.Field("bloodyHandBeforeCorrect", &S::bloodyHandBeforeCorrect);
    t.Field("statuePickUp", &S::statuePickUp);
    t.Field("pattern", &S::pattern);
    t.Field("placed", &S::placed);
    t.Field("allItems", &S::allItems);
    t.Field("onLights", &S::onLights);
    t.Field("doorBarOpenAnim", &S::doorBarOpenAnim);
    t.Field("handTouched", &S::handTouched);
    t.Field("correct", &S::correct);
    t.Field("cameraCutScene", &S::cameraCutScene);
    t.Field("cameraCutScene2nd", &S::cameraCutScene2nd);
    t.Field("cutSceneCam", &S::cutSceneCam);
    t.Field("cameraPosBeforeCutScene", &S::cameraPosBeforeCutScene);
    t.Field("cutSceneStarted", &S::cutSceneStarted);
    t.Field("beepSFX", &S::beepSFX);
    t.Field("firstCutsceneFinished", &S::firstCutsceneFinished);
    t.Field("fading", &S::fading);
    t.Field("player", &S::player);
    t.Method("HandTouch", &S::HandTouch);
    t.Method("FirstCorrectCutScene", &S::FirstCorrectCutScene);
    t.Method("DisableInteractions", &S::DisableInteractions);
    t.Method("DoorUnlocked", &S::DoorUnlocked);
}

}  // namespace game
