#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text label laid out right-to-left aware (Persian paragraphs run right
// to left, numbers and Latin words inside them left to right), with rich
// text tags, wrapping at spaces, and alignment in its rectangle. Sizes are
// canvas units. The text is shaped once per change of what it shows;
// `maxVisibleCharacters` only hides the glyphs of the characters past the
// count (in logical order), so a typewriter never makes letters change shape.
class Text : public Graphic {
public:
    // UTF-8, with tags when richText.
    std::string text;
    // Empty uses the default typeface (DejaVu Sans).
    AssetRef<Font> font;
    // Canvas units per em.
    float fontSize = 24;
    // Where the lines sit in the rectangle.
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Reads <b>, <color=#RRGGBB>, <size=N> and <br>; off shows tags as text.
    bool richText = true;
    // Breaks lines at spaces to fit the rectangle's width.
    bool wrap = true;
    // Multiplies the font's line height.
    float lineSpacing = 1;
    // Characters (logical order) at or past this count are hidden; 0 hides all.
    int maxVisibleCharacters = 99999;

    // Sets the text (laid out again at the next draw, ForceLayout or count).
    void SetText(std::string value) { text = std::move(value); }
    // Lays the text out now (when anything it depends on changed since the last time).
    void ForceLayout();
    // Characters of the current layout in code points, tags excluded, spaces and line breaks included.
    int characterCount();
    // The unwrapped width and the height at the current width, in canvas units.
    Vector2 PreferredSize();
    // The current layout (laid out first when stale).
    const TextLayoutResult& layout();
    // How many times this text has been laid out (a change of only the
    // visible count never lays it out again).
    int layoutCount() const { return layoutCount_; }

    void Draw(UiDrawContext& context) override;
    static void Describe(TypeBuilder<Text>& t);

private:
    struct Key {
        std::string text;
        Font* font = nullptr;
        float size = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool rich = true;
        bool wrap = true;
        float lineSpacing = 1;
        float width = 0;
        float height = 0;
        bool operator==(const Key&) const = default;
    };
    Font* ResolvedFont() const;
    Key CurrentKey() const;
    void Relayout(const Key& key, Font& face);

    Key key_;
    bool laidOut_ = false;
    TextLayoutResult layout_;
    int layoutCount_ = 0;
    Key preferredKey_;
    bool preferredValid_ = false;
    Vector2 preferred_;
};

}  // namespace engine
