#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Picture.h"

namespace game {

// A character of the story: the dialogue's speaker and a gallery entry.
class Character : public engine::Asset {
public:
    // English name; the dialogue treats the speaker "Zedid" as the hero.
    std::string fullNameEN;
    // Persian name: the speaker prefix of dialogue lines, the key of
    // GameData::GetCharacterByName and of the saved gallery map.
    std::string fullNameFA;
    // Gallery icon, gallery picture and a further picture.
    Picture characterIcon;
    Picture picture;
    Picture info;
    // Colour of the speaker's name in dialogue text.
    engine::Color characterColor;
    // Gallery description.
    std::string characterInfo;
    // Shown in the gallery; saved with the game by fullNameFA.
    bool unlockedForGallery = false;
    // Step flag that unlocks the character in the gallery; -1 for none.
    int stepIndexForUnlock = -1;

    static void Describe(engine::TypeBuilder<Character>& t) {
        t.Base<engine::Asset>();
        t.Field("fullNameEN", &Character::fullNameEN);
        t.Field("fullNameFA", &Character::fullNameFA);
        t.Field("characterIcon", &Character::characterIcon);
        t.Field("picture", &Character::picture);
        t.Field("info", &Character::info);
        t.Field("characterColor", &Character::characterColor);
        t.Field("characterInfo", &Character::characterInfo);
        t.Field("unlockedForGallery", &Character::unlockedForGallery);
        t.Field("stepIndexForUnlock", &Character::stepIndexForUnlock);
    }
};

}  // namespace game
