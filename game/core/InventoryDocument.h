#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/Picture.h"

namespace game {

// Whether a page of a document shows an item that can be taken from it.
enum class DocType { Normal = 0, HasItem = 1 };

// A readable document of the document catalogue.
class InventoryDocument : public BaseItem {
public:
    InventoryDocument() { type = ItemType::Docs; }

    // Short line in the document list.
    std::string docShortInfo;
    // The two pages; a page is replaced by `pageSprite` once its drawn item is taken.
    Picture frontPage;
    Picture backPage;
    // Reading runs the story script at child `actionIndex` of "PostActions"
    // while its step flag is clear.
    bool hasPostAction = false;
    int actionIndex = 0;
    // Whether a page shows an item that can be taken.
    DocType docType = DocType::Normal;
    // The item drawn on a page.
    engine::AssetRef<InventoryDocument> insideDocument;
    // The page picture once the drawn item has been taken.
    Picture pageSprite;
    // The drawn item is on the back page.
    bool insideDocumentIsBack = false;

    static void Describe(engine::TypeBuilder<InventoryDocument>& t) {
        t.Base<BaseItem>();
        t.Field("docShortInfo", &InventoryDocument::docShortInfo);
        t.Field("frontPage", &InventoryDocument::frontPage);
        t.Field("backPage", &InventoryDocument::backPage);
        t.Field("hasPostAction", &InventoryDocument::hasPostAction);
        t.Field("actionIndex", &InventoryDocument::actionIndex);
        t.Field("docType", &InventoryDocument::docType);
        t.Field("insideDocument", &InventoryDocument::insideDocument);
        t.Field("pageSprite", &InventoryDocument::pageSprite);
        t.Field("insideDocumentIsBack", &InventoryDocument::insideDocumentIsBack);
    }
};

}  // namespace game
