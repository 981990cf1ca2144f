// The game's own conversations, as the dialogue player will read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "game/core/GameData.h"
#include "game/narrative/ConversationObject.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Loads every file of the content's conversations folder and checks its lines against the
// character catalogue. A line's text must open with its speaker's Persian name and a colon, and
// hold no other colon after that. The traces name the file and the text of a line that fails.
TEST(ConversationContentTest, EveryLineIsSpokenByACatalogueCharacterNamedInFrontOfItsText) {
    TestWorld::Options options;
    options.content = TestWorld::ContentDir();
    TestWorld world(options);
    const game::GameData& data = *game::GameData::GetInstance();
    int conversations = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TestWorld::ContentDir() / "conversations")) {
        const std::string file = entry.path().filename().string();
        // An asset's name leaves out the suffix: "a.asset.json" is loaded as "conversations/a".
        const std::string name = file.substr(0, file.size() - std::string(".asset.json").size());
        SCOPED_TRACE(file);
        auto* talk = world->assets().Load<game::ConversationObject>("conversations/" + name);
        EXPECT_FALSE(talk->lines.empty());
        for (const game::Line& line : talk->lines) {
            SCOPED_TRACE(line.text);
            EXPECT_EQ(data.GetCharacterByName(line.character->fullNameFA), line.character.get());
            const std::string prefix = line.character->fullNameFA + ":";
            // Searching backwards from position 0 can match only at the start.
            EXPECT_EQ(line.text.rfind(prefix, 0), 0u);
            // The panel shows nothing after a second colon.
            EXPECT_EQ(line.text.find(':', prefix.size()), std::string::npos);
            EXPECT_EQ(line.hasSFXEvent, static_cast<bool>(line.clip));
        }
        ++conversations;
    }
    // With an empty folder the loop would pass without checking anything.
    EXPECT_GT(conversations, 0);
}

}  // namespace
