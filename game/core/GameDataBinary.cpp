#include "game/core/GameDataBinary.h"

#include <algorithm>

#include "game/core/Character.h"
#include "game/core/GameData.h"

namespace game {
namespace {

// Copies the first entries of `from` into `to`, as many as both have.
template <class T>
void CopyShorter(const std::vector<T>& from, std::vector<T>& to) {
    if (from.size() == to.size()) {
        to = from;  // whole words at a time, for the flag arrays
        return;
    }
    const std::size_t n = std::min(from.size(), to.size());
    std::copy_n(from.begin(), n, to.begin());
}

}  // namespace

GameDataBinary::GameDataBinary(const GameData& data)
    : CurrentSceneName(data.CurrentSceneName),
      RespawnPoint(data.RespawnPoint),
      loadOutIndex(data.loadOutIndex),
      dirozLoadOutIndex(data.dirozLoadOutIndex),
      FaceRight(data.FaceRight),
      InventoryItemIds(data.itemIds),
      InventoryDocumentIds(data.docIds),
      steps(200, false),
      audioActives(200, false),
      eventTriggers(200, false),
      statueCurrentPattern(4, 0),
      rotateHeadsCurrentPattern(5, 0.0f),
      riddleStates(data.ritualRiddleStates),
      zedidGun(data.zedidGun),
      elevator(data.elevator),
      pendulumStage(data.pendulumStage) {
    // The record always has its fixed lengths; a game state whose arrays are
    // longer or shorter gives what fits.
    CopyShorter(data.steps, steps);
    CopyShorter(data.audioActive, audioActives);
    CopyShorter(data.eventTriggers, eventTriggers);
    CopyShorter(data.statueCurrentPattern, statueCurrentPattern);
    CopyShorter(data.rotateHeadsCurrentPattern, rotateHeadsCurrentPattern);
    for (const auto& character : data.characters) {
        if (!character) continue;
        // A later character of the same Persian name overwrites an earlier one.
        auto it = std::find_if(characterToUnlockedForGalleryMap.begin(), characterToUnlockedForGalleryMap.end(),
                               [&](const auto& entry) { return entry.first == character->fullNameFA; });
        if (it != characterToUnlockedForGalleryMap.end()) it->second = character->unlockedForGallery;
        else characterToUnlockedForGalleryMap.emplace_back(character->fullNameFA, character->unlockedForGallery);
    }
}

}  // namespace game
