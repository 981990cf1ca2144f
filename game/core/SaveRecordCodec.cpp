/*
 * Converts a save record between its bytes and GameDataBinary. Encode and Decode go through
 * SaveRecordWriter and SaveRecordReader, while ToValue and FromValue work on a general object
 * graph of class instances. Decode tries SaveRecordReader first and falls back to the graph route,
 * which finds members by name and supplies the error text. On that route one error string is
 * shared by the root MemberReader and the readers of the nested records, so the first fault ends
 * all further reading, and a record is returned only when there was none.
 */
#include "game/core/SaveRecordCodec.h"

#include <new>
#include <string>

#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/GenericDictionary.h"
#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"
#include "game/core/SaveRecordReader.h"
#include "game/core/SaveRecordWriter.h"

namespace game {

using engine::nrbf::ClassInstance;
using engine::nrbf::GenericDictionary;
using engine::nrbf::GenericList;
using engine::nrbf::Result;
using engine::nrbf::Value;

namespace {

// ToValue writes these names and FromValue compares them character for character, so changing one
// makes graphs that carry the old name fail to read. The plus sign is how .NET joins an outer
// class and the class nested in it.
const char* const kRecordClass = "GameDataBinary";
const char* const kRiddleClass = "GameData+RitualRiddleStates";
const char* const kGunClass = "GameData+Gun";
const char* const kElevatorClass = "GameData+Elevator";
const char* const kPendulumClass = "GameData+PendulumStage";

// Reads the members of one class instance by name into plain values,
// remembering the first fault.
class MemberReader {
public:
    // The reader keeps references to the instance and the error string, so both must outlive it.
    // The prefix in where is empty for the root and, for example, "riddleStates." for a nested
    // record.
    MemberReader(const ClassInstance& instance, std::string where, std::string& error)
        : instance_(instance), where_(std::move(where)), error_(error) {}

    void Int(const char* name, int& out) { Scalar<std::int32_t>(name, out, "a 32-bit integer"); }
    void Bool(const char* name, bool& out) { Scalar<bool>(name, out, "a boolean"); }
    void Float(const char* name, float& out) { Scalar<float>(name, out, "a single-precision float"); }

    // Null text reads as empty text.
    void Text(const char* name, std::string& out) {
        const Value* v = Find(name);
        if (!v) return;
        if (v->IsNull()) out.clear();
        else if (const std::string* s = v->AsString()) out = *s;
        else Fault(name, "is not text");
    }

    // A primitive array; null reads as empty.
    template <class T>
    void Array(const char* name, std::vector<T>& out) {
        const Value* v = Find(name);
        if (!v) return;
        if (v->IsNull()) {
            out.clear();
            return;
        }
        std::optional<std::vector<T>> items = v->template As<std::vector<T>>();
        if (!items) return Fault(name, "is not an array of the expected primitive type");
        out = std::move(*items);
    }

    // A List<string>; a null list reads as empty and a null item as empty text.
    void StringList(const char* name, std::vector<std::string>& out) {
        const Value* v = Find(name);
        if (!v) return;
        Result<std::vector<Value>> items = GenericList::Items(*v);
        if (!items) return Fault(name, items.error());
        // Clearing waits until the list has been unpacked, so a value that is no list leaves out
        // as it was. An item that is not text stops the loop with out partly filled, and the
        // recorded fault then makes FromValue drop the whole record.
        out.clear();
        out.reserve(items.value().size());
        for (const Value& item : items.value()) {
            if (item.IsNull()) out.emplace_back();
            else if (const std::string* s = item.AsString()) out.push_back(*s);
            else return Fault(name, "holds an item that is not text");
        }
    }

    // A Dictionary<string, bool>; null reads as empty.
    void Gallery(const char* name, std::vector<std::pair<std::string, bool>>& out) {
        const Value* v = Find(name);
        if (!v) return;
        Result<std::vector<std::pair<std::string, bool>>> pairs = GenericDictionary::StringToBool(*v);
        if (!pairs) return Fault(name, pairs.error());
        out = std::move(pairs.value());
    }

    // A nested record of the named class, inline or referenced; null does not read.
    const ClassInstance* Nested(const char* name, const char* className) {
        const Value* v = Find(name);
        if (!v) return nullptr;
        const ClassInstance* nested = v->AsInstance();
        if (!nested) {
            Fault(name, "is not a " + std::string(className));
            return nullptr;
        }
        if (nested->className != className) {
            Fault(name, "is a " + nested->className + ", not a " + className);
            return nullptr;
        }
        return nested;
    }

    const std::string& where() const { return where_; }

private:
    // Each typed read starts here, so once a fault is recorded every later read returns at once
    // and leaves its target alone. An absent member is itself a fault, unlike a null one, which
    // the text, array, list and gallery readers take as empty.
    const Value* Find(const char* name) {
        if (!error_.empty()) return nullptr;
        const Value* v = instance_.Find(name);
        if (!v) Fault(name, "is missing");
        return v;
    }

    template <class T, class Out>
    void Scalar(const char* name, Out& out, const char* kind) {
        const Value* v = Find(name);
        if (!v) return;
        std::optional<T> value = v->template As<T>();
        if (!value) return Fault(name, std::string("is not ") + kind);
        out = static_cast<Out>(*value);
    }

    // Keeps the first fault only. For candleOn inside riddleStates the text becomes "member
    // riddleStates.candleOn is missing".
    void Fault(const char* name, const std::string& what) {
        if (error_.empty()) error_ = "member " + where_ + name + " " + what;
    }

    const ClassInstance& instance_;
    std::string where_;
    std::string& error_;
};

// The outer reader finds the nested instance and checks its class; a second reader, sharing the
// same error string, then fills the members. ReadGun, ReadElevator and ReadPendulum follow the
// same pattern.
void ReadRiddle(MemberReader& outer, const char* name, RitualRiddleStates& out, std::string& error) {
    const ClassInstance* c = outer.Nested(name, kRiddleClass);
    if (!c) return;
    MemberReader r(*c, outer.where() + name + ".", error);
    r.Text("currentOrder", out.currentOrder);
    r.Array("candleOn", out.candleOn);
    r.Bool("firstTurnOnCandles", out.firstTurnOnCandles);
    r.Bool("cigaretteAndGlassPlaced", out.cigaretteAndGlassPlaced);
    r.Bool("candlesOff", out.candlesOff);
    r.Array("placedItemsId", out.placedItemsId);
    r.Text("currentEventsOrder", out.currentEventsOrder);
}

void ReadGun(MemberReader& outer, const char* name, Gun& out, std::string& error) {
    const ClassInstance* c = outer.Nested(name, kGunClass);
    if (!c) return;
    MemberReader r(*c, outer.where() + name + ".", error);
    r.Int("numberOfBullets", out.numberOfBullets);
    r.Int("numberOfMagazines", out.numberOfMagazines);
}

void ReadElevator(MemberReader& outer, const char* name, Elevator& out, std::string& error) {
    const ClassInstance* c = outer.Nested(name, kElevatorClass);
    if (!c) return;
    MemberReader r(*c, outer.where() + name + ".", error);
    r.Bool("hasElevatorLoadLevel", out.hasElevatorLoadLevel);
    r.Bool("isGoingUp", out.isGoingUp);
    r.Text("nextSceneName", out.nextSceneName);
    r.Text("elevatorCurrentScene", out.elevatorCurrentScene);
}

void ReadPendulum(MemberReader& outer, const char* name, PendulumStage& out, std::string& error) {
    const ClassInstance* c = outer.Nested(name, kPendulumClass);
    if (!c) return;
    MemberReader r(*c, outer.where() + name + ".", error);
    r.Int("trapCounter", out.trapCounter);
    r.Bool("isRightFace", out.isRightFace);
    r.Float("rightX", out.rightX);
    r.Float("leftX", out.leftX);
}

ClassInstance Nested(const char* className) { return ClassInstance(className, std::string(SaveRecordCodec::kLibrary), true); }

}  // namespace

// Bounds for reading, used on both decoding routes and, for the file size, by SaveAndLoadSystem.
// The shifts give 1,048,576 bytes of input, 65,536 each for string bytes, array length and
// objects, and 262,144 slots in total. The root record has 17 members, well under the 64 allowed.
engine::nrbf::Limits SaveRecordCodec::ReadLimits() {
    engine::nrbf::Limits limits;
    limits.maxInputBytes = 1u << 20;
    limits.maxStringBytes = 1u << 16;
    limits.maxArrayLength = 1u << 16;
    limits.maxMembers = 64;
    limits.maxObjects = 1u << 16;
    limits.maxTotalSlots = 1u << 18;
    limits.maxDepth = 16;
    return limits;
}

// Builds the graph from the inside out: the four nested instances are finished first, then moved
// into the root. Each member name here must match the one FromValue asks for, since a name that is
// not found fails the whole read.
Value SaveRecordCodec::ToValue(const GameDataBinary& d) {
    const RitualRiddleStates& rs = d.riddleStates;
    ClassInstance riddle = Nested(kRiddleClass);
    riddle.Add("currentOrder", rs.currentOrder)
        .Add("candleOn", rs.candleOn)
        .Add("firstTurnOnCandles", rs.firstTurnOnCandles)
        .Add("cigaretteAndGlassPlaced", rs.cigaretteAndGlassPlaced)
        .Add("candlesOff", rs.candlesOff)
        .Add("placedItemsId", rs.placedItemsId)
        .Add("currentEventsOrder", rs.currentEventsOrder);
    ClassInstance gun = Nested(kGunClass);
    gun.Add("numberOfBullets", d.zedidGun.numberOfBullets).Add("numberOfMagazines", d.zedidGun.numberOfMagazines);
    ClassInstance elevator = Nested(kElevatorClass);
    elevator.Add("hasElevatorLoadLevel", d.elevator.hasElevatorLoadLevel)
        .Add("isGoingUp", d.elevator.isGoingUp)
        .Add("nextSceneName", d.elevator.nextSceneName)
        .Add("elevatorCurrentScene", d.elevator.elevatorCurrentScene);
    ClassInstance pendulum = Nested(kPendulumClass);
    pendulum.Add("trapCounter", d.pendulumStage.trapCounter)
        .Add("isRightFace", d.pendulumStage.isRightFace)
        .Add("rightX", d.pendulumStage.rightX)
        .Add("leftX", d.pendulumStage.leftX);

    ClassInstance record(kRecordClass, std::string(kLibrary));
    record.Add("CurrentSceneName", d.CurrentSceneName)
        .Add("RespawnPoint", d.RespawnPoint)
        .Add("loadOutIndex", d.loadOutIndex)
        .Add("dirozLoadOutIndex", d.dirozLoadOutIndex)
        .Add("FaceRight", d.FaceRight)
        .Add("InventoryItemIds", GenericList::MakeStrings(d.InventoryItemIds))
        .Add("InventoryDocumentIds", GenericList::MakeStrings(d.InventoryDocumentIds))
        .Add("steps", d.steps)
        .Add("audioActives", d.audioActives)
        .Add("eventTriggers", d.eventTriggers)
        .Add("statueCurrentPattern", d.statueCurrentPattern)
        .Add("rotateHeadsCurrentPattern", d.rotateHeadsCurrentPattern)
        .Add("riddleStates", Value::Of(std::move(riddle)))
        .Add("zedidGun", Value::Of(std::move(gun)))
        .Add("elevator", Value::Of(std::move(elevator)))
        .Add("pendulumStage", Value::Of(std::move(pendulum)))
        .Add("characterToUnlockedForGalleryMap", GenericDictionary::MakeStringToBool(d.characterToUnlockedForGalleryMap));
    return Value::Of(std::move(record));
}

Result<GameDataBinary> SaveRecordCodec::FromValue(const Value& graph) {
    using R = Result<GameDataBinary>;
    const ClassInstance* root = graph.AsInstance();
    if (!root) return R::Fail("the file holds no class instance");
    // Checked before any member is read, so a foreign record is reported by its class and not as a
    // missing member.
    if (root->className != kRecordClass) return R::Fail("the file holds a " + root->className + ", not a " + kRecordClass);
    GameDataBinary d;
    std::string error;
    MemberReader r(*root, "", error);
    r.Text("CurrentSceneName", d.CurrentSceneName);
    r.Int("RespawnPoint", d.RespawnPoint);
    r.Int("loadOutIndex", d.loadOutIndex);
    r.Int("dirozLoadOutIndex", d.dirozLoadOutIndex);
    r.Bool("FaceRight", d.FaceRight);
    r.StringList("InventoryItemIds", d.InventoryItemIds);
    r.StringList("InventoryDocumentIds", d.InventoryDocumentIds);
    r.Array("steps", d.steps);
    r.Array("audioActives", d.audioActives);
    r.Array("eventTriggers", d.eventTriggers);
    r.Array("statueCurrentPattern", d.statueCurrentPattern);
    r.Array("rotateHeadsCurrentPattern", d.rotateHeadsCurrentPattern);
    ReadRiddle(r, "riddleStates", d.riddleStates, error);
    ReadGun(r, "zedidGun", d.zedidGun, error);
    ReadElevator(r, "elevator", d.elevator, error);
    ReadPendulum(r, "pendulumStage", d.pendulumStage, error);
    r.Gallery("characterToUnlockedForGalleryMap", d.characterToUnlockedForGalleryMap);
    if (!error.empty()) return R::Fail(error);
    return R::Ok(std::move(d));
}

Result<std::vector<std::byte>> SaveRecordCodec::Encode(const GameDataBinary& record) {
    std::vector<std::byte> bytes;
    try {
        SaveRecordWriter::Write(record, bytes);
    } catch (const std::bad_alloc&) {
        // Only running out of memory becomes a failed result here; other exceptions pass on to the
        // caller, and SaveGame catches those derived from std::exception.
        return Result<std::vector<std::byte>>::Fail("out of memory");
    }
    return Result<std::vector<std::byte>>::Ok(std::move(bytes));
}

Result<GameDataBinary> SaveRecordCodec::Decode(std::span<const std::byte> bytes) {
    try {
        // Local to the try block, so whatever a failed first read left in it is dropped before the
        // general reader starts over.
        GameDataBinary record;
        if (SaveRecordReader::Read(bytes, ReadLimits(), record)) return Result<GameDataBinary>::Ok(std::move(record));
    } catch (const std::bad_alloc&) {
        // The general reader reports it.
    }
    // Reached when SaveRecordReader returns false as well as when memory runs out; the same bytes
    // are read again from the beginning, and the error the caller sees comes from this second
    // reading.
    return DecodeGeneric(bytes);
}

// Reads the bytes into a graph, then maps the graph to a record. The first step fails on bytes the
// general reader rejects, the second on a wrong class or member, and each passes its own message
// on.
Result<GameDataBinary> SaveRecordCodec::DecodeGeneric(std::span<const std::byte> bytes) {
    Result<Value> graph = engine::nrbf::Read(bytes, ReadLimits());
    if (!graph) return Result<GameDataBinary>::Fail(graph.error());
    return FromValue(graph.value());
}

}  // namespace game
