#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/InventoryDocument.h"

namespace game {

// An authoring aid the running game does not use: turns a text of documents
// separated by "*" into document entries. The entries are made when the
// component is created and kept nowhere.
class InventoryDocumentBuilder : public engine::Component {
public:
    // The documents, separated by "*"; each block is its name line followed
    // by its text lines (after the first block, the name is on the line after
    // the "*").
    std::string documentsText;
    // The made entries get ids counting up from lastId + 1.
    int lastId = 0;
    // Folder the entries' file names are formed under.
    std::string path;

    // One made entry and the file name it would be stored as.
    struct BuiltDocument {
        std::unique_ptr<InventoryDocument> document;
        std::filesystem::path file;
    };
    // The entries of documentsText, in order.
    std::vector<BuiltDocument> MakeDocuments() const;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<InventoryDocumentBuilder>& t) {
        t.Base<engine::Component>();
        t.Field("documentsText", &InventoryDocumentBuilder::documentsText);
        t.Field("lastId", &InventoryDocumentBuilder::lastId);
        t.Field("path", &InventoryDocumentBuilder::path);
    }
};

}  // namespace game
