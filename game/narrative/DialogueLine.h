#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "game/core/Character.h"
#include "game/narrative/Line.h"

namespace game {

// The dialogue panel's copy of one conversation line, and how that line is
// shown: the speaker's name in the speaker's colour and bold, two line
// breaks, then the spoken text.
struct DialogueLine {
    engine::AssetRef<Character> currentCharacter;
    std::string currentLine;
    bool hasAnimationEvent = false;
    bool isTrigger = false;
    bool isFor2ndPerson = false;
    std::string animationParameter;
    bool hasCameraMovement = false;
    bool hasSFXEvent = false;
    engine::AssetRef<engine::AudioClip> clip;

    DialogueLine() = default;
    explicit DialogueLine(const Line& line);

    // The rich text the panel shows, and how many characters of it (code
    // points without tags) are visible before typing starts.
    struct Shown {
        std::string text;
        int firstVisible = 0;
    };
    // Text up to the first ":" is the name, the text between the first and
    // a second ":" the body (anything after a second ":" is dropped); a line
    // without ":" has "\n\n" as its name and the whole text as its body.
    // The name shows at once: the speaker's fullNameFA and one more
    // character. A line without a speaker has no name colour; its own name
    // part shows at once.
    Shown Format() const;
};

// A name colour as the text tags want it: six upper-case hex digits
// RRGGBB, each channel clamped to 0..1, times 255, rounded half to even.
std::string NameColourHex(const engine::Color& colour);

// Characters of UTF-8 text, counted as code points (what the text element
// counts), so a Persian letter is one character, not two bytes.
int CodePointCount(const std::string& utf8);

}  // namespace game
