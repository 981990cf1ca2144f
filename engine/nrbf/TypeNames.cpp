/*
 * Builds and takes apart the bracketed names of generic classes. CoreQualified adds a library to a
 * bare name, Generic wraps such qualified names in brackets after a base, and ParseGeneric
 * reverses that, dropping the library of each argument. IsGeneric compares the parsed parts, so
 * its callers pass bare names.
 */
#include "engine/nrbf/TypeNames.h"

namespace engine::nrbf {

std::string TypeNames::CoreQualified(std::string_view typeName) {
    std::string s(typeName);
    s += ", ";
    s += kCoreLibrary;
    return s;
}

std::string TypeNames::Generic(std::string_view base, std::span<const std::string> qualifiedArguments) {
    std::string s(base);
    s += '[';
    for (std::size_t i = 0; i < qualifiedArguments.size(); ++i) {
        if (i) s += ',';
        s += '[';
        s += qualifiedArguments[i];
        s += ']';
    }
    s += ']';
    return s;
}

std::optional<TypeNames::GenericName> TypeNames::ParseGeneric(std::string_view name) {
    const std::size_t open = name.find('[');
    // Testing for npos first also covers an empty name, on which back() would be undefined.
    if (open == std::string_view::npos || open == 0 || name.back() != ']') return std::nullopt;
    GenericName out;
    out.base = std::string(name.substr(0, open));
    // Walk "[[a, lib],[b, lib]]": each argument is the text of one bracket at
    // depth 2; its bare name ends at the first comma at that depth.
    std::size_t i = open + 1;
    const std::size_t end = name.size() - 1;  // the closing bracket of the list
    while (i < end) {
        if (name[i] != '[') return std::nullopt;
        int depth = 1;
        std::size_t j = i + 1;
        std::size_t comma = std::string_view::npos;
        // For L`1[[A, m]], i is 4, the comma is found at 6 and j ends at 10, one past the closing
        // bracket, so the argument is the single character at 5. Commas in deeper brackets are
        // passed over, so a nested argument keeps its inner qualifiers.
        for (; j < end && depth > 0; ++j) {
            if (name[j] == '[') ++depth;
            else if (name[j] == ']') --depth;
            else if (name[j] == ',' && depth == 1 && comma == std::string_view::npos) comma = j;
        }
        if (depth != 0) return std::nullopt;
        const std::size_t close = j - 1;  // the argument's closing bracket
        const std::size_t stop = comma == std::string_view::npos ? close : comma;
        if (stop <= i + 1) return std::nullopt;
        out.arguments.emplace_back(name.substr(i + 1, stop - i - 1));
        i = j;
        if (i < end) {
            if (name[i] != ',') return std::nullopt;
            ++i;
        }
    }
    // A plain array name such as X[] gets here with no arguments and is not generic.
    if (out.arguments.empty()) return std::nullopt;
    return out;
}

bool TypeNames::IsGeneric(std::string_view name, std::string_view base,
                          std::initializer_list<std::string_view> arguments) {
    std::optional<GenericName> g = ParseGeneric(name);
    // The counts must match before the loop, which indexes the parsed arguments without a bounds
    // check.
    if (!g || g->base != base || g->arguments.size() != arguments.size()) return false;
    std::size_t i = 0;
    for (std::string_view a : arguments)
        if (g->arguments[i++] != a) return false;
    return true;
}

}  // namespace engine::nrbf
