/*
 * Checks text from markup to drawn quads: parsing of tags, shaping and ordering of mixed Persian
 * and Latin text, wrapping, partial display, glyph atlas growth and font loading. Most tests go
 * through Lay(), which parses a string at size 20, shapes it with the default font and leaves the
 * outcome in the fixture's result, where the helpers read it. The last three use a Text component
 * or the asset database instead. Glyphs are stored left to right as seen, while their charIndex
 * refers to the logical order of the characters once tags are removed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawContext.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using testing_support::TestWorld;
using ui_test::MakeBox;
using ui_test::MakeCanvas;

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = DefaultFont(world.world());
        // A fatal failure here keeps the test body from running, so the tests can dereference font
        // without checking it.
        ASSERT_NE(font, nullptr);
    }
    // Lays a text out on one unbounded line.
    const TextLayoutResult& Lay(const std::string& text, bool wrap = false, float width = 1000,
                                TextAnchor alignment = TextAnchor::UpperLeft) {
        TextLayoutSettings s;
        s.rect = {0, 0, width, 200};
        s.wrap = wrap;
        s.alignment = alignment;
        shaper.Layout(ParseRichText(text, 20, true), *font, s, result);
        return result;
    }
    std::vector<std::uint32_t> GlyphIds() const {
        std::vector<std::uint32_t> ids;
        for (const LaidGlyph& g : result.glyphs) ids.push_back(g.glyph);
        return ids;
    }
    // The x of the first glyph whose character is `c` (by logical index in `text`).
    float XOfChar(int charIndex) const {
        for (const LaidGlyph& g : result.glyphs)
            if (g.charIndex == charIndex) return g.x;
        // Fatal assertions need a function that returns void, so this records the failure and
        // returns a placeholder.
        ADD_FAILURE() << "no glyph for character " << charIndex;
        return 0;
    }

    TestWorld world;
    Font* font = nullptr;
    TextShaper shaper;
    TextLayoutResult result;
};

TEST_F(TextTest, PersianWordsShapeToTheirJoinedFormsInVisualOrder) {
    struct Case {
        const char* word;
        std::vector<char32_t> visualForms;  // left to right on screen
    };
    const Case cases[] = {
        // seen initial + lam-alef final ligature + meem alone
        {"سلام", {0x0645, 0xFEFC, 0xFEB3}},
        // keheh initial, teh medial, alef final, beh alone
        {"کتاب", {0x0628, 0xFE8E, 0xFE98, 0xFB90}},
    };
    // Expected glyphs are looked up by the code points of the joined forms, so the shaper's choice
    // is compared with the same font. The first word has four letters but three glyphs, because
    // lam and alef merge into one. Alef does not join the letter after it, which leaves the final
    // meem and beh in their isolated forms.
    for (const Case& c : cases) {
        Lay(c.word);
        std::vector<std::uint32_t> expected;
        for (char32_t form : c.visualForms) expected.push_back(font->regular().GlyphIndex(form));
        EXPECT_EQ(GlyphIds(), expected) << c.word;
        for (std::size_t i = 1; i < result.glyphs.size(); ++i) EXPECT_GT(result.glyphs[i].x, result.glyphs[i - 1].x);
    }
}

TEST_F(TextTest, NumbersAndLatinInsidePersianRunLeftToRightWhileTheParagraphRunsRightToLeft) {
    // "کتاب 123": a right-to-left paragraph; the number sits at its left end, reading 1, 2, 3.
    Lay("کتاب 123");
    // Characters 0 to 3 are the word, 4 is the space and 5 to 7 are the digits.
    EXPECT_LT(XOfChar(5), XOfChar(6));
    EXPECT_LT(XOfChar(6), XOfChar(7));
    EXPECT_LT(XOfChar(7), XOfChar(0));
    // "123 کتاب": still right to left (the first strong letter is Persian): the number is at the right.
    Lay("123 کتاب");
    EXPECT_GT(XOfChar(0), XOfChar(4));
    EXPECT_LT(XOfChar(0), XOfChar(1));
    // A Latin paragraph with a Persian word keeps Latin order.
    Lay("abc کتاب");
    EXPECT_LT(XOfChar(0), XOfChar(4));
}

TEST_F(TextTest, AZeroSizeRunTakesPartInTheDirectionOfTheParagraph) {
    Lay("123 abc");
    EXPECT_LT(XOfChar(0), XOfChar(4)) << "left to right without a Persian letter";
    // The invisible Persian letter makes the paragraph right to left: "abc" moves to the left of "123".
    Lay("<size=0>ا</size>123 abc");
    // The hidden letter takes index 0 and shifts the rest: "1" is now character 1 and "a" is
    // character 5.
    EXPECT_GT(XOfChar(1), XOfChar(5));
    // Tolerates a layout that keeps no glyph for the hidden letter; if there is one, it must have
    // size zero.
    for (const LaidGlyph& g : result.glyphs) {
        if (g.charIndex == 0) {
            EXPECT_EQ(g.size, 0);
        }
    }
}

TEST_F(TextTest, CharacterCountCountsCodePointsWithoutTagsWithSpacesAndLineBreaks) {
    struct Case {
        const char* text;
        int count;
    };
    const Case cases[] = {
        {"<color=#FF0000><b>علی</b></color>: سلام\nخوبی", 3 + 2 + 4 + 1 + 4},
        {"a<br>b", 3},
        {"<size=0>ا</size>بب", 3},
        // Unknown or malformed tags and stray closing tags are text.
        {"<i>x</i>", 8},
        {"<color=#GG0000>x", 16},
        {"</b>x", 5},
        {"", 0},
    };
    // A recognised tag adds nothing, except that <br> counts as one line break. A tag taken as
    // text counts in full: "<color=#GG0000>" is 15 characters, and the x makes 16.
    for (const Case& c : cases) EXPECT_EQ(Lay(c.text).characterCount, c.count) << c.text;
}

TEST_F(TextTest, RichTagsStyleTheirCharacters) {
    ParsedText p = ParseRichText("a<b>b<color=#00FF00>c</color></b><size=40>d</size>", 20, true);
    // Fatal because the checks below index styles with the same positions as chars. The c sits
    // inside both tags, so it must keep the bold of the outer one.
    ASSERT_EQ(p.chars, U"abcd");
    EXPECT_FALSE(p.styles[0].bold);
    EXPECT_TRUE(p.styles[1].bold);
    EXPECT_TRUE(p.styles[2].bold && p.styles[2].hasColor);
    EXPECT_EQ(p.styles[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(p.styles[3].size, 40);
    EXPECT_EQ(p.styles[0].size, 20);
    EXPECT_EQ(ParseRichText("<b>x</b>", 20, false).chars, U"<b>x</b>") << "rich text off shows tags";
}

TEST_F(TextTest, WrapsAtSpacesInLogicalOrderAndAligns) {
    const std::string text = "یک دو سه چهار پنج شش هفت";
    // The unwrapped width is copied before the next layout. A box of width / 2.5 cannot hold the
    // text in two lines, hence at least three.
    const float width = Lay(text).width;
    Lay(text, true, width / 2.5f, TextAnchor::UpperRight);
    ASSERT_GE(result.lines.size(), 3u);
    int next = 0;
    // Each line covers the characters from firstChar up to but not including endChar. Starting at
    // 0, meeting end to start and finishing at the decoded length proves that no character is
    // skipped or covered twice.
    for (const TextLine& line : result.lines) {
        EXPECT_EQ(line.firstChar, next) << "lines follow each other in logical order";
        next = line.endChar;
        EXPECT_LE(line.width, width / 2.5f + 0.01f);
        EXPECT_GT(line.glyphCount, 0);
    }
    EXPECT_EQ(next, static_cast<int>(DecodeUtf8(text).size()));
    // Right aligned: each line ends at the rectangle's right edge; lines go down.
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        const TextLine& l = result.lines[i];
        // A line's first glyph is its leftmost one, so with right alignment it starts at the box
        // width minus the line width.
        EXPECT_NEAR(result.glyphs[static_cast<std::size_t>(l.firstGlyph)].x, width / 2.5f - l.width, 0.5f);
        if (i > 0) {
            EXPECT_LT(l.baseline, result.lines[i - 1].baseline);
        }
    }
}

// A long paragraph mixing directions and faces, wrapped at several widths:
// every glyph of the unwrapped line is on exactly one line, the one that
// holds its character (trailing spaces aside).
TEST_F(TextTest, WrappingAParagraphOfManyRunsKeepsEveryGlyphOnceOnItsOwnLine) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += i % 3 ? "سلام دوست ۱۲۳ " : "<b>کلبه</b> Zedid 42 راه ";
    Lay(text);
    // A multiset, since a character may produce several glyphs, and one merged into a ligature may
    // have none of its own. The comparison is therefore of counts per character, taken from the
    // unwrapped layout.
    std::multiset<int> unwrapped;
    for (const LaidGlyph& g : result.glyphs) unwrapped.insert(g.charIndex);
    const std::u32string chars = ParseRichText(text, 20, true).chars;
    for (float width : {60.0f, 150.0f, 400.0f}) {
        Lay(text, true, width, TextAnchor::UpperRight);
        EXPECT_GT(result.lines.size(), 3u) << width;
        std::multiset<int> wrapped;
        for (const TextLine& line : result.lines)
            for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
                const int c = result.glyphs[static_cast<std::size_t>(g)].charIndex;
                EXPECT_TRUE(c >= line.firstChar && c < line.endChar) << width << ": glyph of " << c << " off its line";
                wrapped.insert(c);
            }
        for (int c : unwrapped) {
            // Breaking at a space may drop its glyph from the end of a line, so spaces are not
            // compared.
            if (chars[static_cast<std::size_t>(c)] == U' ') continue;
            EXPECT_EQ(wrapped.count(c), unwrapped.count(c)) << width << " " << c;
        }
    }
}

TEST_F(TextTest, TheVisibleCountHidesGlyphsOfATextShapedOnce) {
    GameObject* canvas = MakeCanvas(world);
    GameObject* label = MakeBox(world, "Label", canvas, 0, 0, 600, 100);
    Text* text = label->AddComponent<Text>();
    text->SetText("<b>علی</b>: سلام دوست من");
    text->ForceLayout();
    const int count = text->characterCount();
    EXPECT_EQ(count, 17);
    const int layouts = text->layoutCount();
    // A copy, not a reference: it has to stay as it was so that the later layout can be compared
    // with it.
    std::vector<LaidGlyph> before = text->layout().glyphs;

    // Each call draws into a fresh list, so the number of quads is the number of glyphs drawn at
    // that moment.
    auto drawnGlyphs = [&] {
        DrawList list;
        UiDrawContext ctx;
        ctx.canvas = canvas->GetComponent<Canvas>();
        ctx.screenHeight = 720;
        ctx.list = &list;
        text->Draw(ctx);
        return list.quads.size();
    };
    const std::size_t all = drawnGlyphs();
    EXPECT_GT(all, 10u);
    // 0 hides the whole text, 3 shows the bold word, 5 adds the colon and a space that draws
    // nothing, and the full count shows everything.
    for (int visible : {0, 3, 5, count}) {
        text->maxVisibleCharacters = visible;
        std::size_t expected = 0;
        for (const LaidGlyph& g : before) {
            // The limit applies to the logical index, so right-to-left text appears from its right
            // end even though its glyphs are stored from the left. Spaces have glyphs but produce
            // no quads.
            if (g.charIndex < visible && g.glyph != font->regular().GlyphIndex(U' ')) ++expected;
        }
        EXPECT_EQ(drawnGlyphs(), expected) << visible;
    }
    EXPECT_EQ(text->layoutCount(), layouts) << "a typewriter never reshapes";
    ASSERT_EQ(text->layout().glyphs.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(text->layout().glyphs[i].glyph, before[i].glyph);
    text->SetText("دیگر");
    EXPECT_EQ(text->characterCount(), 4);
    // New text costs exactly one more layout, even though the count has been read since.
    EXPECT_EQ(text->layoutCount(), layouts + 1);
}

TEST_F(TextTest, TextDrawnAtEverNewSizesKeepsTheGlyphAtlasWithinItsBudget) {
    GameObject* canvas = MakeCanvas(world);
    Text* text = MakeBox(world, "Label", canvas, 0, 0, 1200, 700)->AddComponent<Text>();
    text->SetText("ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی abcdefghijklmnopqrstuvwxyz");
    text->wrap = false;
    DrawList list;
    // The scale runs from 1.0 to 6.9 in 60 steps. Keeping the glyphs of all those sizes would let
    // the atlas grow with each step.
    for (int step = 0; step < 60; ++step) {
        // A zoom: the canvas scale changes, so every draw asks for a new pixel size.
        canvas->GetComponent<Canvas>()->scaleFactor = 1 + step * 0.1f;
        canvas->GetComponent<Canvas>()->UpdateRootRect();
        list.Clear();
        UiDrawContext ctx;
        ctx.canvas = canvas->GetComponent<Canvas>();
        ctx.screenHeight = 720;
        ctx.list = &list;
        // Rises from 1 to 60, so no two draws in the loop share a serial.
        ctx.drawSerial = static_cast<std::uint64_t>(step + 1);
        text->Draw(ctx);
        // The text has 58 letters, so this makes sure that the page limit is not met by leaving
        // most of them undrawn.
        EXPECT_GT(list.quads.size(), 40u);
        EXPECT_LE(font->regular().pageCount(), 9u);
    }
}

TEST_F(TextTest, FontFilesThatAreMissingFailTheLoadWithFileAndPath) {
    std::filesystem::path dir = world.dataFolder() / "content";
    std::filesystem::create_directories(dir / "fonts");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // second world reads it. This test needs the font at this absolute path to be installed.
    std::ofstream(dir / "fonts" / "good.font.json")
        << R"({"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})";
    std::ofstream(dir / "fonts" / "missing.font.json") << R"({"file": "Nope.ttf"})";
    std::ofstream(dir / "fonts" / "badbold.font.json")
        << R"({"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "boldFile": "NopeBold.ttf"})";
    std::ofstream(dir / "fonts" / "extra.font.json") << R"({"file": "x.ttf", "size": 3})";
    TestWorld::Options options;
    options.content = dir;
    // A second world, created after the files are written, takes the new folder as its content.
    // Loading the good font first shows that the folder is in use, so the failures below come from
    // the files themselves.
    TestWorld other(options);
    EXPECT_NE(other->assets().Load<Font>("fonts/good"), nullptr);
    struct Case {
        const char* asset;
        const char* path;
        const char* message;
    };
    // Relative font names are resolved against the folder of the asset, hence "fonts/Nope.ttf" in
    // the message. In the last case x.ttf is missing too, yet the unknown key is what gets
    // reported.
    const Case cases[] = {
        {"fonts/missing", "/file", "no font file \"fonts/Nope.ttf\""},
        {"fonts/badbold", "/boldFile", "no font file \"fonts/NopeBold.ttf\""},
        {"fonts/extra", "/size", "unknown key"},
    };
    for (const Case& c : cases) {
        try {
            other->assets().Load(c.asset);
            ADD_FAILURE() << c.asset << " loaded";
        } catch (const AuthoredDataError& e) {
            EXPECT_EQ(e.file(), std::string(c.asset) + ".font.json");
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
