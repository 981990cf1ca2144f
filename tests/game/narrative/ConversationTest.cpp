// Conversation assets and the two authoring importers: rows of text and a
// tagged script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/LoadContext.h"
#include "game/narrative/ConversationCreator.h"
#include "game/narrative/ConversationObject.h"
#include "game/narrative/DialogController.h"
#include "game/narrative/DialogueBuilder.h"
#include "tests/game/narrative/NarrativeFixture.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::Character;
using game::ConversationObject;
using testing_support::TestWorld;

namespace {

// A line as the tests compare it: the speaker's English name ("" for none) and the text.
struct SpokenLine {
    std::string speaker;
    std::string text;
    // Lets EXPECT_EQ compare whole vectors of lines, order and length included.
    bool operator==(const SpokenLine&) const = default;
};
// GoogleTest prints a failed comparison through this operator; without it the lines would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const SpokenLine& l) { return out << "{" << l.speaker << ", " << l.text << "}"; }

std::vector<SpokenLine> Spoken(const std::vector<game::Line>& lines) {
    std::vector<SpokenLine> out;
    // A line without a speaker is a normal result of an import, so a null character becomes ""
    // here instead of being dereferenced.
    for (const game::Line& l : lines) out.push_back({l.character ? l.character->fullNameEN : "", l.text});
    return out;
}

std::string EnglishName(const AssetRef<Character>& c) { return c ? c->fullNameEN : ""; }

int WarningsWith(const TestWorld& world, const std::string& part) {
    int n = 0;
    // Adds one for each warning that contains the part, however often it occurs there. The world's
    // warnings pile up over a whole test, so cases that share a world also count those of earlier
    // cases.
    for (const std::string& w : world.warnings()) n += w.find(part) != std::string::npos;
    return n;
}

class ConversationTest : public ::testing::Test {
protected:
    // The world is a member, so it is already built when this body runs, and each test gets a new
    // one with its own speakers.
    ConversationTest() { narrative_test::AdoptGameDataWithSpeakers(world); }

    // An inactive object with the component, so the test sets its fields
    // before activation runs its creation step.
    template <class T> T& Inactive(const char* name) {
        GameObject* object = GameObject::Create(name);
        // Must come before AddComponent: on an active object the creation step could run before
        // the test has set any field.
        object->SetActive(false);
        return *object->AddComponent<T>();
    }

    TestWorld world;
};

TEST_F(ConversationTest, AnAuthoredPersianConversationLoadsWithItsSpeakersFlagsAndClip) {
    auto* talk = world->assets().Load<ConversationObject>("narrative/station-talk");
    ASSERT_EQ(talk->lines.size(), 2u);
    EXPECT_EQ(Spoken(talk->lines), (std::vector<SpokenLine>{{"Zedid", "زدید:این کابین هنوز راه می‌افتد؟"},
                                                          {"Diroz", "دیروز:تا وقتی برق هست، آره."}}));
    EXPECT_EQ(EnglishName(talk->middleCharacter), "Diroz");
    EXPECT_EQ(EnglishName(talk->leftCharacter), "");
    // The working list is not read from the file; a loaded conversation has its lines only in the
    // authored list.
    EXPECT_TRUE(talk->dynamicLines.empty());

    const game::Line& first = talk->lines[0];
    EXPECT_TRUE(first.hasCameraMovement);
    EXPECT_FALSE(first.hasAnimationEvent || first.hasSFXEvent || first.isTrigger || first.isFor2ndPerson);
    EXPECT_FALSE(first.clip);

    const game::Line& second = talk->lines[1];
    // Together with the first line, this sees each flag both on and off, so a flag read from the
    // wrong field shows up.
    EXPECT_TRUE(second.hasAnimationEvent && second.isTrigger && second.isFor2ndPerson && second.hasSFXEvent);
    EXPECT_FALSE(second.hasCameraMovement);
    EXPECT_EQ(second.animationParameter, "Nod");
    ASSERT_TRUE(second.clip);
    EXPECT_GT(second.clip->length(), 0);
    // The speakers are the catalogue's own assets, so a name lookup meets them.
    EXPECT_EQ(first.character.get(), game::GameData::GetInstance()->GetCharacterByName("زدید"));
}

TEST_F(ConversationTest, BadConversationFilesFailTheLoadNamingTheFileAndThePath) {
    // The broken files go into the test's own data folder, with just enough good assets beside
    // them that each case fails for its own reason.
    const std::filesystem::path content = world.dataFolder() / "content";
    std::filesystem::create_directories(content / "conversations");
    std::filesystem::create_directories(content / "characters");
    std::filesystem::create_directories(content / "audio");
    std::ofstream(content / "characters" / "Zedid.asset.json")
        << R"({"type": "Character", "fullNameEN": "Zedid", "fullNameFA": "زدید"})";
    std::filesystem::copy_file(TestWorld::FixturesDir() / "anim" / "click.wav", content / "audio" / "click.wav");
    // A valid line, used as filler: placed first, it moves the faulty one to index 1, which shows
    // that the path counts lines from 0.
    const std::string zedid = R"({"character": "@characters/Zedid", "text": "زدید:سلام"})";

    struct Case {
        std::string json;
        std::string expected;
    };
    // The expected text is the path inside the file followed by the reason. The last case is a
    // syntax error instead: its "}" on the fourth line comes while the array is still open, so the
    // message gives a line number and no path.
    const std::vector<Case> cases = {
        {R"({"type": "ConversationObject", "lines": [)" + zedid + R"(, {"text": "دیروز:سلام"}]})",
         "/lines/1/character: a conversation line needs its speaker"},
        {R"({"type": "ConversationObject", "lines": [{"character": "@characters/Zedid", "txet": "زدید:سلام"}]})",
         "/lines/0/txet: unknown field"},
        // The working list is never authored: it starts empty at each load.
        {R"({"type": "ConversationObject", "dynamicLines": [], "lines": []})", "/dynamicLines: unknown field"},
        {R"({"type": "ConversationObject", "lines": [{"character": "@characters/Zedid", "clip": "@audio/missing"}]})",
         "/lines/0/clip: no asset \"audio/missing\""},
        {R"({"type": "ConversationObject", "lines": [{"character": "@characters/Nobody"}]})",
         "/lines/0/character: no asset \"characters/Nobody\""},
        {"{\"type\": \"ConversationObject\",\n  \"lines\": [\n    " + zedid + ",\n  }", "line 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // One file name per case: a world keeps what it once loaded.
        static int serial = 0;
        const std::string name = "bad" + std::to_string(serial++);
        std::ofstream(content / "conversations" / (name + ".asset.json")) << c.json;
        TestWorld::Options options;
        options.content = content;
        // A second world is needed because the fixture's reads other content; this one sees only
        // the folder written above.
        TestWorld other(options);
        std::string error;
        // If the load succeeds, error stays empty and both searches below fail, so a missing
        // exception is caught too. An exception of another type is not caught here and fails the
        // test.
        try {
            other->assets().Load<ConversationObject>("conversations/" + name);
        } catch (const AuthoredDataError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find("conversations/" + name + ".asset.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(ConversationTest, AddteNewLineCopiesTheWholeWorkingListAndNewLinesHaveEveryFlagOff) {
    ConversationObject talk;
    Character* zedid = game::GameData::GetInstance()->GetCharacterByName("زدید");
    // The two lists differ on purpose: one working line and two old lines. The new line joins the
    // working list, which then replaces the old lines, so the result has 1 + 1 = 2 entries and not
    // 3.
    talk.dynamicLines.emplace_back(nullptr, "پیشین");
    talk.lines = {game::Line(nullptr, "کهنه"), game::Line(nullptr, "کهنه")};
    talk.AddteNewLine(zedid, "زدید:سلام");
    EXPECT_EQ(Spoken(talk.lines), (std::vector<SpokenLine>{{"", "پیشین"}, {"Zedid", "زدید:سلام"}}));
    EXPECT_EQ(Spoken(talk.dynamicLines), Spoken(talk.lines));

    const game::Line& made = talk.lines[1];
    EXPECT_FALSE(made.hasAnimationEvent || made.isTrigger || made.isFor2ndPerson || made.hasSFXEvent ||
                 made.hasCameraMovement);
    EXPECT_EQ(made.animationParameter, "");
    EXPECT_FALSE(made.clip);
}

TEST_F(ConversationTest, RowImportMakesOneLinePerRowWithTheWholeRowAsItsText) {
    struct Case {
        std::string text;
        std::vector<SpokenLine> lines;
        std::vector<std::string> warnings;  // parts of the expected warnings, one each
    };
    // Rows are split at each line break, so a trailing one makes an empty second row, kept as a
    // line with neither speaker nor text. An unknown name keeps its row as well and costs one
    // warning. The order of the last two cases matters: the shorter warning part would match both
    // warnings if the named one came first.
    const std::vector<Case> cases = {
        {"زدید:سلام", {{"Zedid", "زدید:سلام"}}, {}},
        {"زدید:سلام\nدیروز:درود", {{"Zedid", "زدید:سلام"}, {"Diroz", "دیروز:درود"}}, {}},
        // Only the text before the first colon names the speaker; a row without one is all name.
        {"دیروز:گفت: نه", {{"Diroz", "دیروز:گفت: نه"}}, {}},
        {"دیروز", {{"Diroz", "دیروز"}}, {}},
        {"زدید:سلام\n", {{"Zedid", "زدید:سلام"}, {"", ""}}, {"row 2 names no character"}},
        {"زدید:سلام\nغریبه:کسی هست؟", {{"Zedid", "زدید:سلام"}, {"", "غریبه:کسی هست؟"}}, {"row 2 names no character (\"غریبه\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t warned = world.warnings().size();
        auto& creator = Inactive<game::ConversationCreator>("Rows");
        creator.conversationText = c.text;
        // Activation runs the import at once, so the result can be read on the next line without
        // stepping the world.
        creator.gameObject().SetActive(true);
        ASSERT_NE(creator.conversation(), nullptr);
        EXPECT_EQ(Spoken(creator.conversation()->lines), c.lines);
        // Comparing the number of new warnings catches an unexpected one, which the search for
        // known parts would miss.
        EXPECT_EQ(world.warnings().size() - warned, c.warnings.size());
        for (const std::string& w : c.warnings) EXPECT_EQ(WarningsWith(world, w), 1) << w;
    }
}

TEST_F(ConversationTest, RowImportInEditModeKeepsTheOldWorkingListInFront) {
    ConversationObject previous;
    // Only this working line should survive in front; the entry in lines is there to show that the
    // old lines are overwritten.
    previous.dynamicLines = {game::Line(nullptr, "زدید:از پیش")};
    previous.lines = {game::Line(nullptr, "کهنه")};
    auto& creator = Inactive<game::ConversationCreator>("Edit");
    creator.previousDialogue = &previous;
    creator.editPrevious = true;
    creator.conversationText = "دیروز:تازه";
    creator.gameObject().SetActive(true);
    // The same object is edited in place, so whoever refers to the conversation sees the new
    // lines.
    EXPECT_EQ(creator.conversation(), &previous);
    EXPECT_EQ(Spoken(previous.lines), (std::vector<SpokenLine>{{"", "زدید:از پیش"}, {"Diroz", "دیروز:تازه"}}));

    // Edit mode without a conversation to edit imports nothing.
    auto& orphan = Inactive<game::ConversationCreator>("Orphan");
    orphan.editPrevious = true;
    orphan.conversationText = "دیروز:تازه";
    orphan.gameObject().SetActive(true);
    EXPECT_EQ(orphan.conversation(), nullptr);
    EXPECT_TRUE(world.SawLog("previousDialogue is empty"));
}

TEST_F(ConversationTest, TaggedScriptsStoreABlockAtTheNextOpeningMark) {
    struct Case {
        std::string script;
        std::vector<std::pair<std::string, std::vector<std::string>>> blocks;
        bool built;
        std::string left, right;
        std::vector<SpokenLine> lines;
        std::vector<std::string> warnings;  // parts of the expected warnings, one each
    };
    // A name stands between "<" and ">", "_" ends a line, and the next "<" stores the block. The
    // first script thus gives blocks of two lines and one, flattened into three spoken lines, with
    // the first block's speaker on the left and the second's on the right. Columns count
    // characters, not bytes: "<زدید>سلام_" takes 11, so what follows starts at column 12.
    const std::vector<Case> cases = {
        {"<زدید>سلام_خوبی؟_<دیروز>آره_<",
         {{"زدید", {"سلام", "خوبی؟"}}, {"دیروز", {"آره"}}},
         true, "Zedid", "Diroz",
         {{"Zedid", "سلام"}, {"Zedid", "خوبی؟"}, {"Diroz", "آره"}},
         {}},
        // Without the final "<" the last block is never stored, and one block builds nothing.
        {"<زدید>سلام_<دیروز>آره_",
         {{"زدید", {"سلام"}}},
         false, "", "", {},
         {"line 1, column 12: the block of \"دیروز\" is not stored", "stores 1 block(s)"}},
        // Text after a block's last "_" is lost; line breaks between blocks are layout.
        {"<زدید>سلام_بعدی<دیروز>\nآره_\nاین گم می‌شود\n<",
         {{"زدید", {"سلام"}}, {"دیروز", {"\nآره"}}},
         true, "Zedid", "Diroz",
         {{"Zedid", "سلام"}, {"Diroz", "\nآره"}},
         {"line 1, column 12: text after the last \"_\" of its block is dropped: \"بعدی\"",
          "line 3, column 1: text after the last \"_\" of its block is dropped: \"این گم می‌شود\""}},
        // The first two stored blocks give both sides, even when one speaker says both.
        {"<زدید>یک_<زدید>دو_<",
         {{"زدید", {"یک"}}, {"زدید", {"دو"}}},
         true, "Zedid", "Zedid",
         {{"Zedid", "یک"}, {"Zedid", "دو"}},
         {}},
        {"<غریبه>سلام_<زدید>بله_<",
         {{"غریبه", {"سلام"}}, {"زدید", {"بله"}}},
         true, "", "Zedid",
         {{"", "سلام"}, {"Zedid", "بله"}},
         {"line 1, column 1: \"غریبه\" names no character"}},
        {"سلام، بی‌نام", {}, false, "", "", {}, {"stores 0 block(s)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::size_t warned = world.warnings().size();
        GameObject* object = GameObject::Create("Script");
        // Both components have to be in place, and the script's text set, before activation starts
        // the parsing and the building.
        object->SetActive(false);
        auto& builder = *object->AddComponent<game::DialogueBuilder>();
        auto& script = *object->AddComponent<game::DialogController>();
        script.FullText = c.script;
        object->SetActive(true);

        std::vector<std::pair<std::string, std::vector<std::string>>> blocks;
        // Copied into plain pairs, which can be compared with the table directly.
        for (const game::DialogItem& item : script._dialogItems) blocks.emplace_back(item.CharacterName, item.Lines);
        EXPECT_EQ(blocks, c.blocks);
        std::vector<std::string> names;
        // One name for each stored block, repeats included: a speaker with two blocks is listed
        // twice, and a block that was never stored adds none.
        for (const auto& b : c.blocks) names.push_back(b.first);
        EXPECT_EQ(script.characters, names);

        ConversationObject* made = builder.conversation();
        // An assertion rather than an expectation, since the checks that follow make sense only if
        // the result is as the case says; fewer than two stored blocks must leave it null.
        ASSERT_EQ(made != nullptr, c.built);
        if (made) {
            EXPECT_EQ(EnglishName(made->leftCharacter), c.left);
            EXPECT_EQ(EnglishName(made->rightCharacter), c.right);
            EXPECT_EQ(Spoken(made->lines), c.lines);
        }
        // Cases that expect no warnings are checked here alone, as the loop below has nothing to
        // look for.
        EXPECT_EQ(world.warnings().size() - warned, c.warnings.size());
        for (const std::string& w : c.warnings) EXPECT_EQ(WarningsWith(world, w), 1) << w;
    }
}

}  // namespace
