#pragma once

#include <string>
#include <string_view>

namespace engine {

class Registry;

// Keyboard keys the game reads. The values are the engine's key codes that
// authored data and the game's own descriptions use (A is 97, Left Arrow 276,
// Left Shift 304), so a number written in a file means the same key here.
enum class Key : int {
    None = 0,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
};

// One past the largest key value, for tables indexed by key.
inline constexpr int kKeyTableSize = 320;

// The key's name as registered ("A", "LeftArrow", "F11"); "None" for unknown values.
std::string KeyName(Key key);
// The key of a name, ignoring case ("leftshift", "F1", "a"); Key::None when unknown.
Key KeyFromName(std::string_view name);
// Registers the Key enumeration so that authored fields may name keys.
void RegisterKeyEnum(Registry& registry);

}  // namespace engine
