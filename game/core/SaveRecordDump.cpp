/*
 * Turns a save record into `name=value` lines and puts such lines back onto a base record. Dump
 * streams the members in one fixed order through small formatters; Read cuts the text into lines,
 * looks each name up in the Members table and hands the rest of the line to a ValueReader, which
 * eats the value from the front. Formatters and ValueReader methods are two halves of one grammar:
 * a changed form needs both sides changed, and a new member needs a line in Dump and an entry in
 * the table. A line counts when its reader succeeds and leaves nothing over.
 */
#include "game/core/SaveRecordDump.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>
#include <sstream>

#include "engine/core/Printable.h"

namespace game {
namespace {

// The text goes out unescaped, which lets ValueReader::Text end at the first quote it meets.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

const char* Bool(bool b) { return b ? "true" : "false"; }

std::string Float(float f) {
    // Without a precision, to_chars picks the shortest text that reads back to the same float.
    // That takes about 15 characters at worst, so 32 leave room and the error code is not looked
    // at.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
    // Exponents as the fixtures' writer spells them ("1.5E-07"), so a plain
    // diff against its dumps works.
    std::string text(buffer, end);
    // from_chars takes either case of the exponent letter, so the changed text still reads back.
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// Appends `item` to `list`, after `separator` unless it is the first.
void Append(std::string& list, const std::string& item, char separator, bool first) {
    if (!first) list += separator;
    list += item;
}

// {false, true, true} gives "len=3 set=[1,2]". Whether an index is the first is told by the empty
// list, not by i == 0 as elsewhere, because flag 0 may be clear.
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
    // The first id is told by its index, since it may be empty text: {"", "a"} must give "[|a]",
    // and a test for an empty list would lose the bar.
    for (std::size_t i = 0; i < ids.size(); ++i) Append(s, ids[i], '|', i == 0);
    return "[" + s + "]";
}

// Taken by value, so that the sort works on a copy and the record keeps its own gallery order.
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
    // Nested members go out in two ways: the riddle states as one line per field under dotted
    // names, the gun, elevator and pendulum as one line of fields parted by commas, so 6 bullets
    // and 2 magazines give "zedidGun=6,2". The names must match those in Members() letter for
    // letter, or Read refuses the line.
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

namespace {

// Reading one value of the dump form; false when it is not one.
struct ValueReader {
    // What is still unread. A reader that fails may already have cut something off the front, so a
    // caller gives up then and does not try another form.
    std::string_view rest;

    bool Done() const { return rest.empty(); }
    bool Take(std::string_view expected) {
        // substr stops at the end of the text, so a rest shorter than `expected` just compares
        // unequal. Nothing is taken on a mismatch, which lets callers try one word after another.
        if (rest.substr(0, expected.size()) != expected) return false;
        rest.remove_prefix(expected.size());
        return true;
    }
    // Up to `stop` (not taken) or the end.
    std::string_view Until(char stop) {
        std::string_view part = rest.substr(0, rest.find(stop));
        rest.remove_prefix(part.size());
        return part;
    }
    template <class T> bool Number(T& out) {
        // from_chars skips no spaces, takes no plus sign and reports a number out of range as an
        // error. It stops at the first character that does not fit: for an int, "1.5" reads 1 and
        // leaves ".5", which the check that follows refuses.
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), out);
        if (ec != std::errc()) return false;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return true;
    }
    bool Boolean(bool& out) {
        if (Take("true")) return out = true, true;
        // The comma sets the output and then returns success; returning the assignment itself
        // would report a well-formed "false" as a failure.
        if (Take("false")) return out = false, true;
        return false;
    }
    // "text" (no quote inside) or null, which is read as empty text.
    bool Text(std::string& out) {
        // Only the bare word is null. A text of those four letters starts with a quote, fails here
        // and is read as text below.
        if (Take("null")) return out.clear(), true;
        if (!Take("\"")) return false;
        const std::size_t close = rest.find('"');
        if (close == std::string_view::npos) return false;
        out = std::string(rest.substr(0, close));
        rest.remove_prefix(close + 1);
        return true;
    }
    // [a,b,c] of numbers.
    template <class T> bool Numbers(std::vector<T>& out) {
        out.clear();
        if (!Take("[")) return false;
        // An empty list has to be met before the loop, which demands a number at each turn. For
        // the same reason "[1,]" fails: after a comma a number must follow.
        if (Take("]")) return true;
        do {
            T v{};
            if (!Number(v)) return false;
            out.push_back(v);
        } while (Take(","));
        return Take("]");
    }
    // [a|b|c] of names.
    bool Names(std::vector<std::string>& out) {
        out.clear();
        if (!Take("[")) return false;
        const std::string_view inside = Until(']');
        if (!Take("]")) return false;
        // The bound is <= so that a trailing bar still yields its empty last name: in "a|" the
        // first turn takes "a" and moves to 2, which equals the size, and the second takes "". The
        // emptiness test keeps "[]" from giving one empty name.
        for (std::size_t at = 0; !inside.empty() && at <= inside.size();) {
            const std::size_t bar = std::min(inside.find('|', at), inside.size());
            out.emplace_back(inside.substr(at, bar - at));
            at = bar + 1;
        }
        return true;
    }
    // len=N set=[i,j]
    bool Flags(std::vector<bool>& out) {
        std::size_t length = 0;
        std::vector<std::size_t> set;
        // The length is held to kMaxFlags before anything is sized by it. "len=3 set=[1,2]"
        // becomes false, true, true; the indices may come in any order.
        if (!Take("len=") || !Number(length) || length > SaveRecordDump::kMaxFlags || !Take(" set=") || !Numbers(set))
            return false;
        out.assign(length, false);
        for (std::size_t i : set) {
            if (i >= length) return false;
            out[i] = true;
        }
        return true;
    }
    // [name:true|name:false]
    bool Gallery(std::vector<std::pair<std::string, bool>>& out) {
        std::vector<std::string> entries;
        // The list is first split at its bars as names are, then each entry is split into name and
        // flag.
        if (!Names(entries)) return false;
        out.clear();
        for (const std::string& e : entries) {
            // The last colon is the divider, as the flag after it holds none.
            const std::size_t colon = e.rfind(':');
            if (colon == std::string::npos) return false;
            // A reader of its own for the flag, so that Done() can refuse an entry with something
            // after it, such as "a:true1".
            ValueReader flag{std::string_view(e).substr(colon + 1)};
            bool shown = false;
            if (!flag.Boolean(shown) || !flag.Done()) return false;
            out.emplace_back(e.substr(0, colon), shown);
        }
        return true;
    }
};

using MemberReader = std::function<bool(ValueReader&, GameDataBinary&)>;

// Every member of the dump, by its name, with the form its value takes.
const std::vector<std::pair<std::string_view, MemberReader>>& Members() {
    using R = ValueReader;
    using D = GameDataBinary;
    // Built on the first call and kept. The keys view string literals, so Read can hold on to
    // them. Where a line has several fields, the && chain reads them left to right in Dump's order
    // and stops at the first that fails.
    static const std::vector<std::pair<std::string_view, MemberReader>> members = {
        {"CurrentSceneName", [](R& r, D& d) { return r.Text(d.CurrentSceneName); }},
        {"RespawnPoint", [](R& r, D& d) { return r.Number(d.RespawnPoint); }},
        {"loadOutIndex", [](R& r, D& d) { return r.Number(d.loadOutIndex); }},
        {"dirozLoadOutIndex", [](R& r, D& d) { return r.Number(d.dirozLoadOutIndex); }},
        {"FaceRight", [](R& r, D& d) { return r.Boolean(d.FaceRight); }},
        {"InventoryItemIds", [](R& r, D& d) { return r.Names(d.InventoryItemIds); }},
        {"InventoryDocumentIds", [](R& r, D& d) { return r.Names(d.InventoryDocumentIds); }},
        {"steps", [](R& r, D& d) { return r.Flags(d.steps); }},
        {"audioActives", [](R& r, D& d) { return r.Flags(d.audioActives); }},
        {"eventTriggers", [](R& r, D& d) { return r.Flags(d.eventTriggers); }},
        {"statueCurrentPattern", [](R& r, D& d) { return r.Numbers(d.statueCurrentPattern); }},
        {"rotateHeadsCurrentPattern", [](R& r, D& d) { return r.Numbers(d.rotateHeadsCurrentPattern); }},
        {"riddleStates.currentOrder", [](R& r, D& d) { return r.Text(d.riddleStates.currentOrder); }},
        {"riddleStates.candleOn", [](R& r, D& d) { return r.Flags(d.riddleStates.candleOn); }},
        {"riddleStates.firstTurnOnCandles", [](R& r, D& d) { return r.Boolean(d.riddleStates.firstTurnOnCandles); }},
        {"riddleStates.cigaretteAndGlassPlaced",
         [](R& r, D& d) { return r.Boolean(d.riddleStates.cigaretteAndGlassPlaced); }},
        {"riddleStates.candlesOff", [](R& r, D& d) { return r.Boolean(d.riddleStates.candlesOff); }},
        {"riddleStates.placedItemsId", [](R& r, D& d) { return r.Numbers(d.riddleStates.placedItemsId); }},
        {"riddleStates.currentEventsOrder", [](R& r, D& d) { return r.Text(d.riddleStates.currentEventsOrder); }},
        {"zedidGun",
         [](R& r, D& d) { return r.Number(d.zedidGun.numberOfBullets) && r.Take(",") && r.Number(d.zedidGun.numberOfMagazines); }},
        {"elevator",
         [](R& r, D& d) {
             // Text ends at its closing quote, so a comma inside a scene name is not taken for the
             // divider between fields.
             return r.Boolean(d.elevator.hasElevatorLoadLevel) && r.Take(",") && r.Boolean(d.elevator.isGoingUp) &&
                    r.Take(",") && r.Text(d.elevator.nextSceneName) && r.Take(",") && r.Text(d.elevator.elevatorCurrentScene);
         }},
        {"pendulumStage",
         [](R& r, D& d) {
             return r.Number(d.pendulumStage.trapCounter) && r.Take(",") && r.Boolean(d.pendulumStage.isRightFace) &&
                    r.Take(",") && r.Number(d.pendulumStage.rightX) && r.Take(",") && r.Number(d.pendulumStage.leftX);
         }},
        {"gallery", [](R& r, D& d) { return r.Gallery(d.characterToUnlockedForGalleryMap); }},
    };
    return members;
}

}  // namespace

// `record` is the caller's base by value: lines are set on this copy, and a failure half way
// leaves the caller's own record as it was.
std::optional<GameDataBinary> SaveRecordDump::Read(std::string_view text, GameDataBinary record, std::string& error) {
    // The dump sorts the gallery; the record keeps the order its names were
    // first met (the catalogue's), which the base record carries.
    const std::vector<std::pair<std::string, bool>> baseGallery = record.characterToUnlockedForGalleryMap;
    std::set<std::string_view> seen;
    int number = 0;
    while (!text.empty()) {
        // Blank lines are counted too, so the number in an error is the line's place in the whole
        // text.
        ++number;
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // A last line without a newline takes all that is left and ends the loop; a final newline
        // leaves empty text and makes no extra line.
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        // Text with CRLF line ends would otherwise leave a '\r' behind the value and fail Done().
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why + ": " + engine::Printable(line);
            return std::nullopt;
        };
        // The first '=' divides, so a quoted text may hold more of them. Name and value are not
        // trimmed: a space before the '=' makes the name unknown.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return fail("expected name=value");
        const std::string_view name = line.substr(0, equals);
        const auto member = std::find_if(Members().begin(), Members().end(), [&](const auto& m) { return m.first == name; });
        if (member == Members().end()) return fail("no member \"" + engine::Printable(name, 40) + "\" in a save record");
        if (!seen.insert(member->first).second) return fail("a second line for " + std::string(name));
        ValueReader value{line.substr(equals + 1)};
        // Both halves are needed: "zedidGun=6,2,1" satisfies its reader, but the ",1" left over
        // refuses the line.
        if (!member->second(value, record) || !value.Done()) return fail("not a value of " + std::string(name));
    }
    // A name's place in the base gallery, or the gallery's size when the base lacks it, which
    // sorts it behind the known ones.
    auto rank = [&](const std::pair<std::string, bool>& entry) {
        auto at = std::find_if(baseGallery.begin(), baseGallery.end(), [&](const auto& b) { return b.first == entry.first; });
        return at - baseGallery.begin();
    };
    // With a base of b, a and a dump of a, b, c the ranks are 1, 0, 2 and the result is b, a, c.
    // Names the base lacks share one rank, so the sort must be stable to keep them in the text's
    // order.
    std::stable_sort(record.characterToUnlockedForGalleryMap.begin(), record.characterToUnlockedForGalleryMap.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return record;
}

}  // namespace game
