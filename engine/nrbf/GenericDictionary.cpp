/*
 * Converts between plain key/value pairs and the object graph the runtime writes for a dictionary.
 * Make merges duplicate keys, then builds the dictionary instance, its comparer and an array with
 * one inline pair instance per entry. Pairs walks the same graph back and checks each step before
 * using it. Both compare keys through KeyOf, so they agree on what counts as a duplicate. The
 * string-to-bool functions convert the entries and leave the structure to these two.
 */
#include "engine/nrbf/GenericDictionary.h"

#include <unordered_map>

#include "engine/nrbf/Array.h"
#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/TypeNames.h"

namespace engine::nrbf {

namespace {

// A key as text that is equal exactly when the keys are equal, for strings and
// primitives; instances and arrays compare by identity, as the runtime's
// default equality does for classes.
std::string KeyOf(const Value& v) {
    // The kind leads the text, so a string and a number whose remaining bytes happen to agree
    // still give different keys.
    std::string k(1, static_cast<char>(v.kind()));
    if (const std::string* s = v.AsString()) return k + *s;
    if (const std::string* d = v.DecimalText()) return k + *d;
    const std::uint64_t bits = v.IsPrimitive() ? v.bits() : reinterpret_cast<std::uintptr_t>(v.identity());
    // Fixed width, low byte first: bits of 258 become 02 01 and six zero bytes. The zeros count,
    // since std::string compares by length and not up to a terminator.
    for (int i = 0; i < 8; ++i) k.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return k;
}

// The smallest prime at least `n`: a bucket count the runtime accepts.
std::int32_t PrimeAtLeast(std::size_t n) {
    // Trial division up to the square root. For n = 8 it rejects 8, 9 and 10, then accepts 11
    // after trying 2 and 3, because 4 * 4 exceeds 11. One or two entries give 3.
    for (std::size_t c = n < 3 ? 3 : n;; ++c) {
        bool prime = true;
        for (std::size_t d = 2; d * d <= c; ++d)
            if (c % d == 0) {
                prime = false;
                break;
            }
        if (prime) return static_cast<std::int32_t>(c);
    }
}

}  // namespace

// Keys should be non-null, since Pairs refuses a dictionary with a null key.
Value GenericDictionary::Make(const std::string& qualifiedKeyType, TypeInfo key,
                              const std::string& qualifiedValueType, TypeInfo value, std::vector<Pair> pairs) {
    std::vector<Pair> unique;
    unique.reserve(pairs.size());
    // Maps key text to the entry's index in `unique`. The pairs a:1, b:2, a:3 become a:3, b:2: the
    // second `a` finds index 0 and replaces just the value there.
    std::unordered_map<std::string, std::size_t> seen;
    for (Pair& p : pairs) {
        auto [it, added] = seen.emplace(KeyOf(p.first), unique.size());
        if (added) unique.push_back(std::move(p));
        else unique[it->second].second = std::move(p.second);
    }

    // K before V, as the dictionary and pair names take them; the comparer name uses the first
    // argument alone.
    const std::string args[] = {qualifiedKeyType, qualifiedValueType};
    const std::string pairClass = TypeNames::Generic(kPairBase, args);
    ClassInstance dict(TypeNames::Generic(kBase, args), "");
    dict.Add("Version", Value::Int32(static_cast<std::int32_t>(unique.size())));
    dict.Add("Comparer", Value::Of(ClassInstance(TypeNames::Generic(kComparerBase, std::span(args, 1)), "")));
    if (unique.empty()) {
        // A dictionary that never held an entry has no buckets and writes no pairs.
        dict.Add("HashSize", Value::Int32(0));
        return Value::Of(std::move(dict));
    }
    dict.Add("HashSize", Value::Int32(PrimeAtLeast(unique.size())));
    Array entries;
    // The same name goes into the array's declaration and into each entry, so the entries fit the
    // declared element type.
    entries.element = TypeInfo::SystemClass(pairClass);
    entries.items.reserve(unique.size());
    for (Pair& p : unique) {
        // The flag marks the pair as a value type, to be written inline in the array.
        ClassInstance entry(pairClass, "", true);
        entry.Add("key", key, std::move(p.first));
        entry.Add("value", value, std::move(p.second));
        entries.items.push_back(Value::Of(std::move(entry)));
    }
    dict.Add("KeyValuePairs", Value::Of(std::move(entries)));
    return Value::Of(std::move(dict));
}

Value GenericDictionary::MakeStringToBool(const std::vector<std::pair<std::string, bool>>& pairs) {
    std::vector<Pair> values;
    values.reserve(pairs.size());
    for (const auto& [k, v] : pairs) values.emplace_back(Value::String(k), Value::Boolean(v));
    return Make(TypeNames::CoreQualified("System.String"), TypeInfo::String(),
                TypeNames::CoreQualified("System.Boolean"), TypeInfo::Primitive(PrimitiveType::Boolean),
                std::move(values));
}

// Get matches the exact kind, so a Version or HashSize stored as another type is reported as
// missing.
Result<std::vector<Pair>> GenericDictionary::Pairs(const Value& dict) {
    using R = Result<std::vector<Pair>>;
    if (dict.IsNull()) return R::Ok({});
    const ClassInstance* inst = dict.AsInstance();
    if (!inst) return R::Fail("not a dictionary instance");
    std::optional<TypeNames::GenericName> name = TypeNames::ParseGeneric(inst->className);
    if (!name || name->base != kBase) return R::Fail("not a dictionary: " + inst->className);
    std::optional<std::int32_t> hashSize = inst->Get<std::int32_t>("HashSize");
    if (!inst->Get<std::int32_t>("Version") || !hashSize) return R::Fail("dictionary without Version or HashSize");
    if (*hashSize < 0) return R::Fail("dictionary with a negative HashSize");
    if (*hashSize == 0) return R::Ok({});
    const Value* entries = inst->Find("KeyValuePairs");
    const Array* array = entries ? entries->AsArray() : nullptr;
    if (!array) return R::Fail("dictionary without its pair array");
    std::vector<Pair> out;
    out.reserve(array->items.size());
    std::unordered_map<std::string, bool> seen;
    for (const Value& item : array->items) {
        const ClassInstance* pair = item.AsInstance();
        const Value* key = pair ? pair->Find("key") : nullptr;
        const Value* value = pair ? pair->Find("value") : nullptr;
        // Find returns null for an absent member, not for one that holds a null value, so an entry
        // with a null value passes.
        if (!key || !value) return R::Fail("dictionary entry without key and value");
        if (key->IsNull()) return R::Fail("dictionary entry with a null key");
        // The map serves as a set; a failed insertion means an earlier entry had an equal key.
        if (!seen.emplace(KeyOf(*key), true).second) return R::Fail("dictionary holds a key twice");
        out.emplace_back(*key, *value);
    }
    return R::Ok(std::move(out));
}

Result<std::vector<std::pair<std::string, bool>>> GenericDictionary::StringToBool(const Value& dict) {
    using R = Result<std::vector<std::pair<std::string, bool>>>;
    Result<std::vector<Pair>> pairs = Pairs(dict);
    if (!pairs) return R::Fail(pairs.error());
    std::vector<std::pair<std::string, bool>> out;
    out.reserve(pairs.value().size());
    for (const Pair& p : pairs.value()) {
        const std::string* k = p.first.AsString();
        std::optional<bool> v = p.second.As<bool>();
        // No conversion is attempted: one entry of another kind fails the whole call and no
        // partial list is returned.
        if (!k || !v) return R::Fail("dictionary entry is not a string and a boolean");
        out.emplace_back(*k, *v);
    }
    return R::Ok(std::move(out));
}

}  // namespace engine::nrbf
