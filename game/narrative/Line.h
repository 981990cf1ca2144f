#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Character.h"

namespace game {

// One line of a conversation, stored inside the conversation asset.
struct Line {
    // The speaker: the dialogue's camera target, the colour of the name and
    // how many characters show before typing starts. Every authored line has one.
    engine::AssetRef<Character> character;
    // The shown name (normally the speaker's fullNameFA), ":", then the
    // spoken text. Text after a second ":" is not shown; without a ":" no name shows.
    std::string text;
    // Play animationParameter when the line is shown.
    bool hasAnimationEvent = false;
    // For the other speaker: fire animationParameter as a trigger instead of setting it as a bool.
    bool isTrigger = false;
    // The animation is for the other speaker, not for the hero.
    bool isFor2ndPerson = false;
    // Animation parameter name.
    std::string animationParameter;
    // Play clip when the line is shown.
    bool hasSFXEvent = false;
    // The line's sound.
    engine::AssetRef<engine::AudioClip> clip;
    // Run the dialogue panel's camera step before the line's text is shown.
    bool hasCameraMovement = false;

    Line() = default;
    // A line of `speaker` saying `spokenText`, every flag off, no parameter and no clip.
    Line(engine::AssetRef<Character> speaker, std::string spokenText)
        : character(speaker), text(std::move(spokenText)) {}

    static void Describe(engine::TypeBuilder<Line>& t) {
        t.Field("character", &Line::character);
        t.Field("text", &Line::text);
        t.Field("hasAnimationEvent", &Line::hasAnimationEvent);
        t.Field("isTrigger", &Line::isTrigger);
        t.Field("isFor2ndPerson", &Line::isFor2ndPerson);
        t.Field("animationParameter", &Line::animationParameter);
        t.Field("hasSFXEvent", &Line::hasSFXEvent);
        t.Field("clip", &Line::clip);
        t.Field("hasCameraMovement", &Line::hasCameraMovement);
    }
};

}  // namespace game
