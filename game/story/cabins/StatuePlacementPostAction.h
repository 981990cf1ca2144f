#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/world/IStatuePlacement.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class FadingSystemSimple;
class InteractionController;
class InventoryItem;
class ItemPlacementFromInventory;
class PlayerController;

// The statue riddle of the second cabin. Four statues are dropped from the
// inventory onto four sockets; the sockets' holders run DoAction after each
// drop, and this script shows each placed statue, offers it back through the
// socket's pick-up and keeps the sockets in the saved statue pattern. Once
// every socket holds its own statue, a short cutscene lights the first light
// and the bloody hand shows; touching the hand lights the second light and
// opens the barred door in a second cutscene, which the step flag keeps.
//
// A statue is known by its index 0-3: its place in the solution and the
// child number of its look under every socket.
class StatuePlacementPostAction : public PostInteractionEventBase, public IStatuePlacement {
public:
    static constexpr int kSockets = 4;

    // The socket holders, in socket order.
    std::vector<engine::Ref<ItemPlacementFromInventory>> items;
    // Declared for authored data; not read.
    std::vector<engine::AssetRef<engine::Sprite>> statueSprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> statueSpriteRenderer;
    // One per socket; child k is the look of statue k.
    std::vector<engine::Ref<engine::GameObject>> places;
    // One per socket: the pick-up that takes the placed statue back.
    std::vector<engine::Ref<InteractionController>> itemPickUp;
    engine::Ref<InteractionController> unlockedDoor;
    engine::Ref<InteractionController> bloodyHand;
    engine::Ref<InteractionController> bloodyHandBeforeCorrect;
    engine::Ref<InteractionController> statuePickUp;
    // The statue each socket wants.
    std::vector<int> pattern{0, 1, 2, 3};
    // The statue in each socket, -1 for none.
    std::vector<int> placed{-1, -1, -1, -1};
    // Declared for authored data; not read.
    std::vector<engine::AssetRef<InventoryItem>> allItems;
    // The two lights; child 0 is the lit look, child 1 the unlit one.
    std::vector<engine::Ref<engine::GameObject>> onLights;
    // The barred door's animator, bool "Open".
    engine::Ref<engine::Animator> doorBarOpenAnim;
    bool handTouched = false;
    // Every socket holds its own statue; the holders hide once it is set.
    bool correct = false;
    // The door view and the light view.
    engine::Ref<engine::Transform> cameraCutScene;
    engine::Ref<engine::Transform> cameraCutScene2nd;
    engine::Ref<engine::Camera> cutSceneCam;
    engine::Vector3 cameraPosBeforeCutScene;
    bool cutSceneStarted = false;
    engine::Ref<engine::AudioSource> beepSFX;
    bool firstCutsceneFinished = false;
    // Found when a cutscene starts.
    engine::Ref<FadingSystemSimple> fading;
    engine::Ref<PlayerController> player;

    // Restores the sockets from the saved pattern, or the opened door from the flag.
    void OnCreated() override;
    // Plays the first light once, in the frame the pattern becomes right.
    void OnFrame() override;
    // A statue was dropped or the hand touched: the sockets are read again.
    void DoAction() override;
    void HandTouch();
    // Every socket holds its own statue; shows the bloody hand when so.
    bool HasFinished();
    // The statues can no longer be taken back or dropped.
    void DisableInteractions();
    void DoorUnlocked();
    void FirstCorrectCutScene();

    // The item name of statue `index`; empty for an index that is no statue.
    static std::string GetStatueItemNameByIndex(int index);

    bool StatuesCorrect() const override { return correct; }
    std::vector<int>& PlacedStatues() override { return placed; }
    // The statue an item name is; 0 for a name that is no statue.
    int GetStatueSpriteRendererIndex(std::string_view itemName) override;

    static void Describe(engine::TypeBuilder<StatuePlacementPostAction>& t);

private:
    void HasBeenActivated();
    void LoadAlreadyPlacedStatues();
    // Socket `socket` shows statue `statue` and offers it back as `item`.
    void ShowInSocket(int socket, int statue, InventoryItem& item);
    // Hides every statue look of socket `socket`, then shows statue `statue`'s.
    void ShowStatueLook(int socket, int statue);
    void LightUp(int light);
    void SetHoldersAndPickUpsShown(bool shown);
    void TakeFaderAndHero();
    engine::Routine FirstLight();
    engine::Routine CutSceneBarOpen();

    // The scene camera, hidden while the cutscene camera stands in for it.
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game
