/*
 * Offers the document drawn on a reader page to the inventory and repaints that page once it is
 * taken. Both tap overloads go through Offer, which checks the state and subscribes the listener,
 * and then raise the pick-up event with the inner document. The result comes back through the
 * success event, where the carrying document's own page sprite is replaced before the two page
 * views are repainted.
 */
#include "game/player/InsideDocumentItemPickUp.h"

#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/InventoryController.h"

namespace game {

InventoryController* InsideDocumentItemPickUp::Screen() {
    if (!screen_) screen_ = engine::FindFirst<InventoryController>();
    return screen_.get();
}

// The checks run from the data to the screen, and the listener is subscribed only after they all
// pass, so a refused tap leaves no subscription behind.
bool InsideDocumentItemPickUp::Offer() {
    InventoryDocument* inner = document.get();
    InventoryDocument* read = preDocument.get();
    if (!inner || !read || read->docType != DocType::HasItem) return false;
    if (GameData::GetInstance()->HasDocument(*inner)) return false;
    InventoryController* screen = Screen();
    if (!screen) {
        engine::Log::Warning("InsideDocumentItemPickUp on ", gameObject().name, ": no inventory screen");
        return false;
    }
    // With insideDocumentIsBack true, a tap while IsBack is false is refused, since the inner
    // document lies on the side not shown.
    if (screen->IsBack != read->insideDocumentIsBack) return false;
    // One listener serves every offer: what it repaints is decided when the
    // success comes, from the document read then.
    if (!listening_) {
        GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &InsideDocumentItemPickUp::OnPickUpItemSuccessful);
        listening_ = true;
    }
    return true;
}

void InsideDocumentItemPickUp::PickUpItem() {
    if (!Offer()) return;
    // Set before the event is raised, so listeners of the pick-up already find it.
    Screen()->PickUpItemCancelKeepUIDisabled = true;
    GameEventManager::OnPickupItem(document.get());
}

void InsideDocumentItemPickUp::PickUpItem(engine::Image* frontPage) {
    if (!frontPage) {
        PickUpItem();
        return;
    }
    if (!Offer()) return;
    documentImage = frontPage;
    GameEventManager::OnPickupItem(document.get());
    if (InventoryController* screen = Screen()) screen->tempIsOffCanvasAfterPickUp = true;
}

void InsideDocumentItemPickUp::OnPickUpItemSuccessful(BaseItem* item) {
    InventoryDocument* inner = document.get();
    InventoryDocument* read = preDocument.get();
    if (!item || !inner || !read || !read->insideDocument) return;
    // The success event reports other items too; only a matching name concerns this page.
    if (item->itemName != inner->itemName) return;
    if (read->insideDocumentIsBack) read->backPage = read->pageSprite;
    else read->frontPage = read->pageSprite;
    ShowTakenPage(*read);
    // The twin is painted directly and does not forward the call, so two components naming each
    // other cannot loop.
    if (InsideDocumentItemPickUp* twin = anotherOne.get()) twin->ShowTakenPage(*read);
}

void InsideDocumentItemPickUp::ShowTakenPage(const InventoryDocument& read) {
    engine::Image* page = (read.insideDocumentIsBack ? documentImageBack : documentImage).get();
    if (page) page->sprite = read.pageSprite;
}

void InsideDocumentItemPickUp::Describe(engine::TypeBuilder<InsideDocumentItemPickUp>& t) {
    using P = InsideDocumentItemPickUp;
    t.Base<engine::Component>();
    t.Field("document", &P::document);
    t.Field("preDocument", &P::preDocument);
    t.Field("documentImage", &P::documentImage);
    t.Field("documentImageBack", &P::documentImageBack);
    t.Field("anotherOne", &P::anotherOne);
    t.Method("PickUpItem", static_cast<void (P::*)()>(&P::PickUpItem));
    t.Method("PickUpItem", static_cast<void (P::*)(engine::Image*)>(&P::PickUpItem));
}

}  // namespace game
