#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"
#include "game/core/BaseItem.h"
#include "game/core/InventoryDocument.h"
#include "game/core/InventoryItem.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class Inventory;
class InventorySlot;
class InsideDocumentItemPickUp;
class InteractionController;
class PlayerController;
class ToyDrawer;

// The inventory screen of the shared HUD: the inventory button (mirrored
// onto the settings button), the quick inventory (a row of item slots and
// an item info panel), the document tab with its reader and zoom view, the
// pick-up pop-up that confirms an item handed over by a tappable object,
// the result panel that reports the pick-up, and drag-to-combine between
// two slots. It holds no item data: the held ids live in the game state
// and change through the Inventory facade on the same object, so nothing
// here saves; the next save of the game takes them.
//
// Its object is "the inventory object": hiding the HUD hides it, so the
// turn delay of the reader is kept as a time, not as a routine that the
// hide would end.
class InventoryController : public engine::Component {
public:
    enum class InventoryState { OnQuickInventory = 0, OnQuickAndDocument = 1, OnDocFullInfo = 2, Exit = 3 };

    // The texts the screen shows, exactly as the player reads them.
    static constexpr const char* kBackpackFullText = "کوله پشتی شما پر است";
    static constexpr const char* kAddedToBackpackText = "به کوله پشتی شما اضافه شد";
    static constexpr const char* kAddedToDocumentsText = "به مدارک شما اضافه شد";
    static constexpr const char* kNoDocumentsText = "مدرکی وجود ندارد ";
    // Seconds a timed result text stays up.
    static constexpr float kResultSeconds = 1;
    // Seconds the closing animations of the quick inventory and the document tab take.
    static constexpr float kCloseSeconds = 0.5f;
    // Seconds after a page turn before the next one is taken.
    static constexpr float kFlipSeconds = 1.5f;
    // How far the three HUD buttons move down when the screen is created, in canvas units.
    static constexpr float kButtonDrop = 50;

    // ---- Fields, in the screen's declaration order ----

    // The HUD belongs to scenes played as the companion: no hero is looked up;
    // the camera, the movement buttons and the tap-to-recover panel read it.
    bool isForNPC = false;
    // Name of the item being dragged from a slot; empty when none. Drop
    // targets compare it with what they want.
    std::string DragItemName;
    // Name of the item in the slot under the pointer during a drag.
    std::string DropItemName;
    // One slot per frame of the slot row, in frame order.
    std::vector<engine::Ref<InventorySlot>> _InventorySlots;
    // Frames of the slot row that were active when the screen was created.
    int inventoryCapacity = 0;
    // Held items and documents, in held order, as of the last refresh.
    std::vector<engine::AssetRef<InventoryItem>> inventoryitems;
    std::vector<engine::AssetRef<InventoryDocument>> inventoryDocuments;
    // The facade on the same object.
    engine::Ref<Inventory> inventory;
    // 1-based index of the document the list page shows.
    int PageIn = 1;
    // List page: "page / count" and the short line.
    engine::Ref<engine::Text> PageNumberShower;
    engine::Ref<engine::Text> ShortInfoShower;
    // Reader: title and text.
    engine::Ref<engine::Text> TitleDocumentShower;
    engine::Ref<engine::Text> InfoDocumentShower;
    // Reader: front and back page.
    engine::Ref<engine::Image> ImageDocument;
    engine::Ref<engine::Image> ImageDocumentBack;
    // List page: the document's icon.
    engine::Ref<engine::Image> imageDoc;
    // List page: the read button.
    engine::Ref<engine::GameObject> ReadButton;
    // The pending pick-up; callers may set it before PickUpItem.
    engine::AssetRef<BaseItem> _baseItem;
    // The pick-up pop-up: its confirm calls PickUpItem, its cancel PickUpItemCancel.
    engine::Ref<engine::GameObject> PickUpPopUp;
    // One-shot: the pick-up (or its cancel, or its result text) keeps the modal state.
    bool PickUpItemCancelKeepUIDisabled = false;
    // The pop-up's title (the item's name) and icon.
    engine::Ref<engine::Text> PopUpTitle;
    engine::Ref<engine::Image> PopUpimage;
    // The reader.
    engine::Ref<engine::GameObject> FullScreenInfo;
    // The reader shows the back page; kept from one document to the next.
    bool IsBack = false;
    // The reader page's animator: bool "IsBack", trigger "Flip".
    engine::Ref<engine::Animator> anim;
    // The scene's object "PostActions", whose children are the documents' story scripts.
    engine::Ref<engine::GameObject> postActions;
    // A page may be turned (false for kFlipSeconds after a turn).
    bool CanFlip = true;
    // The document tab; its animator has the trigger "close".
    engine::Ref<engine::GameObject> documentTab;
    // The quick inventory; its child 0 is the slot row, its animator has the trigger "close".
    engine::Ref<engine::GameObject> QuickInventory;
    // The result panel's text and the panel.
    engine::Ref<engine::Text> TextPopUp;
    engine::Ref<engine::GameObject> PanelTextPopup;
    // The scene's toy drawer, found when created.
    engine::Ref<ToyDrawer> toyDrawer;
    // The hero.
    engine::Ref<PlayerController> _playerController;
    // The interaction handed in by the three-argument pop-up; cleared only
    // when a pick-up completes.
    engine::Ref<InteractionController> interaction;
    // An object hidden and forgotten when the pick-up completes.
    engine::Ref<engine::GameObject> currentRiddleObject;
    // The document-tab button, the inventory button and the settings button of the HUD.
    engine::Ref<engine::GameObject> BtnDoc;
    engine::Ref<engine::GameObject> InventoryButton;
    engine::Ref<engine::GameObject> SettingsButton;
    // Button pictures.
    engine::AssetRef<engine::Sprite> InventoryDefaultIcon;
    engine::AssetRef<engine::Sprite> DocumentsDefaultIcon;
    engine::AssetRef<engine::Sprite> ClosePanelIcon;
    InventoryState inventoryState = InventoryState::Exit;
    // Plays every inventory sound.
    engine::Ref<engine::AudioSource> sfx;
    // Declared for authored data; the screen does not use it.
    engine::Ref<InteractionController> itemPickUp;
    // On the result panel: the item's icon, the backpack picture, the documents picture.
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> inventoryImage;
    engine::Ref<engine::Image> documentImage;
    // The item interaction that handed over the pending item (it writes this itself).
    engine::Ref<InteractionController> itemPickUpInteraction;
    // Whether PickUpItem shows the result text; every completed pick-up sets it back.
    bool showPickUpItemText = true;
    // The reader page's in-document pick-up.
    engine::Ref<InsideDocumentItemPickUp> insideDocument;
    // The zoom view and its two pages (the front page's parent carries the zoom animator).
    engine::Ref<engine::GameObject> DocumentImageZoomHolder;
    engine::Ref<engine::Image> DocumentImageZoomImage;
    engine::Ref<engine::Image> DocumentImageZoomImageBack;
    // The item info panel, its icon and its text.
    engine::Ref<engine::GameObject> itemInfo;
    engine::Ref<engine::Image> itemInfoImage;
    engine::Ref<engine::Text> itemInfoText;
    // The slot whose info is shown.
    engine::Ref<InventorySlot> currentlySelectedSlot;
    // Seconds the timed result text has been shown.
    float timer = 0;
    // The result text is timed.
    bool deactivateItempPickUpSuccess = false;
    // When the timed result text closes, the modal state stays raised.
    bool tempIsOffCanvasAfterPickUp = false;

    // ---- Lifecycle ----
    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;

    // ---- The screen ----

    // Shows or hides the inventory button (the settings button follows within a frame).
    void InventoryButtonSetActive(bool active);
    // Opens or closes the quick inventory; refused while the hero is not idle.
    void ToggleQuickInventory();
    // Re-reads the held items and documents into the slots and the document tab.
    void RefreshInventory() { UpdateData(); }
    void UpdateData();
    // Hides the quick inventory (the end of its closing animation).
    void CloseQuickInventory();
    // Picture of the inventory and document buttons for the current state.
    void UpdateInventoryIconStates();
    // The info panel for a slot; a second tap on the selected item closes it.
    void ShowItemInfo(InventorySlot* slot);
    // HUD hidden / shown through the event bus.
    void OnCommonCanvasDisable();
    void OnCommonCanvasEnable();

    // ---- Items ----

    // One use of the item (it leaves when spent), then refresh.
    void UseItem(engine::AssetRef<BaseItem> item);
    // Pick-up sound, the item joins the held ids, refresh.
    void AddItemToInventory(engine::AssetRef<InventoryItem> item);
    // A story script's reward: the result panel (untimed) and the item, with
    // no pop-up, no capacity test and no success event.
    void ItemAddedToInventoryPopUp(engine::AssetRef<InventoryItem> item);
    // The bus's pick-up request: ignored while the pop-up is shown.
    void PickUpItemPopUp(engine::AssetRef<BaseItem> item);
    // From a riddle or screen: no open-pop-up guard; `riddleObject` is hidden when the pick-up completes.
    void PickUpItemPopUp(BaseItem* item, engine::GameObject* riddleObject);
    // As above, remembering the interaction; its hasPickUpPopUpCancelEvent
    // decides whether the result text's close leaves the modal state.
    void PickUpItemPopUp(BaseItem* item, InteractionController* withInteraction, engine::GameObject* riddleObject);
    // The two-argument form that keeps the modal state after the pick-up.
    void PickUpItemOnCanvasSimple(BaseItem* item, engine::GameObject* riddleObject);
    // The pop-up's confirm: takes the pending item.
    void PickUpItem();
    // The pop-up's cancel.
    void PickUpItemCancel();
    void PlayItemAddedSound();
    // The combine sound (a slot's drag that combined two items).
    void PlayCombineSound();
    void SetBaseItem(engine::AssetRef<BaseItem> item) { _baseItem = item; }
    Inventory* GetInventory() const;
    void SetUICanvelEvent(bool value) { tempIsOffCanvasAfterPickUp = value; }
    // Close operations the result panel's control may use.
    void ForceClosePickUpItemTextPopUp();
    void DeactivateItemPickUpSuccessfulText();
    void StartDisActiveTextPop();

    // ---- Documents ----

    // Opens or closes the document tab.
    void DocumentTabOnclick();
    // Hides the document tab (the end of its closing animation).
    void CloseDocumentTab();
    void NextPage();
    void PreviousPage();
    // Opens the listed document in the reader (running its story script
    // while its step flag is clear).
    void ReadDocument();
    void ExitDocument();
    void ZoomInDocumentImage();
    void CloseZoomDocumentImage();
    // Turn the reader's or the zoom view's page.
    void Flip();
    void FlipZoom();
    bool IsBackDocument() const { return IsBack; }
    // After 1 s: turn to the other side and show its page on the reader's
    // front image, or on `image`.
    void ChangeImage();
    void ChangeImage(engine::Image* image);

    static void Describe(engine::TypeBuilder<InventoryController>& t);

private:
    // Pick-up.
    void ShowPickUpPopUp(BaseItem& item);
    void ShowResult(const BaseItem* item, const char* text, bool documentPicture);
    void StartResultTimer();
    void TickResultText();
    bool ConfirmKeepOut(BaseItem& item);
    bool RefuseForSpace(BaseItem& item);
    void InteractionRiddleDone();
    void HideCurrentRiddleObject();
    engine::Routine DisActiveTextPop();

    // Screen.
    void OpenQuickInventory();
    void CloseQuickInventoryAnimated();
    void MirrorSettingsButton();
    void WatchItemInfo();
    void TintFrame(InventorySlot* slot, const engine::Color& color);
    void PlaySound(const engine::AssetRef<engine::AudioClip>& clip, float volume);
    void PlayToggleSound();
    void PlayDocumentSound();
    void ReadHeld();
    void FillSlots();
    engine::Routine CloseQuickInventoryLater();
    engine::Routine CloseDocumentTabLater();
    bool Shown(const engine::Ref<engine::GameObject>& object) const;
    void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    Inventory& Facade();

    // Documents.
    void UpdateDocumentList();
    InventoryDocument* ListedDocument() const;
    void RunDocumentScript(const InventoryDocument& document);
    void TakeInventoryButtonOutOfUse(bool outOfUse);
    void TurnPage(engine::Animator* pageAnimator);
    void RestoreFlip();
    engine::Animator* ZoomAnimator() const;
    engine::GameObject* PageHolder() const;
    engine::Routine ChangeImageLater(engine::Ref<engine::Image> image);

    // The parts of the inventory and settings buttons the mirror copies between.
    struct MirrorParts {
        engine::Ref<engine::Button> fromButton;
        engine::Ref<engine::Button> toButton;
        engine::Ref<engine::Image> fromImage;
        engine::Ref<engine::Image> toImage;
        bool looked = false;
    };
    MirrorParts mirror_;
    // Held ids without a catalogue entry, logged once each.
    std::set<std::string> unknownIds_;
    // Items whose missing icon was logged.
    std::set<std::string> iconlessItems_;
    // Game time at which CanFlip comes back; negative when no turn is pending.
    double flipBackAt_ = -1;
    // The document the reader shows.
    engine::AssetRef<InventoryDocument> reading_;
    // Pending closing routines, stopped when the panel opens again first.
    engine::RoutineHandle closingQuickInventory_;
    engine::RoutineHandle closingDocumentTab_;
};

}  // namespace game
