#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside text (a line of a script, a command-line value) made fit for a
// one-line message: cut to its first `maxCharacters` code points ("..."
// marks the cut), with control characters and broken UTF-8 shown as "?",
// so no input can make a message long, split it in lines or cut it short.
std::string Printable(std::string_view text, std::size_t maxCharacters = 200);

}  // namespace engine
