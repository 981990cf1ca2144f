#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Character.h"
#include "game/core/ChessRiddleBoard.h"
#include "game/core/Elevator.h"
#include "game/core/Gun.h"
#include "game/core/InventoryDocument.h"
#include "game/core/InventoryItem.h"
#include "game/core/PendulumStage.h"
#include "game/core/RitualRiddleStates.h"
#include "game/core/SaveAndLoadSystem.h"

namespace game {

struct GameDataBinary;

// The one game state: story progress, the hand-over values between scenes,
// held items and documents, riddle and trap states, the catalogues and some
// tuning. Authored as the resource "GameData", loaded once per world on first
// use and shared by every component; changes live in memory only and reach
// the disk through the save file.
class GameData : public engine::Asset {
public:
    // Number of entries of each flag array.
    static constexpr int kFlagCount = 200;

    // Scene that Continue loads.
    std::string CurrentSceneName;
    // Index of the respawn point where the hero is placed in the current scene.
    int RespawnPoint = 0;
    // Index of the camera start point, used when hasCameraRespawnPoint is set.
    int CameraRespawnPoint = 0;
    // The hero faces right at the respawn point.
    bool FaceRight = true;
    // The modal state: a screen that takes the input is open.
    bool isOnCanvas = false;
    // Cancel flag of the timing-bar quick-time event.
    bool cancelUIMechanics = false;
    // The scene was entered by a door that placed the hero; the scene's own placement is skipped.
    bool overrideRespawnPos = false;
    // Place the camera at CameraRespawnPoint when the scene starts.
    bool hasCameraRespawnPoint = false;
    // The current scene was entered through a door that plays the door sound.
    bool sceneLoadedViaDoor = false;
    // Name of the scene that was left through such a door.
    std::string previousLoadedViaDoor;
    // Elevator hand-over between floor scenes.
    Elevator elevator;
    // The hero's ammunition.
    Gun zedidGun;
    // The hero's and the companion's outfit indices.
    int loadOutIndex = 0;
    int dirozLoadOutIndex = 0;
    // Catalogue of every carriable item and of every document.
    std::vector<engine::AssetRef<InventoryItem>> inventoryItems;
    std::vector<engine::AssetRef<InventoryDocument>> inventoryDocuments;
    // Held item and document ids (their itemName), in pick-up order.
    std::vector<std::string> itemIds;
    std::vector<std::string> docIds;
    // The character catalogue.
    std::vector<engine::AssetRef<Character>> characters;
    // Story step flags, indexed by step indices authored on scene objects.
    std::vector<bool> steps = std::vector<bool>(kFlagCount, false);
    // Flags of chained sound triggers whose sound is the one playing.
    std::vector<bool> audioActive = std::vector<bool>(kFlagCount, false);
    // Flags of one-shot trigger zones that have fired.
    std::vector<bool> eventTriggers = std::vector<bool>(kFlagCount, false);
    // Piece places of the chess riddle (not saved).
    ChessRiddleBoard chessBoard;
    // Pendulum trap progress.
    PendulumStage pendulumStage;
    // Number of toys put into the toy drawer (not saved).
    int ToyNumberInDrawer = 0;
    // Best score of the mini game (not saved).
    int MiniGameTopScore = 0;
    // The audio catalogue (an AudioData asset: mixer groups, shared clips
    // and their volumes). Held as a plain asset link so the game state does
    // not depend on the audio services; they read it by name.
    engine::AssetRef<engine::Asset> audioClips;
    // Candle ritual progress.
    RitualRiddleStates ritualRiddleStates;
    // Statue index on each of the four statue sockets, -1 for none.
    std::vector<int> statueCurrentPattern = {-1, -1, -1, -1};
    // Current status s of each of the five head figures, shown at -90 * s degrees about z (-1: not set).
    std::vector<float> rotateHeadsCurrentPattern = std::vector<float>(5, 0.0f);
    // Solved statuses of the head figures, in the same units.
    std::vector<float> rotateHeadsCorrectPattern = std::vector<float>(5, 0.0f);
    // Saved-marker: set by every completed save; the main menu clears it.
    bool reset = false;
    // Typewriter speed: characters shown per 0.1 s step.
    int characterPerFrameDialogue = 1;
    // Font size of dialogue lines, in points.
    int dialogueLineFontSize = 36;
    // Upper and lower ends of the brightness slider.
    float lightingMaxValue = 1.0f;
    float lightingMinValue = 0.0f;

    // ---- The one instance ----

    // The game state of the current world. The first call of a world loads
    // the resource "GameData" and clears isOnCanvas, cancelUIMechanics and
    // overrideRespawnPos; later calls return it and clear nothing. Never
    // null: a missing resource throws engine::AuthoredDataError, as the game
    // cannot run without it.
    static GameData* GetInstance();
    // Saves the current world's game state (see SaveAndLoadSystem::SaveGame).
    static SaveResult SaveGame();

    // ---- Held ids and catalogues (exact, ordinal comparisons) ----

    // The held id lists themselves.
    std::vector<std::string>& GetInventoryItemIds() { return itemIds; }
    std::vector<std::string>& GetInventoryDocumentIds() { return docIds; }
    // The first catalogue entry with this itemName, or null.
    InventoryItem* GetItemById(std::string_view itemId) const;
    InventoryDocument* GetDocumentById(std::string_view itemId) const;
    // Appends the id to itemIds when an item of the catalogue has that name,
    // otherwise to docIds; nothing when that list holds it already.
    void AddItem(const std::string& ItemId);
    // Catalogue entries of the held ids, in order; an id that names no entry
    // gives a null at its position.
    std::vector<InventoryItem*> GetItemsInInventory() const;
    std::vector<InventoryDocument*> GetDocumentsInInventory() const;
    // Removes the first occurrence of the id from itemIds when an item of the
    // catalogue has that name, otherwise from docIds.
    void RemoveItem(std::string ItemId);
    // Removes the first occurrence of item.itemName from itemIds when an item
    // of the catalogue has item's numeric itemId, otherwise from docIds.
    void RemoveItem(const BaseItem& item);
    // Both are catalogue items, the first has combinations, and each gives a
    // result combined with the other.
    bool CanCombine(std::string_view ItemId1, std::string_view ItemId2) const;
    // When CanCombine: removes both ids from itemIds, adds the result with
    // AddItem and returns it; otherwise null and nothing changes.
    InventoryItem* Combine(std::string ItemId1, std::string ItemId2);
    // Removes both ids from itemIds and appends `result` (no duplicate test).
    void Combine(std::string ItemId1, std::string ItemId2, const std::string& result);
    // The catalogue item of item's name exists and has a combination.
    bool IsUsedForCombine(const BaseItem& item) const;
    // The catalogue item of item's name, or null.
    InventoryItem* ConvertToInventoryItem(const BaseItem& item) const;
    // A held catalogue item (document) has this name; held ids that name no
    // entry are passed over.
    bool HasItem(const BaseItem& item) const;
    bool HasItem(std::string_view name) const;
    bool HasDocument(const BaseItem& item) const;
    // The first character whose fullNameFA is `name`, or null.
    Character* GetCharacterByName(std::string_view name) const;

    // ---- Step flags ----

    // Sets or clears steps[stepIndex]; an index outside the flags is logged and ignored.
    void SaveStepIndex(int stepIndex);
    void SetStepIndexToFalse(int stepIndex);

    // ---- New game and loading ----

    // Puts the new-game values in place and returns this state. Leaves the
    // camera respawn point, the cancel, override and door flags, the chess
    // board, the toy count, the best score, the saved-marker and the
    // gallery flags as they are.
    GameData& ResetGameData();
    // Copies a save record into this state; null changes nothing. Arrays are
    // copied by the shorter of the two lengths; gallery names that name no
    // character are skipped.
    void LoadFromGameDataBinary(const GameDataBinary* data);

    static void Describe(engine::TypeBuilder<GameData>& t);
};

}  // namespace game
