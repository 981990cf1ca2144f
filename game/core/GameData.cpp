/*
 * Keeps one game state per world and carries out the changes made to it: held ids, combining, step
 * flags, new game and loading. The held lists store names only, so item queries go from a name to
 * its catalogue entry by linear search. For text ids, GetItemById also decides which held list is
 * meant, and a name unknown to the item catalogue is treated as a document. Resetting and loading
 * write into the existing object, so pointers from GetInstance stay valid, and they keep the
 * lengths of the flag arrays.
 */
#include "game/core/GameData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "game/core/GameDataBinary.h"

namespace game {

using namespace engine;

namespace {

// The game state held for one world.
struct HeldGameData {
    // Null until the world's first successful GetInstance; this struct does not free what it
    // points to.
    GameData* instance = nullptr;
};

// Removes the first occurrence of `id`; false when it is not there.
bool RemoveFirst(std::vector<std::string>& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    // Erasing closes the gap, so the remaining ids keep their pick-up order.
    list.erase(it);
    return true;
}

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

template <class T>
T* FindByName(const std::vector<AssetRef<T>>& catalogue, std::string_view name) {
    // Empty links in the catalogue are skipped instead of being dereferenced.
    for (const AssetRef<T>& entry : catalogue)
        if (entry && entry->itemName == name) return entry.get();
    return nullptr;
}

// Overwrites the common prefix and leaves the length of `to` alone. From 150 entries into 200, the
// first 150 are replaced and the last 50 keep their present values; from 250 into 200, the last 50
// of `from` are dropped.
template <class T>
void CopyShorter(const std::vector<T>& from, std::vector<T>& to) {
    const std::size_t n = std::min(from.size(), to.size());
    std::copy_n(from.begin(), n, to.begin());
}

bool FlagInRange(const std::vector<bool>& flags, int index, const char* what) {
    // With 200 flags, indices 0 to 199 pass, while -1 and 200 are logged and refused.
    if (index >= 0 && static_cast<std::size_t>(index) < flags.size()) return true;
    Log::Warning(what, ": step index ", index, " is outside the ", flags.size(), " step flags");
    return false;
}

}  // namespace

GameData* GameData::GetInstance() {
    World* world = World::Current();
    // The pointer is held per world, so without a world there is nowhere to keep it.
    if (!world) throw std::logic_error("GameData::GetInstance needs a running world");
    HeldGameData& held = world->Local<HeldGameData>();
    if (held.instance) return held.instance;
    GameData* loaded = Resources::Load<GameData>("GameData");
    if (!loaded) throw AuthoredDataError("resources/GameData", "", "the game state resource is missing");
    // Stored only after the null test, so a failed load leaves the holder empty and the next call
    // tries the load again.
    held.instance = loaded;
    // A state stored with a screen open or a door hand-over pending must not
    // carry them into the first scene.
    loaded->isOnCanvas = false;
    loaded->cancelUIMechanics = false;
    loaded->overrideRespawnPos = false;
    return loaded;
}

// Goes through GetInstance, so a save made before any other use loads the resource first.
SaveResult GameData::SaveGame() { return SaveAndLoadSystem::SaveGame(*GetInstance()); }

InventoryItem* GameData::GetItemById(std::string_view itemId) const { return FindByName(inventoryItems, itemId); }

InventoryDocument* GameData::GetDocumentById(std::string_view itemId) const {
    return FindByName(inventoryDocuments, itemId);
}

void GameData::AddItem(const std::string& ItemId) {
    // The item catalogue alone decides: a name absent from it goes to docIds, even when no
    // document has that name either.
    std::vector<std::string>& target = GetItemById(ItemId) ? itemIds : docIds;
    if (!Contains(target, ItemId)) target.push_back(ItemId);
}

std::vector<InventoryItem*> GameData::GetItemsInInventory() const {
    std::vector<InventoryItem*> held;
    held.reserve(itemIds.size());
    for (const std::string& id : itemIds) held.push_back(GetItemById(id));
    return held;
}

std::vector<InventoryDocument*> GameData::GetDocumentsInInventory() const {
    std::vector<InventoryDocument*> held;
    held.reserve(docIds.size());
    for (const std::string& id : docIds) held.push_back(GetDocumentById(id));
    return held;
}

// `ItemId` is taken by value, so a caller may pass a string out of the very list that is erased
// from.
void GameData::RemoveItem(std::string ItemId) { RemoveFirst(GetItemById(ItemId) ? itemIds : docIds, ItemId); }

void GameData::RemoveItem(const BaseItem& item) {
    // Decided by numeric id, unlike the text form; the name is copied first
    // because `item` may be the very entry whose name is being removed.
    const std::string name = item.itemName;
    // When no catalogue item carries the number, docIds is searched, even if the name stands in
    // itemIds.
    const bool isItem = std::any_of(inventoryItems.begin(), inventoryItems.end(),
                                    [&](const AssetRef<InventoryItem>& e) { return e && e->itemId == item.itemId; });
    RemoveFirst(isItem ? itemIds : docIds, name);
}

bool GameData::CanCombine(std::string_view ItemId1, std::string_view ItemId2) const {
    InventoryItem* first = GetItemById(ItemId1);
    InventoryItem* second = GetItemById(ItemId2);
    if (!first || !second || first->combines.empty()) return false;
    // Both directions must give a result, so a pair authored on just one of the two items does not
    // combine. Only the catalogue is consulted here, not the held lists.
    return first->CombineWith(second) && second->CombineWith(first);
}

InventoryItem* GameData::Combine(std::string ItemId1, std::string ItemId2) {
    if (!CanCombine(ItemId1, ItemId2)) return nullptr;
    // CanCombine has already shown both entries and this result to be non-null. The first item's
    // entry supplies the result, so if the two items name different outputs, the order of the
    // arguments decides.
    InventoryItem* result = GetItemById(ItemId1)->CombineWith(GetItemById(ItemId2));
    RemoveFirst(itemIds, ItemId1);
    RemoveFirst(itemIds, ItemId2);
    // AddItem skips a result that is already held; the two ingredients are gone in that case too.
    AddItem(result->itemName);
    return result;
}

void GameData::Combine(std::string ItemId1, std::string ItemId2, const std::string& result) {
    const std::string added = result;  // `result` may name an entry of itemIds
    RemoveFirst(itemIds, ItemId1);
    RemoveFirst(itemIds, ItemId2);
    // Appended without a catalogue lookup, so the name lands in itemIds whether or not an item has
    // it.
    itemIds.push_back(added);
}

bool GameData::IsUsedForCombine(const BaseItem& item) const {
    // A BaseItem has no combinations of its own, so they are read from the catalogue entry with
    // its name.
    InventoryItem* entry = GetItemById(item.itemName);
    return entry && !entry->combines.empty();
}

InventoryItem* GameData::ConvertToInventoryItem(const BaseItem& item) const { return GetItemById(item.itemName); }

bool GameData::HasItem(const BaseItem& item) const { return HasItem(item.itemName); }

bool GameData::HasItem(std::string_view name) const {
    for (InventoryItem* held : GetItemsInInventory())
        if (held && held->itemName == name) return true;
    return false;
}

bool GameData::HasDocument(const BaseItem& item) const {
    for (InventoryDocument* held : GetDocumentsInInventory())
        if (held && held->itemName == item.itemName) return true;
    return false;
}

Character* GameData::GetCharacterByName(std::string_view name) const {
    for (const AssetRef<Character>& c : characters)
        if (c && c->fullNameFA == name) return c.get();
    return nullptr;
}

void GameData::SaveStepIndex(int stepIndex) {
    // The range test comes first because operator[] on the vector does no checking of its own.
    if (FlagInRange(steps, stepIndex, "SaveStepIndex")) steps[static_cast<std::size_t>(stepIndex)] = true;
}

void GameData::SetStepIndexToFalse(int stepIndex) {
    if (FlagInRange(steps, stepIndex, "SetStepIndexToFalse")) steps[static_cast<std::size_t>(stepIndex)] = false;
}

GameData& GameData::ResetGameData() {
    CurrentSceneName = "Telecabin";
    docIds.clear();
    itemIds.clear();
    // Assigning with the array's own size clears the flags without changing the length, so indices
    // that were in range stay in range.
    steps.assign(steps.size(), false);
    audioActive.assign(audioActive.size(), false);
    eventTriggers.assign(eventTriggers.size(), false);
    FaceRight = true;
    isOnCanvas = false;
    loadOutIndex = 0;
    dirozLoadOutIndex = 0;
    RespawnPoint = 0;
    // Flag 50 makes the scene start place the hero at the saved respawn point.
    for (std::size_t flag : {49u, 50u, 46u})
        if (flag < steps.size()) steps[flag] = true;
    // Filled in place, so both patterns keep their lengths.
    std::fill(statueCurrentPattern.begin(), statueCurrentPattern.end(), -1);
    std::fill(rotateHeadsCurrentPattern.begin(), rotateHeadsCurrentPattern.end(), 0.0f);
    // Destination and cabin go back to the same floor and the pending mark is cleared, so a ride
    // begun in the previous game is not carried over.
    elevator.nextSceneName = "0-Basement";
    elevator.elevatorCurrentScene = "0-Basement";
    elevator.hasElevatorLoadLevel = false;
    elevator.isGoingUp = false;
    zedidGun.numberOfBullets = 9;
    zedidGun.numberOfMagazines = 12;
    ritualRiddleStates.ResetState();
    pendulumStage.ResetData();
    return *this;
}

void GameData::LoadFromGameDataBinary(const GameDataBinary* data) {
    if (!data) return;
    CurrentSceneName = data->CurrentSceneName;
    RespawnPoint = data->RespawnPoint;
    FaceRight = data->FaceRight;
    // The id lists are replaced whole, unlike the flag arrays below, because their length is
    // itself part of the progress. Ids are not checked against the catalogue here; one without an
    // entry shows up later as a null in GetItemsInInventory.
    itemIds = data->InventoryItemIds;
    docIds = data->InventoryDocumentIds;
    loadOutIndex = data->loadOutIndex;
    dirozLoadOutIndex = data->dirozLoadOutIndex;
    elevator = data->elevator;
    zedidGun = data->zedidGun;
    // The ritual's arrays keep their lengths, so the ritual indexes its five
    // candles and two places safely whatever the file held.
    RitualRiddleStates ritual = data->riddleStates;
    // The present arrays go in first to supply both the length and the tail. With five candles
    // here and three in the record, the first three are then taken from the record and the last
    // two stay as they were.
    ritual.candleOn = ritualRiddleStates.candleOn;
    ritual.placedItemsId = ritualRiddleStates.placedItemsId;
    // Reads from `data` again, since the copies in `ritual` have just been replaced.
    CopyShorter(data->riddleStates.candleOn, ritual.candleOn);
    CopyShorter(data->riddleStates.placedItemsId, ritual.placedItemsId);
    ritualRiddleStates = std::move(ritual);
    pendulumStage = data->pendulumStage;
    // Flags beyond the end of a shorter record keep what this state held before loading; they are
    // not cleared.
    CopyShorter(data->steps, steps);
    CopyShorter(data->audioActives, audioActive);
    CopyShorter(data->eventTriggers, eventTriggers);
    CopyShorter(data->statueCurrentPattern, statueCurrentPattern);
    CopyShorter(data->rotateHeadsCurrentPattern, rotateHeadsCurrentPattern);
    // The flag is written to the shared Character entry, not to this object. Characters the map
    // does not list keep their present value.
    for (const auto& [name, unlocked] : data->characterToUnlockedForGalleryMap)
        if (Character* c = GetCharacterByName(name)) c->unlockedForGallery = unlocked;
}

// Reflection finds a field by the string given here, not by the C++ member name, so changing a
// string cuts off lookups that use the old one.
void GameData::Describe(TypeBuilder<GameData>& t) {
    t.Base<engine::Asset>();
    t.Field("CurrentSceneName", &GameData::CurrentSceneName);
    t.Field("RespawnPoint", &GameData::RespawnPoint);
    t.Field("CameraRespawnPoint", &GameData::CameraRespawnPoint);
    t.Field("FaceRight", &GameData::FaceRight);
    t.Field("isOnCanvas", &GameData::isOnCanvas);
    t.Field("cancelUIMechanics", &GameData::cancelUIMechanics);
    t.Field("overrideRespawnPos", &GameData::overrideRespawnPos);
    t.Field("hasCameraRespawnPoint", &GameData::hasCameraRespawnPoint);
    t.Field("sceneLoadedViaDoor", &GameData::sceneLoadedViaDoor);
    t.Field("previousLoadedViaDoor", &GameData::previousLoadedViaDoor);
    t.Field("elevator", &GameData::elevator);
    t.Field("zedidGun", &GameData::zedidGun);
    t.Field("loadOutIndex", &GameData::loadOutIndex);
    t.Field("dirozLoadOutIndex", &GameData::dirozLoadOutIndex);
    t.Field("inventoryItems", &GameData::inventoryItems);
    t.Field("inventoryDocuments", &GameData::inventoryDocuments);
    t.Field("itemIds", &GameData::itemIds);
    t.Field("docIds", &GameData::docIds);
    t.Field("characters", &GameData::characters);
    t.Field("steps", &GameData::steps);
    t.Field("audioActive", &GameData::audioActive);
    t.Field("eventTriggers", &GameData::eventTriggers);
    t.Field("chessBoard", &GameData::chessBoard);
    t.Field("pendulumStage", &GameData::pendulumStage);
    // Loading a save record leaves this count and the score below at their values in memory.
    t.Field("ToyNumberInDrawer", &GameData::ToyNumberInDrawer);
    t.Field("MiniGameTopScore", &GameData::MiniGameTopScore);
    t.Field("audioClips", &GameData::audioClips);
    t.Field("ritualRiddleStates", &GameData::ritualRiddleStates);
    t.Field("statueCurrentPattern", &GameData::statueCurrentPattern);
    t.Field("rotateHeadsCurrentPattern", &GameData::rotateHeadsCurrentPattern);
    t.Field("rotateHeadsCorrectPattern", &GameData::rotateHeadsCorrectPattern);
    // Not a request to start over: ResetGameData neither reads nor changes it.
    t.Field("reset", &GameData::reset);
    t.Field("characterPerFrameDialogue", &GameData::characterPerFrameDialogue);
    t.Field("dialogueLineFontSize", &GameData::dialogueLineFontSize);
    t.Field("lightingMaxValue", &GameData::lightingMaxValue);
    t.Field("lightingMinValue", &GameData::lightingMinValue);
}

}  // namespace game
