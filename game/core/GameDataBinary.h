#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/Elevator.h"
#include "game/core/Gun.h"
#include "game/core/PendulumStage.h"
#include "game/core/RitualRiddleStates.h"

namespace game {

class GameData;

// The save record: a snapshot of the saved part of the game state, the one
// object a save file holds. Members in the order the file declares them.
// A record read from a file keeps the lengths the file had; one built from a
// game state has 200 flags of each kind, 4 statue and 5 head entries.
struct GameDataBinary {
    // Scene that Continue loads.
    std::string CurrentSceneName;
    // Index of the respawn point in that scene.
    int RespawnPoint = 0;
    // The hero's and the companion's outfit indices.
    int loadOutIndex = 0;
    int dirozLoadOutIndex = 0;
    // The hero faces right at the respawn point.
    bool FaceRight = false;
    // Held item and document ids, in pick-up order.
    std::vector<std::string> InventoryItemIds;
    std::vector<std::string> InventoryDocumentIds;
    // Story step flags, flags of chained sound triggers, fired trigger zones.
    std::vector<bool> steps;
    std::vector<bool> audioActives;
    std::vector<bool> eventTriggers;
    // Statue index on each statue socket, -1 for none.
    std::vector<int> statueCurrentPattern;
    // Rotation of each head figure, in degrees.
    std::vector<float> rotateHeadsCurrentPattern;
    RitualRiddleStates riddleStates;
    Gun zedidGun;
    Elevator elevator;
    PendulumStage pendulumStage;
    // Character Persian name -> shown in the gallery; each name once, in the
    // order first met.
    std::vector<std::pair<std::string, bool>> characterToUnlockedForGalleryMap;

    GameDataBinary() = default;
    // The record of a game state's saved fields.
    explicit GameDataBinary(const GameData& data);

    bool operator==(const GameDataBinary&) const = default;
};

}  // namespace game
