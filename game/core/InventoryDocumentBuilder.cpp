/*
 * Cuts one text into blocks at each "*" and each block into lines, then builds from every block a
 * document entry with an id, a name, an info text and a file path. Nothing is written to disk;
 * creating the component just logs how many entries result.
 */
#include "game/core/InventoryDocumentBuilder.h"

#include "engine/core/Log.h"

namespace game {

using namespace engine;

namespace {

// Gives one part more than there are separators, so empty text yields one empty part, and
// therefore one document.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

}  // namespace

std::vector<InventoryDocumentBuilder::BuiltDocument> InventoryDocumentBuilder::MakeDocuments() const {
    std::vector<BuiltDocument> made;
    const std::vector<std::string> blocks = Split(documentsText, '*');
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::vector<std::string> lines = Split(blocks[b], '\n');
        // After a "*" the rest of its line is skipped: the name is on the next one.
        const std::size_t nameLine = b == 0 ? 0 : 1;
        auto document = std::make_unique<InventoryDocument>();
        // With lastId 7, the first three blocks get ids 8, 9 and 10.
        document->itemId = lastId + 1 + static_cast<int>(b);
        document->type = ItemType::Docs;
        if (nameLine < lines.size()) document->itemName = lines[nameLine];
        for (std::size_t l = nameLine + 1; l < lines.size(); ++l) document->itemInfo += lines[l] + "\n";
        // Formed before the move below, because it reads the id from the document.
        std::filesystem::path file = std::filesystem::path(path) / ("document " + std::to_string(document->itemId) + ".asset");
        made.push_back({std::move(document), std::move(file)});
    }
    return made;
}

void InventoryDocumentBuilder::OnCreated() { Log::Debug("InventoryDocumentBuilder made ", MakeDocuments().size(), " documents"); }

}  // namespace game
