#include "game/core/SaveRecordDump.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace game {
namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

const char* Bool(bool b) { return b ? "true" : "false"; }

std::string Float(float f) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
    // Exponents as the fixtures' writer spells them ("1.5E-07"), so a plain
    // diff against its dumps works.
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// Appends `item` to `list`, after `separator` unless it is the first.
void Append(std::string& list, const std::string& item, char separator, bool first) {
    if (!first) list += separator;
    list += item;
}

std::string Flags(const std::vector<bool>& flags) {
    std::string set;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) Append(set, std::to_string(i), ',', set.empty());
    return "len=" + std::to_string(flags.size()) + " set=[" + set + "]";
}

std::string Ints(const std::vector<int>& values) {
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i) Append(s, std::to_string(values[i]), ',', i == 0);
    return "[" + s + "]";
}

std::string Floats(const std::vector<float>& values) {
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i) Append(s, Float(values[i]), ',', i == 0);
    return "[" + s + "]";
}

std::string Ids(const std::vector<std::string>& ids) {
    std::string s;
    for (std::size_t i = 0; i < ids.size(); ++i) Append(s, ids[i], '|', i == 0);
    return "[" + s + "]";
}

std::string Gallery(std::vector<std::pair<std::string, bool>> entries) {
    // Byte order of UTF-8 is code point order.
    std::sort(entries.begin(), entries.end());
    std::string s;
    for (std::size_t i = 0; i < entries.size(); ++i)
        Append(s, entries[i].first + ":" + Bool(entries[i].second), '|', i == 0);
    return "[" + s + "]";
}

}  // namespace

std::string SaveRecordDump::Dump(const GameDataBinary& d) {
    const RitualRiddleStates& r = d.riddleStates;
    std::ostringstream out;
    out << "CurrentSceneName=" << Quoted(d.CurrentSceneName) << "\n"
        << "RespawnPoint=" << d.RespawnPoint << "\n"
        << "loadOutIndex=" << d.loadOutIndex << "\n"
        << "dirozLoadOutIndex=" << d.dirozLoadOutIndex << "\n"
        << "FaceRight=" << Bool(d.FaceRight) << "\n"
        << "InventoryItemIds=" << Ids(d.InventoryItemIds) << "\n"
        << "InventoryDocumentIds=" << Ids(d.InventoryDocumentIds) << "\n"
        << "steps=" << Flags(d.steps) << "\n"
        << "audioActives=" << Flags(d.audioActives) << "\n"
        << "eventTriggers=" << Flags(d.eventTriggers) << "\n"
        << "statueCurrentPattern=" << Ints(d.statueCurrentPattern) << "\n"
        << "rotateHeadsCurrentPattern=" << Floats(d.rotateHeadsCurrentPattern) << "\n"
        << "riddleStates.currentOrder=" << Quoted(r.currentOrder) << "\n"
        << "riddleStates.candleOn=" << Flags(r.candleOn) << "\n"
        << "riddleStates.firstTurnOnCandles=" << Bool(r.firstTurnOnCandles) << "\n"
        << "riddleStates.cigaretteAndGlassPlaced=" << Bool(r.cigaretteAndGlassPlaced) << "\n"
        << "riddleStates.candlesOff=" << Bool(r.candlesOff) << "\n"
        << "riddleStates.placedItemsId=" << Ints(r.placedItemsId) << "\n"
        << "riddleStates.currentEventsOrder=" << Quoted(r.currentEventsOrder) << "\n"
        << "zedidGun=" << d.zedidGun.numberOfBullets << "," << d.zedidGun.numberOfMagazines << "\n"
        << "elevator=" << Bool(d.elevator.hasElevatorLoadLevel) << "," << Bool(d.elevator.isGoingUp) << ","
        << Quoted(d.elevator.nextSceneName) << "," << Quoted(d.elevator.elevatorCurrentScene) << "\n"
        << "pendulumStage=" << d.pendulumStage.trapCounter << "," << Bool(d.pendulumStage.isRightFace) << ","
        << Float(d.pendulumStage.rightX) << "," << Float(d.pendulumStage.leftX) << "\n"
        << "gallery=" << Gallery(d.characterToUnlockedForGalleryMap) << "\n";
    return out.str();
}

}  // namespace game
