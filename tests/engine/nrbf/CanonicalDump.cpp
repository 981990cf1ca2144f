/*
 * Turns a decoded record into text with one "key=value" line per field, and finds the first line
 * in which two such texts differ. CanonicalDump looks fields up by name and passes each value to a
 * small formatter for its kind; a field that is absent or of another kind prints as a marker
 * instead of stopping the dump. DumpDifference pairs the lines by position and compares them as
 * text, apart from a few float values, which are parsed and compared by their bits. Names, line
 * order and separators are therefore shared between the writing and the comparing half.
 */
#include "tests/engine/nrbf/CanonicalDump.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/GenericDictionary.h"
#include "engine/nrbf/GenericList.h"

namespace nrbf_test {

using engine::nrbf::ClassInstance;
using engine::nrbf::GenericDictionary;
using engine::nrbf::GenericList;
using engine::nrbf::Value;

namespace {

// Stands for a field that is absent or has the wrong kind. S puts quotes around real strings, so a
// string with this very text still looks different.
const std::string kBad = "<bad>";

// Appends `item` to a `separator`-joined list.
void Append(std::string& list, const std::string& item, char separator) {
    // An empty list means the first item, which works because the callers add numbers and these
    // are never empty. L looks at the index instead, since its strings may be empty.
    if (!list.empty()) list += separator;
    list += item;
}

// Accepts a null instance, so the fields of an absent nested object can be asked for without a
// check. The fallback is static because the function returns a reference, and it is not a null
// value, so an absent field prints as <bad> and not as null.
const Value& Member(const ClassInstance* c, const char* name) {
    static const Value missing = Value::Int64(0x7badbad);  // a kind no dump field has
    const Value* v = c ? c->Find(name) : nullptr;
    return v ? *v : missing;
}

// A null string prints as null without quotes, which keeps it apart from a string that holds the
// word "null".
std::string S(const Value& v) {
    if (v.IsNull()) return "null";
    const std::string* s = v.AsString();
    return s ? "\"" + *s + "\"" : kBad;
}

std::string I(const Value& v) {
    std::optional<std::int32_t> i = v.As<std::int32_t>();
    return i ? std::to_string(*i) : kBad;
}

std::string Bool(const Value& v) {
    std::optional<bool> b = v.As<bool>();
    return b ? (*b ? "true" : "false") : kBad;
}

std::string Float(float f) {
    // std::to_chars without a precision gives the shortest text that reads back as the same float.
    // It writes no terminating zero, so the string is cut at the returned pointer; 32 characters
    // are more than a float needs.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string F(const Value& v) {
    std::optional<float> f = v.As<float>();
    return f ? Float(*f) : kBad;
}

// Lists the indices that are on instead of all flags, so long arrays stay readable. Five flags
// with numbers 1 and 3 on give "len=5 set=[1,3]"; the length shows a difference in trailing flags
// that are off.
std::string B(const Value& v) {
    if (v.IsNull()) return "null";
    std::optional<std::vector<bool>> a = v.As<std::vector<bool>>();
    if (!a) return kBad;
    std::string set;
    for (std::size_t i = 0; i < a->size(); ++i)
        if ((*a)[i]) Append(set, std::to_string(i), ',');
    return "len=" + std::to_string(a->size()) + " set=[" + set + "]";
}

std::string IntArray(const Value& v) {
    if (v.IsNull()) return "null";
    std::optional<std::vector<std::int32_t>> a = v.As<std::vector<std::int32_t>>();
    if (!a) return kBad;
    std::string s;
    for (std::int32_t x : *a) Append(s, std::to_string(x), ',');
    return "[" + s + "]";
}

// The brackets and commas written here are the ones SameLine later splits at, so a change of
// format has to be made in both places.
std::string FloatArray(const Value& v) {
    if (v.IsNull()) return "null";
    std::optional<std::vector<float>> a = v.As<std::vector<float>>();
    if (!a) return kBad;
    std::string s;
    for (std::size_t i = 0; i < a->size(); ++i) {
        if (i) s += ',';
        s += Float((*a)[i]);
    }
    return "[" + s + "]";
}

std::string L(const Value& v) {
    if (v.IsNull()) return "null";
    auto items = GenericList::Strings(v);
    if (!items) return kBad;
    std::string s;
    // The index decides about the separator, so empty strings keep their place: "a", "" and "b"
    // give [a||b].
    for (std::size_t i = 0; i < items.value().size(); ++i) {
        if (i) s += '|';
        s += items.value()[i];
    }
    return "[" + s + "]";
}

std::string Gallery(const Value& v) {
    auto pairs = GenericDictionary::StringToBool(v);
    if (!pairs) return kBad;
    // Sorts a copy by name, so the line does not depend on the order in which the dictionary's
    // pairs were stored.
    std::vector<std::pair<std::string, bool>> sorted = pairs.value();
    // UTF-8 byte order is code point order.
    std::sort(sorted.begin(), sorted.end());
    std::string s;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i) s += '|';
        s += sorted[i].first;
        s += sorted[i].second ? ":true" : ":false";
    }
    return "[" + s + "]";
}

// The line break at the end of a dump adds no empty last line, so a text with it and one without
// it give the same lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Starts with one empty part and opens a new one at each separator, so empty parts are kept:
// "[1,2]" gives "", "1", "2" and "". FloatTokens counts on these positions.
std::vector<std::string> Split(const std::string& s, const std::string& separators) {
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (separators.find(c) != std::string::npos) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

bool SameFloat(const std::string& a, const std::string& b) {
    char* endA = nullptr;
    char* endB = nullptr;
    const float fa = std::strtof(a.c_str(), &endA);
    const float fb = std::strtof(b.c_str(), &endB);
    // Both texts must be used up completely by strtof. The test for empty text is needed because
    // there the end pointer also stands on the terminating zero. Comparing bits lets "1.0" match
    // "1" but keeps 0 and -0 apart, which == would treat as equal.
    return !a.empty() && !b.empty() && *endA == '\0' && *endB == '\0' &&
           std::bit_cast<std::uint32_t>(fa) == std::bit_cast<std::uint32_t>(fb);
}

// Float positions of a line (indices after splitting its value at ',' '[' ']'),
// or empty when the line compares as text.
std::vector<std::size_t> FloatTokens(const std::string& key, std::size_t tokens) {
    if (key == "rotateHeadsCurrentPattern") {
        std::vector<std::size_t> all;
        // Skips the empty parts before "[" and after "]". Written as i + 1 < tokens, the test
        // cannot wrap around for small counts; the single part of "null" gives no float positions.
        for (std::size_t i = 1; i + 1 < tokens; ++i) all.push_back(i);  // between the brackets
        return all;
    }
    // The positions of rightX and leftX in the line that CanonicalDump writes, after the counter
    // and the flag.
    if (key == "pendulumStage") return {2, 3};
    return {};
}

bool SameLine(const std::string& e, const std::string& a) {
    if (e == a) return true;
    const std::size_t eq = e.find('=');
    // A line without "=", such as the "<no line>" filler, can only match as identical text.
    // Otherwise both lines must begin with the same key, including the "=".
    if (eq == std::string::npos || a.compare(0, eq + 1, e, 0, eq + 1) != 0) return false;
    const std::string key = e.substr(0, eq);
    std::vector<std::string> te = Split(e.substr(eq + 1), ",[]");
    std::vector<std::string> ta = Split(a.substr(eq + 1), ",[]");
    // Arrays of different lengths are caught here, which also keeps the index into ta within range
    // below.
    if (te.size() != ta.size()) return false;
    std::vector<std::size_t> floats = FloatTokens(key, te.size());
    for (std::size_t i = 0; i < te.size(); ++i) {
        const bool isFloat = std::find(floats.begin(), floats.end(), i) != floats.end();
        // Only the listed positions compare as floats. A counter or flag on the same line must
        // still match as text.
        if (isFloat ? !SameFloat(te[i], ta[i]) : te[i] != ta[i]) return false;
    }
    return true;
}

}  // namespace

// If the record is not a class instance, d is null and the same lines still come out, filled by
// the fallback of Member. The set and order of lines never depend on the data, which is what lets
// DumpDifference pair them by index.
std::string CanonicalDump(const Value& record) {
    const ClassInstance* d = record.AsInstance();
    std::ostringstream out;
    out << "CurrentSceneName=" << S(Member(d, "CurrentSceneName")) << "\n";
    out << "RespawnPoint=" << I(Member(d, "RespawnPoint")) << "\n";
    out << "loadOutIndex=" << I(Member(d, "loadOutIndex")) << "\n";
    out << "dirozLoadOutIndex=" << I(Member(d, "dirozLoadOutIndex")) << "\n";
    out << "FaceRight=" << Bool(Member(d, "FaceRight")) << "\n";
    out << "InventoryItemIds=" << L(Member(d, "InventoryItemIds")) << "\n";
    out << "InventoryDocumentIds=" << L(Member(d, "InventoryDocumentIds")) << "\n";
    out << "steps=" << B(Member(d, "steps")) << "\n";
    out << "audioActives=" << B(Member(d, "audioActives")) << "\n";
    out << "eventTriggers=" << B(Member(d, "eventTriggers")) << "\n";
    out << "statueCurrentPattern=" << IntArray(Member(d, "statueCurrentPattern")) << "\n";
    out << "rotateHeadsCurrentPattern=" << FloatArray(Member(d, "rotateHeadsCurrentPattern")) << "\n";
    // Null if the field is absent or not an instance. Member then answers each lookup with its
    // fallback, so the lines below are written either way.
    const ClassInstance* r = Member(d, "riddleStates").AsInstance();
    out << "riddleStates.currentOrder=" << S(Member(r, "currentOrder")) << "\n";
    out << "riddleStates.candleOn=" << B(Member(r, "candleOn")) << "\n";
    out << "riddleStates.firstTurnOnCandles=" << Bool(Member(r, "firstTurnOnCandles")) << "\n";
    out << "riddleStates.cigaretteAndGlassPlaced=" << Bool(Member(r, "cigaretteAndGlassPlaced")) << "\n";
    out << "riddleStates.candlesOff=" << Bool(Member(r, "candlesOff")) << "\n";
    out << "riddleStates.placedItemsId=" << IntArray(Member(r, "placedItemsId")) << "\n";
    out << "riddleStates.currentEventsOrder=" << S(Member(r, "currentEventsOrder")) << "\n";
    const ClassInstance* g = Member(d, "zedidGun").AsInstance();
    out << "zedidGun=" << I(Member(g, "numberOfBullets")) << "," << I(Member(g, "numberOfMagazines")) << "\n";
    const ClassInstance* e = Member(d, "elevator").AsInstance();
    out << "elevator=" << Bool(Member(e, "hasElevatorLoadLevel")) << "," << Bool(Member(e, "isGoingUp")) << ","
        << S(Member(e, "nextSceneName")) << "," << S(Member(e, "elevatorCurrentScene")) << "\n";
    // The two floats must stay in third and fourth place, or the positions in FloatTokens have to
    // change with them.
    const ClassInstance* p = Member(d, "pendulumStage").AsInstance();
    out << "pendulumStage=" << I(Member(p, "trapCounter")) << "," << Bool(Member(p, "isRightFace")) << ","
        << F(Member(p, "rightX")) << "," << F(Member(p, "leftX")) << "\n";
    out << "gallery=" << Gallery(Member(d, "characterToUnlockedForGalleryMap")) << "\n";
    return out.str();
}

// Returns empty text when the dumps agree, otherwise the first differing pair. Pairing is by
// index, so a line left out early makes the following lines differ as well, and the report shows
// where that begins.
std::string DumpDifference(const std::string& expected, const std::string& actual) {
    std::vector<std::string> e = Lines(expected);
    std::vector<std::string> a = Lines(actual);
    // Runs to the longer of the two, so extra lines at the end of either side count as a
    // difference.
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        const std::string el = i < e.size() ? e[i] : "<no line>";
        const std::string al = i < a.size() ? a[i] : "<no line>";
        if (!SameLine(el, al)) return "expected: " + el + "\n  actual: " + al;
    }
    return {};
}

}  // namespace nrbf_test
