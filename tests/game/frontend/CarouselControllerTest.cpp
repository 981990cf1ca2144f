// The character gallery on the menu's own content: which buttons the saved
// progress unlocks, bad gallery data, and the detail view.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/frontend/CarouselController.h"
#include "tests/game/frontend/FrontendTestWorld.h"

using namespace engine;
using namespace game;
using frontend_test::FrontendWorld;

namespace {

// The gallery's buttons in order, as the menu authors them.
const char* const kButtons[] = {"Zedid", "Diroz", "Cageman", "Virizi", "Rovad", "Dovod", "Dide", "Ridu", "Dirora"};

// Puts exactly these flags into the live game state and saves it, so memory and file agree
// afterwards. Each flag must be a valid index into steps. The ASSERT needs a void function and on
// failure returns only from this helper, not from the test that called it.
void SaveWithSteps(std::initializer_list<int> flags) {
    GameData& data = *GameData::GetInstance();
    // Assigning with the vector's own size clears every flag but keeps the length, which the
    // unchecked indexing below depends on.
    data.steps.assign(data.steps.size(), false);
    for (int flag : flags) data.steps[flag] = true;
    ASSERT_TRUE(SaveAndLoadSystem::SaveGame(data).ok);
}

// The gallery object, found while it is still hidden.
GameObject& Gallery() {
    // GameObject::Find does not return hidden objects, so the search starts at the visible canvas
    // and goes down through its transform to reach the closed gallery.
    Transform* gallery = GameObject::Find("Main Canvas")->transform().Find("Gallery");
    EXPECT_NE(gallery, nullptr);
    return gallery->gameObject();
}

// The names of the gallery's tappable buttons, each checked to show its
// character's icon, and every other one the locked picture.
std::vector<std::string> Unlocked() {
    // One index ties three lists together: the child buttons, the controller's characters and
    // kButtons. The result is only right while all three keep the same order.
    auto* carousel = FindFirst<CarouselController>();
    std::vector<std::string> unlocked;
    for (int i = 0; i < carousel->transform().childCount(); ++i) {
        GameObject& button = carousel->transform().GetChild(i)->gameObject();
        const bool tappable = button.GetComponent<Button>()->interactable;
        const Sprite* shown = button.GetComponent<Image>()->sprite.get();
        const Sprite* expected = tappable ? carousel->characters[i]->characterIcon.get() : carousel->lockedSprite.get();
        EXPECT_EQ(shown, expected) << button.name;
        // Two null sprites would pass the comparison above, so a missing picture needs its own
        // check.
        EXPECT_NE(shown, nullptr) << button.name;
        if (tappable) unlocked.push_back(kButtons[i]);
    }
    return unlocked;
}

TEST(Gallery, ButtonsUnlockByTheSavedProgress) {
    // None leaves the world without a save file, Readable writes a real one, and Unreadable writes
    // bytes that are not a save.
    enum class Save { None, Readable, Unreadable };
    struct Case {
        const char* what;
        Save save;
        std::vector<int> savedFlags;
        std::vector<int> flagsInMemory;  // set after the save was written
        std::vector<std::string> unlocked;
    } cases[] = {
        {"the end of the game unlocks everyone", Save::Readable, {195}, {}, {std::begin(kButtons), std::end(kButtons)}},
        {"without a save: the always-unlocked and the flags in memory", Save::None, {}, {8, 70},
         {"Zedid", "Diroz", "Cageman", "Virizi", "Rovad"}},
        {"a save replaces the flags in memory", Save::Readable, {160}, {8, 70}, {"Zedid", "Diroz", "Dovod"}},
        {"a character without an unlock flag waits for the end", Save::Readable,
         {8, 46, 70, 81, 160, 165, 175}, {}, {"Zedid", "Diroz", "Cageman", "Virizi", "Rovad", "Dovod", "Dide", "Dirora"}},
        {"a save that does not read counts as none", Save::Unreadable, {}, {165}, {"Zedid", "Diroz", "Dide"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A world per case, because the None row depends on no save being left by the row before
        // it.
        FrontendWorld w;
        if (c.save == Save::Readable) {
            GameData& data = *GameData::GetInstance();
            data.steps.assign(data.steps.size(), false);
            for (int flag : c.savedFlags) data.steps[flag] = true;
            // The save is written inline here, so a failed ASSERT ends the whole test.
            ASSERT_TRUE(SaveAndLoadSystem::SaveGame(data).ok);
        }
        if (c.save == Save::Unreadable) frontend_test::WriteBytes(w.SavePath(), "not a save");
        GameData& data = *GameData::GetInstance();
        // Runs after the save is written, so file and memory can differ. In the third row the file
        // holds 160 and memory holds 8 and 70. Dovod must then be unlocked, while Cageman, Virizi
        // and Rovad stay locked.
        data.steps.assign(data.steps.size(), false);
        for (int flag : c.flagsInMemory) data.steps[flag] = true;
        w.LoadScene("Main Menu");
        w.Tap("Characters Button");
        EXPECT_EQ(Unlocked(), c.unlocked);
        if (c.save == Save::Readable) {
            std::vector<int> nowSet;
            // Collects the flags in ascending order, so savedFlags in the table must be listed in
            // ascending order too.
            for (int i = 0; i < GameData::kFlagCount; ++i)
                if (data.steps[i]) nowSet.push_back(i);
            EXPECT_EQ(nowSet, c.savedFlags) << "opening the gallery loaded the save into the game state";
        }
        // The third name is the first one after Zedid and Diroz, who are unlocked in every row, so
        // the tap tries a button that progress opened.
        w.Tap(c.unlocked.size() > 2 ? "Character " + c.unlocked[2] : std::string("Character Zedid"));
        EXPECT_NE(GameObject::Find("Character Info"), nullptr) << "an unlocked button opens the detail view";
    }
}

TEST(Gallery, CharactersWithoutButtonsOrWithAFlagOutsideTheStepsAreLeftLocked) {
    FrontendWorld w;
    w.LoadScene("Main Menu");
    // The data is changed while the gallery is still hidden, and SetActive below then opens it
    // with the changed lists.
    GameObject& gallery = Gallery();
    auto* carousel = gallery.transform().Find("Character Buttons")->gameObject().GetComponent<CarouselController>();
    std::vector<AssetRef<Character>> authored = carousel->characters;
    // One more character than buttons, and Dide's flag out of range.
    carousel->characters.push_back(authored[0]);
    // Index 6 is Dide in kButtons.
    Character* dide = carousel->characters[6].get();
    dide->stepIndexForUnlock = 250;
    carousel->alreadyUnlocked = {0, 1, -3, 40};  // indices with no button mean nothing
    gallery.SetActive(true);
    EXPECT_TRUE(w.SawLog("10 gallery characters but 9 buttons; characters 9 to 9 are left out"));
    EXPECT_TRUE(w.SawLog("gallery character 6 unlocks by step 250, outside the step flags"));
    // Unlocked walks the nine buttons, so the tenth character is never looked up. Of the four
    // listed indices only 0 and 1 belong to a button.
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"Zedid", "Diroz"}));
}

TEST(Gallery, TheDetailViewShowsTheCharacterWithItsTextAtTheStart) {
    FrontendWorld w;
    // Flag 195 unlocks everyone, which makes the Rovad button tappable.
    SaveWithSteps({195});
    w.LoadScene("Main Menu");
    w.Tap("Characters Button");
    GameObject* holder = GameObject::Find("Character Info");
    EXPECT_EQ(holder, nullptr) << "the detail view starts hidden";

    w.Tap("Character Rovad");
    auto* carousel = FindFirst<CarouselController>();
    // Index 4 is Rovad's place in kButtons.
    const Character& rovad = *carousel->characters[4];
    EXPECT_EQ(GameObject::Find("Character Text")->GetComponent<Text>()->text, rovad.characterInfo);
    EXPECT_EQ(GameObject::Find("Character Picture")->GetComponent<Image>()->sprite.get(), rovad.picture.get());

    // Scrolled down, then another character: the text is back at its start.
    Transform& text = GameObject::Find("Character Text Holder")->transform();
    const Vector3 start = text.position();
    EXPECT_FLOAT_EQ(start.y, 0);
    // Only the height changes, so the comparison with start below also shows that x and z are left
    // alone.
    text.SetPosition({start.x, 3.5f, start.z});
    // Called directly while the view is still open on Rovad, so the text has to be reset by the
    // switch itself.
    carousel->OpenCharacterInfo(0);
    EXPECT_EQ(text.position(), start) << "height 0, x and z kept";
    EXPECT_EQ(GameObject::Find("Character Text")->GetComponent<Text>()->text, carousel->characters[0]->characterInfo);

    // Nine characters have indices 0 to 8, so 9 is the first one past the end.
    carousel->OpenCharacterInfo(9);
    EXPECT_TRUE(w.SawLog("no gallery character 9"));
}

}  // namespace
