/*
 * Wraps a vector of values in the object graph the runtime writes for a list, and unwraps such a
 * graph again. Make and Items handle the structure; MakeStrings and Strings add the conversion
 * from and to plain strings. `_version` is written but not needed for reading.
 */
#include "engine/nrbf/GenericList.h"

#include "engine/nrbf/Array.h"
#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/TypeNames.h"

namespace engine::nrbf {

Value GenericList::Make(const std::string& qualifiedElementType, TypeInfo element, std::vector<Value> items) {
    // Taken before `items` is moved into the backing array; afterwards the vector's size could no
    // longer be relied on.
    const auto size = static_cast<std::int32_t>(items.size());
    Array backing;
    backing.element = std::move(element);
    backing.items = std::move(items);
    ClassInstance list(TypeNames::Generic(kBase, std::span(&qualifiedElementType, 1)), "");
    list.Add("_items", Value::Of(std::move(backing)));
    list.Add("_size", Value::Int32(size));
    // A list built by adding each item has counted one change per item.
    list.Add("_version", Value::Int32(size));
    return Value::Of(std::move(list));
}

Value GenericList::MakeStrings(const std::vector<std::string>& items) {
    std::vector<Value> values;
    values.reserve(items.size());
    for (const std::string& s : items) values.push_back(Value::String(s));
    return Make(TypeNames::CoreQualified("System.String"), TypeInfo::String(), std::move(values));
}

// Get matches the exact kind, so a `_size` that is not an Int32 counts as missing.
Result<std::vector<Value>> GenericList::Items(const Value& list) {
    using R = Result<std::vector<Value>>;
    if (list.IsNull()) return R::Ok({});
    const ClassInstance* inst = list.AsInstance();
    if (!inst) return R::Fail("not a list instance");
    std::optional<TypeNames::GenericName> name = TypeNames::ParseGeneric(inst->className);
    if (!name || name->base != kBase) return R::Fail("not a list: " + inst->className);
    const Value* items = inst->Find("_items");
    std::optional<std::int32_t> size = inst->Get<std::int32_t>("_size");
    if (!items || !size) return R::Fail("list without _items or _size");
    const Array* backing = items->AsArray();
    if (!backing && !items->IsNull()) return R::Fail("list _items is not an array");
    // A null `_items` counts as length 0, so it passes only together with a `_size` of 0.
    const std::size_t length = backing ? backing->items.size() : 0;
    // The sign is tested first because a negative size cast to size_t would turn into a huge
    // number. With a backing array of 4, sizes 0 to 4 pass and 5 fails.
    if (*size < 0 || static_cast<std::size_t>(*size) > length) return R::Fail("list _size outside its backing array");
    if (!backing) return R::Ok({});
    // Copies the used front part; spare slots behind `_size` are dropped, so 3 of 4 slots give
    // three items.
    return R::Ok(std::vector<Value>(backing->items.begin(), backing->items.begin() + *size));
}

Result<std::vector<std::string>> GenericList::Strings(const Value& list) {
    using R = Result<std::vector<std::string>>;
    Result<std::vector<Value>> items = Items(list);
    if (!items) return R::Fail(items.error());
    std::vector<std::string> out;
    out.reserve(items.value().size());
    for (const Value& v : items.value()) {
        const std::string* s = v.AsString();
        // One item that is not a string, a null included, fails the whole call.
        if (!s) return R::Fail("list item is not a string");
        out.push_back(*s);
    }
    return R::Ok(std::move(out));
}

}  // namespace engine::nrbf
