// The document half of the inventory screen: the document tab's list page
// and paging, the reader with its two pages, the zoom view, page turns, and
// the story script a document starts while its step flag is clear.
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InsideDocumentItemPickUp.h"
#include "game/player/InventoryController.h"

namespace game {

namespace {

// The inventory button's alpha while a document is open, and back in use (200/255).
constexpr float kButtonHiddenAlpha = 0;
// White at this alpha is what TakeInventoryButtonOutOfUse gives the button back, whatever colour
// it had before the document opened.
constexpr float kButtonAlpha = 0.78431374f;

// A missing image is skipped, so callers need no check of their own. The sprite is assigned as it
// comes, even when the reference is empty.
void SetSprite(const engine::Ref<engine::Image>& image, const engine::AssetRef<engine::Sprite>& sprite) {
    if (engine::Image* i = image.get()) i->sprite = sprite;
}

}  // namespace

// ---- The list page ----

InventoryDocument* InventoryController::ListedDocument() const {
    // PageIn counts from 1 and the vector from 0: with two documents held, PageIn 2 reads index 1,
    // while 0 or 3 gives null. An empty list gives null for every PageIn, which is how
    // ReadDocument knows there is nothing to open.
    const int count = static_cast<int>(inventoryDocuments.size());
    if (PageIn < 1 || PageIn > count) return nullptr;
    return inventoryDocuments[static_cast<std::size_t>(PageIn - 1)].get();
}

void InventoryController::UpdateDocumentList() {
    const int count = static_cast<int>(inventoryDocuments.size());
    // Held documents can shrink (a chapter change clears them): the page
    // stays within what is held.
    if (count > 0) PageIn = std::clamp(PageIn, 1, count);
    engine::Image* icon = imageDoc.get();
    engine::Text* page = PageNumberShower.get();
    engine::Text* shortInfo = ShortInfoShower.get();
    // With nothing held, PageIn keeps its old value; the clamp above brings it into range once a
    // document is held again.
    if (count == 0) {
        SetShown(ReadButton, false);
        if (page) page->text.clear();
        if (shortInfo) shortInfo->text = kNoDocumentsText;
        if (icon) icon->SetEnabled(false);
        return;
    }
    // The clamp must come first: it puts PageIn between 1 and count, so the index behind this
    // dereference is in range.
    const InventoryDocument& listed = *ListedDocument();
    if (icon) {
        icon->SetEnabled(true);
        icon->sprite = listed.itemIcon;
    }
    if (page) page->text = std::to_string(PageIn) + " / " + std::to_string(count);
    SetShown(ReadButton, true);
    if (shortInfo) shortInfo->text = listed.docShortInfo;
}

void InventoryController::NextPage() {
    const int count = static_cast<int>(inventoryDocuments.size());
    if (count < 1) return;
    // Paging wraps around: with three documents, page 3 leads to page 1. The count is that of the
    // last refresh, and UpdateData then reads the held documents again.
    PageIn = PageIn >= count ? 1 : PageIn + 1;
    UpdateData();
}

void InventoryController::PreviousPage() {
    const int count = static_cast<int>(inventoryDocuments.size());
    if (count < 1) return;
    // Wraps the other way: with three documents, page 1 leads to page 3.
    PageIn = PageIn <= 1 ? count : PageIn - 1;
    UpdateData();
}

// ---- The tab ----

void InventoryController::DocumentTabOnclick() {
    if (Shown(documentTab)) {
        if (auto* animator = documentTab->GetComponent<engine::Animator>()) animator->SetTrigger("close");
        // The tab stays active while its closing animation plays; the routine hides it after
        // kCloseSeconds. The handle is kept so that opening can stop it.
        if (isActiveAndEnabled()) closingDocumentTab_ = StartRoutine(CloseDocumentTabLater());
        inventoryState = InventoryState::OnQuickInventory;
    } else {
        // A close still under way would hide the tab that is opening again.
        StopRoutine(closingDocumentTab_);
        SetShown(itemInfo, false);
        SetShown(documentTab, true);
        // A "close" trigger still set from an earlier close would otherwise start the closing
        // animation on the tab just opened.
        if (auto* animator = documentTab->GetComponent<engine::Animator>()) animator->ResetTrigger("close");
        inventoryState = InventoryState::OnQuickAndDocument;
    }
    // The button pictures follow inventoryState, so this has to come after both branches have set
    // it.
    UpdateInventoryIconStates();
}

engine::Routine InventoryController::CloseDocumentTabLater() {
    co_await engine::WaitSeconds(kCloseSeconds);
    CloseDocumentTab();
}

void InventoryController::CloseDocumentTab() { SetShown(documentTab, false); }

// ---- The reader ----

void InventoryController::ReadDocument() {
    InventoryDocument* d = ListedDocument();
    if (!d) return;
    // The reader keeps its own document, apart from PageIn, so the zoom view and ChangeImage stay
    // with what was opened even if the list page moves.
    reading_ = d;
    // Nothing here sets the step flag, so each reading starts the script again until the step is
    // recorded elsewhere.
    if (d->hasPostAction && !PostInteractionEventBase::ReadStep(d->stepIndex)) RunDocumentScript(*d);

    const bool hasInner = static_cast<bool>(d->insideDocument);
    // Both references are written on every reading. Clearing them for a document without an inner
    // one keeps the previous document's pick-up from carrying over to this page.
    if (InsideDocumentItemPickUp* pickUp = insideDocument.get()) {
        pickUp->document = hasInner ? d->insideDocument : engine::AssetRef<InventoryDocument>();
        pickUp->preDocument = hasInner ? engine::AssetRef<InventoryDocument>(d) : engine::AssetRef<InventoryDocument>();
    }
    SetShown(FullScreenInfo, true);
    if (engine::Animator* page = anim.get()) page->SetBool("IsBack", IsBack);
    TakeInventoryButtonOutOfUse(true);
    if (engine::Text* title = TitleDocumentShower.get()) title->text = d->itemName;
    if (engine::Text* text = InfoDocumentShower.get()) text->text = d->itemInfo;
    // Once the inner document is held the page shows it taken, for as long
    // as the game runs (the entry itself changes, in memory only).
    if (hasInner && GameData::GetInstance()->HasDocument(*d->insideDocument)) {
        // insideDocumentIsBack tells which side shows the inner document; only that side is
        // swapped for pageSprite.
        if (d->insideDocumentIsBack) d->backPage = d->pageSprite;
        else d->frontPage = d->pageSprite;
    }
    // Set after the swap above, so the page already shows the inner document as taken on this
    // reading.
    SetSprite(ImageDocument, d->frontPage);
    SetSprite(ImageDocumentBack, d->backPage);
}

// The script the document starts; a missing one is an authoring fault that
// leaves the reading itself alone.
void InventoryController::RunDocumentScript(const InventoryDocument& document) {
    // Looked up on first need and then kept in the field.
    if (!postActions) postActions = engine::GameObject::Find("PostActions");
    engine::GameObject* holder = postActions.get();
    if (!holder) {
        engine::Log::Warning("InventoryController: document \"", document.itemName,
                             "\" has a story script but the scene has no object \"PostActions\"");
        return;
    }
    // A negative index never reaches GetChild; it ends in the same warning as a child without a
    // script.
    engine::Transform* child = document.actionIndex >= 0 ? holder->transform().GetChild(document.actionIndex) : nullptr;
    PostInteractionEventBase* script = child ? child->gameObject().GetComponent<PostInteractionEventBase>() : nullptr;
    if (!script) {
        engine::Log::Warning("InventoryController: \"PostActions\" has no story script at child ", document.actionIndex,
                             " for document \"", document.itemName, "\"");
        return;
    }
    script->DoAction();
}

void InventoryController::TakeInventoryButtonOutOfUse(bool outOfUse) {
    engine::GameObject* button = InventoryButton.get();
    if (!button) return;
    // The object stays active and is only made transparent, so the control and the raycast target
    // must be switched off too, or the invisible button would still take taps.
    if (auto* control = button->GetComponent<engine::Button>()) control->SetEnabled(!outOfUse);
    if (auto* image = button->GetComponent<engine::Image>()) {
        image->raycastTarget = !outOfUse;
        image->color = engine::Color{1, 1, 1, outOfUse ? kButtonHiddenAlpha : kButtonAlpha};
    }
}

void InventoryController::ExitDocument() {
    SetShown(FullScreenInfo, false);
    TakeInventoryButtonOutOfUse(false);
}

// ---- The zoom view ----

engine::GameObject* InventoryController::PageHolder() const {
    engine::Image* front = ImageDocument.get();
    engine::GameObject* page = front ? front->gameObject().parentObject() : nullptr;
    return page ? page->parentObject() : nullptr;
}

engine::Animator* InventoryController::ZoomAnimator() const {
    engine::Image* front = DocumentImageZoomImage.get();
    engine::GameObject* page = front ? front->gameObject().parentObject() : nullptr;
    return page ? page->GetComponent<engine::Animator>() : nullptr;
}

void InventoryController::ZoomInDocumentImage() {
    if (engine::GameObject* holder = PageHolder()) holder->SetActive(false);
    SetShown(DocumentImageZoomHolder, true);
    if (engine::Animator* zoom = ZoomAnimator()) zoom->SetBool("IsBack", IsBack);
    if (InventoryDocument* d = reading_.get()) {
        SetSprite(DocumentImageZoomImage, d->frontPage);
        SetSprite(DocumentImageZoomImageBack, d->backPage);
    }
    InsideDocumentItemPickUp* pickUp = insideDocument.get();
    // The linked pick-up gets the same pair of documents, so both instances work on the same inner
    // document.
    if (pickUp && pickUp->document)
        if (InsideDocumentItemPickUp* twin = pickUp->anotherOne.get()) {
            twin->document = pickUp->document;
            twin->preDocument = pickUp->preDocument;
        }
}

void InventoryController::CloseZoomDocumentImage() {
    SetShown(DocumentImageZoomHolder, false);
    if (engine::GameObject* holder = PageHolder()) holder->SetActive(true);
    // FlipZoom turns only the zoom view's animator. Passing IsBack on here brings the reader's
    // page to the side last seen in the zoom view.
    if (engine::Animator* page = anim.get()) page->SetBool("IsBack", IsBack);
}

// ---- Turning pages ----

void InventoryController::Flip() { TurnPage(anim.get()); }

void InventoryController::FlipZoom() { TurnPage(ZoomAnimator()); }

// The reader and the zoom view share CanFlip and IsBack, so a turn in one also holds back the
// other. A turn at 10.0 s sets flipBackAt_ to 11.5: a tap at 11.0 is dropped, one at 11.5 is
// taken.
void InventoryController::TurnPage(engine::Animator* pageAnimator) {
    // Checked first, so a delay that has already run out cannot block this turn.
    RestoreFlip();
    if (!CanFlip) return;
    CanFlip = false;
    IsBack = !IsBack;
    // The side has changed by now even when there is no animator to show it.
    if (pageAnimator) {
        pageAnimator->SetBool("IsBack", IsBack);
        pageAnimator->SetTrigger("Flip");
    }
    PlayDocumentSound();
    // A time rather than a routine: hiding the HUD ends this object's
    // routines, which would leave turning off for good.
    flipBackAt_ = engine::Time::timeAsDouble() + kFlipSeconds;
}

void InventoryController::RestoreFlip() {
    // A negative time means no turn is pending, and CanFlip is then left as it is.
    if (flipBackAt_ < 0 || engine::Time::timeAsDouble() < flipBackAt_) return;
    CanFlip = true;
    flipBackAt_ = -1;
}

void InventoryController::ChangeImage() { ChangeImage(ImageDocument.get()); }

void InventoryController::ChangeImage(engine::Image* image) {
    // On an inactive object the request is dropped and IsBack stays unchanged.
    if (isActiveAndEnabled()) StartRoutine(ChangeImageLater(image));
}

engine::Routine InventoryController::ChangeImageLater(engine::Ref<engine::Image> image) {
    co_await engine::WaitSeconds(1);
    // The side changes after the wait, not at the call, and without regard to CanFlip. If IsBack
    // was false, it becomes true and the image gets backPage.
    IsBack = !IsBack;
    // Read after the wait, so a document opened during that second is the one whose page appears.
    // With none opened yet, only the side changes.
    InventoryDocument* d = reading_.get();
    if (d) SetSprite(image, IsBack ? d->backPage : d->frontPage);
}

}  // namespace game
