/*
 * Builds a Font from a regular and an optional bold file, either for a `.font.json` asset or as a
 * world's default typeface. Both ways go through Font::Open, which returns null with a message and
 * leaves the reporting to its caller: the loader fails the load at the JSON key concerned, while
 * DefaultFont logs the message and goes on returning null.
 */
#include "engine/ui/Font.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Font::Describe(TypeBuilder<Font>& t) { t.Base<Asset>(); }

std::unique_ptr<Font> Font::Open(const std::filesystem::path& regular, const std::filesystem::path& bold,
                                 std::string& error, std::filesystem::path* failed) {
    auto font = std::make_unique<Font>();
    font->regular_ = FontFace::Open(regular, false, error);
    if (!font->regular_) {
        if (failed) *failed = regular;
        return nullptr;
    }
    // Without a bold file the regular one is opened a second time with synthetic bold. The two
    // faces are separate objects, each with its own glyph cache and atlas pages.
    font->bold_ = FontFace::Open(bold.empty() ? regular : bold, bold.empty(), error);
    if (!font->bold_) {
        if (failed) *failed = bold.empty() ? regular : bold;
        return nullptr;
    }
    return font;
}

namespace {

// An absent key gives an empty path, which Font::Open takes as "no bold file"; a key that is
// present but empty is refused. The code after a Fail, here and in LoadFontJson, counts on that
// call not returning.
std::filesystem::path FontPath(const nlohmann::json& doc, const char* key, const std::filesystem::path& folder,
                               const LoadContext& ctx, AssetDatabase& db) {
    if (!doc.contains(key)) return {};
    const std::string path = std::string("/") + key;
    if (!doc[key].is_string() || doc[key].get<std::string>().empty()) ctx.Fail(path, "expected a font file name");
    std::filesystem::path file{doc[key].get<std::string>()};
    if (file.is_relative()) file = folder / file;
    // With the error code overload a file system error counts as "no font file" and is reported at
    // the key, rather than thrown from here.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) ctx.Fail(path, "no font file \"" + db.DisplayName(file) + "\"");
    return file;
}

std::unique_ptr<Asset> LoadFontJson(const std::filesystem::path& file, AssetDatabase& db) {
    nlohmann::json doc = db.ReadJson(file);
    LoadContext ctx;
    ctx.file = db.DisplayName(file);
    if (!doc.is_object()) ctx.Fail("", "a font is {\"file\": \"x.ttf\", \"boldFile\": \"x-Bold.ttf\"}");
    // Refusing unknown keys makes a misspelt "boldfile" an error; otherwise the font would load
    // with emboldened text and no hint why.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "file" && it.key() != "boldFile")
            ctx.Fail("/" + it.key(), "unknown key \"" + it.key() + "\" of a font");
    if (!doc.contains("file")) ctx.Fail("/file", "a font names its \"file\"");
    std::filesystem::path regular = FontPath(doc, "file", file.parent_path(), ctx, db);
    std::filesystem::path bold = FontPath(doc, "boldFile", file.parent_path(), ctx, db);
    std::string error;
    std::filesystem::path failed;
    std::unique_ptr<Font> font = Font::Open(regular, bold, error, &failed);
    if (!font) {
        // When no bold file is named, the emboldened face fails under the regular path, so the
        // error belongs to "/file".
        const bool boldFailed = !bold.empty() && failed == bold;
        ctx.Fail(boldFailed ? "/boldFile" : "/file", "font file \"" + db.DisplayName(failed) + "\" " + error);
    }
    Registry& registry = db.world().registry();
    // Font::Open makes a bare object, so its reflected type is attached here, if the registry
    // knows one.
    if (const TypeInfo* type = registry.Find(typeid(Font))) registry.AssignType(*font, *type);
    return font;
}

// `tried` is kept apart from the result so that a missing font is neither opened nor logged again
// on later calls.
struct DefaultFontSlot {
    std::unique_ptr<Font> font;
    bool tried = false;
};

}  // namespace

void RegisterFontLoader(AssetDatabase& assets) { assets.RegisterLoader(".font.json", LoadFontJson); }

Font* DefaultFont(World& world) {
    DefaultFontSlot& slot = world.Local<DefaultFontSlot>();
    if (!slot.tried) {
        slot.tried = true;
        std::string error;
        std::filesystem::path failed;
        slot.font = Font::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", error, &failed);
        if (!slot.font) Log::Error("default font unavailable: ", failed.string(), " ", error);
    }
    return slot.font.get();
}

}  // namespace engine
