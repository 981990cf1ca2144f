/*
 * Splits an authored line into a speaker name and a spoken body, wraps the name in rich-text tags
 * and works out how much shows before typing starts. Format does the splitting, then relies on
 * NameColourHex for the tag colour and CodePointCount for the visible length. Nothing is cached,
 * so each call works from the current fields.
 */
#include "game/narrative/DialogueLine.h"

#include <cstdio>

#include "engine/core/Mathf.h"

namespace game {

DialogueLine::DialogueLine(const Line& line)
    : currentCharacter(line.character),
      currentLine(line.text),
      hasAnimationEvent(line.hasAnimationEvent),
      isTrigger(line.isTrigger),
      isFor2ndPerson(line.isFor2ndPerson),
      animationParameter(line.animationParameter),
      hasCameraMovement(line.hasCameraMovement),
      hasSFXEvent(line.hasSFXEvent),
      clip(line.clip) {}

DialogueLine::Shown DialogueLine::Format() const {
    std::string name = "\n\n";
    std::string body = currentLine;
    // "Sara: Hi: there" has colons at 4 and 8, so the name is "Sara" and the body takes 8 - 4 - 1
    // = 3 characters, " Hi", with its leading space kept.
    if (const std::size_t colon = currentLine.find(':'); colon != std::string::npos) {
        name = currentLine.substr(0, colon);
        // The body starts with the two line breaks put after the first ":",
        // and ends at a second ":" when there is one.
        const std::size_t second = currentLine.find(':', colon + 1);
        body = "\n\n" + currentLine.substr(colon + 1, second == std::string::npos ? std::string::npos
                                                                                   : second - colon - 1);
    }
    Shown shown;
    if (const Character* speaker = currentCharacter.get()) {
        shown.text = "<color=#" + NameColourHex(speaker->characterColor) + "><b>" + name + "</b></color>" + body;
        shown.firstVisible = CodePointCount(speaker->fullNameFA) + 1;
    } else {
        shown.text = "<b>" + name + "</b>" + body;
        // Tags are not counted: "Sara" gives 5, its four letters and the first line break of the
        // body.
        shown.firstVisible = CodePointCount(name) + 1;
    }
    return shown;
}

std::string NameColourHex(const engine::Color& colour) {
    auto channel = [](float v) { return engine::Mathf::RoundToEvenInt(engine::Mathf::Clamp01(v) * 255.0f); };
    // Clamping keeps each channel to two digits, so six digits and the terminator fit. A channel
    // of 0.5 gives 127.5, rounded to 128, printed as 80.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(colour.r), channel(colour.g), channel(colour.b));
    return hex;
}

int CodePointCount(const std::string& utf8) {
    int count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace game
