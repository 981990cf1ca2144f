#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/InventoryDocument.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InventoryController;

// The pick-up of a document drawn on a page of the reader (or of its zoom
// view): a tap on the page offers the inner document to the inventory while
// its side is shown, and once taken both page views show the page without it.
class InsideDocumentItemPickUp : public engine::Component {
public:
    // The inner document on the page; set by the inventory screen.
    engine::AssetRef<InventoryDocument> document;
    // The document being read; set by the inventory screen.
    engine::AssetRef<InventoryDocument> preDocument;
    // The front and back page images it repaints (the front one may be handed in by the tap).
    engine::Ref<engine::Image> documentImage;
    engine::Ref<engine::Image> documentImageBack;
    // The twin on the other page view (reader or zoom).
    engine::Ref<InsideDocumentItemPickUp> anotherOne;

    // A tap on the page: the inventory keeps its modal state after the pick-up.
    void PickUpItem();
    // A tap that hands in the front page's image: the modal state stays
    // raised when the result text closes.
    void PickUpItem(engine::Image* frontPage);
    // Listener of the pick-up success: repaints the carrying page once the
    // inner document has been taken.
    void OnPickUpItemSuccessful(BaseItem* item);

    static void Describe(engine::TypeBuilder<InsideDocumentItemPickUp>& t);

private:
    // Whether the inner document can be offered now; subscribes the listener.
    bool Offer();
    // Paints the carrying side's image of `read` on this view.
    void ShowTakenPage(const InventoryDocument& read);
    InventoryController* Screen();

    engine::Ref<InventoryController> screen_;
    bool listening_ = false;
};

}  // namespace game
