/*
 * Translates between Key values and their names and registers the enumeration. The same macro list
 * is expanded into the kKeys table, which both lookups scan from the front, and into the registry
 * call. An enumerator missing from that list would have no name in either direction.
 */
#include "engine/input/Key.h"

#include <cctype>
#include <iterator>
#include <utility>

#include "engine/reflect/Registry.h"

namespace engine {
namespace {

// Every key with its name, in value order; one list feeds both the name
// lookups and the registry.
#define ZEDID_KEYS(ENTRY)                                                                                   \
    ENTRY(None) ENTRY(Return) ENTRY(Escape) ENTRY(Space)                                                                \
    ENTRY(Alpha0) ENTRY(Alpha1) ENTRY(Alpha2) ENTRY(Alpha3) ENTRY(Alpha4) ENTRY(Alpha5) ENTRY(Alpha6) ENTRY(Alpha7) ENTRY(Alpha8) ENTRY(Alpha9) \
    ENTRY(A) ENTRY(B) ENTRY(C) ENTRY(D) ENTRY(E) ENTRY(F) ENTRY(G) ENTRY(H) ENTRY(I) ENTRY(J) ENTRY(K) ENTRY(L) ENTRY(M)                                    \
    ENTRY(N) ENTRY(O) ENTRY(P) ENTRY(Q) ENTRY(R) ENTRY(S) ENTRY(T) ENTRY(U) ENTRY(V) ENTRY(W) ENTRY(X) ENTRY(Y) ENTRY(Z)                                    \
    ENTRY(UpArrow) ENTRY(DownArrow) ENTRY(RightArrow) ENTRY(LeftArrow)                                                  \
    ENTRY(F1) ENTRY(F2) ENTRY(F3) ENTRY(F4) ENTRY(F5) ENTRY(F6) ENTRY(F7) ENTRY(F8) ENTRY(F9) ENTRY(F10) ENTRY(F11) ENTRY(F12)                          \
    ENTRY(RightShift) ENTRY(LeftShift) ENTRY(RightControl) ENTRY(LeftControl)

// The # operator turns the identifier into text, so ENTRY(F1) becomes the pair "F1" and Key::F1,
// and a name cannot differ from its enumerator.
#define ZEDID_KEY_ENTRY(name) std::pair<const char*, Key>{#name, Key::name},
constexpr std::pair<const char*, Key> kKeys[] = {ZEDID_KEYS(ZEDID_KEY_ENTRY)};

// Comparing sizes first lets the loop index both strings with i, and keeps "Left" from matching
// "LeftArrow".
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string KeyName(Key key) {
    for (const auto& [name, k] : kKeys)
        if (k == key) return name;
    return "None";
}

// Needs the whole enumerator name: "alpha1" gives Key::Alpha1, but "1" gives Key::None. The name
// "none" gives Key::None as well, so the result alone does not tell it from an unknown name.
Key KeyFromName(std::string_view name) {
    for (const auto& [n, k] : kKeys)
        if (EqualsIgnoringCase(n, name)) return k;
    return Key::None;
}

void RegisterKeyEnum(Registry& registry) { registry.Enum<Key>("Key", {ZEDID_KEYS(ZEDID_KEY_ENTRY)}); }

#undef ZEDID_KEY_ENTRY
#undef ZEDID_KEYS

}  // namespace engine
