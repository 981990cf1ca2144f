/*
 * Turns image files and small JSON descriptions into Sprite assets. A bare image gives a sprite
 * with default settings, while a .sprite.json has its keys checked and then takes one of two
 * paths: decode an image, or draw a flat placeholder shape and paint its label on top. Both
 * loaders create the sprite and decode images through the same helpers, and RegisterSpriteLoaders
 * hooks them into the asset database by file suffix.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/LabelPainter.h"

namespace engine {

void Sprite::Describe(TypeBuilder<Sprite>& t) { t.Base<Asset>(); }

Vector2 Sprite::pixelSize() const {
    if (!texture) return {};
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Vector2 Sprite::worldSize() const {
    // A scale of zero or below falls back to 100, so the division never meets zero: a 200 x 50
    // image is then 2 x 0.5 units.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return pixelSize() / ppu;
}

namespace {

constexpr int kMaxPlaceholderPixels = 2048;

std::unique_ptr<Sprite> MakeSprite(AssetDatabase& db) {
    auto sprite = std::make_unique<Sprite>();
    Registry& registry = db.world().registry();
    if (const TypeInfo* type = registry.Find(typeid(Sprite))) registry.AssignType(*sprite, *type);
    return sprite;
}

std::unique_ptr<Texture> LoadImage(const std::filesystem::path& file, AssetDatabase& db) {
    std::string error;
    std::unique_ptr<Texture> texture = DecodeImageFile(file, error);
    if (!texture) throw AuthoredDataError(db.DisplayName(file), "", error);
    return texture;
}

std::shared_ptr<Texture> MakePlaceholder(Vector2 size, float ppu, bool ellipse, const Color& color) {
    // World size times pixels per unit, rounded and held to 1..2048: 1.5 units at 100 give 150
    // pixels, and 0.001 units still give one pixel instead of an empty texture.
    int w = std::clamp(static_cast<int>(std::lround(size.x * ppu)), 1, kMaxPlaceholderPixels);
    int h = std::clamp(static_cast<int>(std::lround(size.y * ppu)), 1, kMaxPlaceholderPixels);
    auto texture = std::make_shared<Texture>(w, h, TextureFormat::Rgba8Premultiplied);
    // Colour is multiplied by alpha to suit the premultiplied format: 0.5 at alpha 0.5 is 0.25,
    // stored as 64. Clamping keeps the result within a byte.
    auto channel = [](float v, float a) { return static_cast<std::uint8_t>(std::lround(std::clamp(v * a, 0.0f, 1.0f) * 255)); };
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    // A darker rim tells neighbouring placeholders of one colour apart.
    const int rim = std::max(1, std::min(w, h) / 32);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = texture->row(y);
        for (int x = 0; x < w; ++x) {
            bool inside = true;
            bool edge = x < rim || y < rim || x >= w - rim || y >= h - rim;
            if (ellipse) {
                // Pixel centres map to -1..1 on both axes, so the ellipse becomes a unit circle;
                // with w = 4 the first column lies at -0.75.
                float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
                float r = dx * dx + dy * dy;
                inside = r <= 1;
                // The rim in the same normalised units: 2 pixels on a shorter side of 64 give an
                // inner radius of 0.9375. It is squared below because r is a squared distance.
                float inner = 1 - 2.0f * rim / std::min(w, h);
                edge = r > inner * inner;
            }
            // Skipped pixels keep the zeros the texture was created with, so the corners around an
            // ellipse are transparent.
            if (!inside) continue;
            float shade = edge ? 0.6f : 1.0f;
            row[x * 4 + 0] = channel(color.r * shade, a);
            row[x * 4 + 1] = channel(color.g * shade, a);
            row[x * 4 + 2] = channel(color.b * shade, a);
            row[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    return texture;
}

std::unique_ptr<Asset> LoadSpriteJson(const std::filesystem::path& file, AssetDatabase& db) {
    nlohmann::json doc = db.ReadJson(file);
    LoadContext ctx;
    ctx.file = db.DisplayName(file);
    ctx.registry = &db.world().registry();
    ctx.assets = &db;
    if (!doc.is_object()) ctx.Fail("", "a sprite is an object: {\"pivot\", \"pixelsPerUnit\"} or {\"color\", \"size\", \"label\"}");
    static const char* const kKeys[] = {"image", "pivot", "pixelsPerUnit", "color", "size", "label", "shape"};
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return it.key() == k; }) ==
            std::end(kKeys))
            ctx.Fail("/" + it.key(), "unknown key \"" + it.key() + "\" of a sprite");

    auto sprite = MakeSprite(db);
    if (doc.contains("pivot")) FieldCodec<Vector2>::Read(sprite->pivot, doc["pivot"], ctx, "/pivot");
    if (doc.contains("pixelsPerUnit")) {
        FieldCodec<float>::Read(sprite->pixelsPerUnit, doc["pixelsPerUnit"], ctx, "/pixelsPerUnit");
        // Written as a negation so that NaN fails too. The scale is settled here because a
        // placeholder's pixel count depends on it later.
        if (!(sprite->pixelsPerUnit > 0)) ctx.Fail("/pixelsPerUnit", "must be greater than 0");
    }

    // "sprites/door.sprite.json" stands beside "sprites/door.png" unless it names another image.
    std::string stem = file.filename().string();
    // Cuts the 12-character suffix, turning "door.sprite.json" into "door"; the name must be at
    // least that long, or the unsigned subtraction wraps.
    stem.resize(stem.size() - std::string(".sprite.json").size());
    std::filesystem::path image;
    if (doc.contains("image")) {
        std::string name;
        FieldCodec<std::string>::Read(name, doc["image"], ctx, "/image");
        if (name.empty() || name.find("..") != std::string::npos || name.front() == '/')
            ctx.Fail("/image", "expected an image file name beside the sprite");
        image = file.parent_path() / name;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(image, ec))
            ctx.Fail("/image", "no image file \"" + db.DisplayName(image) + "\"");
    } else {
        // A missing image is no error on this path: the image path stays empty, which selects the
        // placeholder below.
        std::error_code ec;
        std::filesystem::path beside = file.parent_path() / (stem + ".png");
        if (std::filesystem::is_regular_file(beside, ec)) image = beside;
    }

    if (!image.empty()) {
        for (const char* k : {"color", "size", "label", "shape"})
            if (doc.contains(k)) ctx.Fail(std::string("/") + k, "a sprite with an image has no placeholder values");
        sprite->texture = std::shared_ptr<Texture>(LoadImage(image, db));
        return sprite;
    }

    if (!doc.contains("color"))
        ctx.Fail("", "no image \"" + stem + ".png\" beside the sprite and no placeholder \"color\"");
    sprite->isPlaceholder = true;
    FieldCodec<Color>::Read(sprite->placeholderColor, doc["color"], ctx, "/color");
    Vector2 size{1, 1};
    if (doc.contains("size")) {
        FieldCodec<Vector2>::Read(size, doc["size"], ctx, "/size");
        if (!(size.x > 0 && size.y > 0)) ctx.Fail("/size", "expected a width and height above 0");
    }
    if (doc.contains("label")) FieldCodec<std::string>::Read(sprite->label, doc["label"], ctx, "/label");
    bool ellipse = false;
    if (doc.contains("shape")) {
        std::string shape;
        FieldCodec<std::string>::Read(shape, doc["shape"], ctx, "/shape");
        if (shape != "rect" && shape != "ellipse") ctx.Fail("/shape", "expected \"rect\" or \"ellipse\"");
        ellipse = shape == "ellipse";
    }
    sprite->texture = MakePlaceholder(size, sprite->pixelsPerUnit, ellipse, sprite->placeholderColor);
    if (!sprite->label.empty()) {
        const LabelPainter& painter = db.world().Local<LabelPainter>();
        const Color& c = sprite->placeholderColor;
        // Rec. 709 weights pick a contrasting text colour: pure green gives 0.7152 and black text,
        // pure red 0.2126 and white text. With no paint function set, the label is kept but not
        // drawn.
        float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
        if (painter.paint) painter.paint(*sprite->texture, sprite->label, luminance > 0.5f ? Color::black() : Color::white());
    }
    return sprite;
}

}  // namespace

void RegisterSpriteLoaders(AssetDatabase& assets) {
    assets.RegisterLoader(".sprite.json", LoadSpriteJson);
    // This loader reads the image alone, so the sprite keeps the default centred pivot and 100
    // pixels per unit.
    assets.RegisterLoader(".png", [](const std::filesystem::path& file, AssetDatabase& db) -> std::unique_ptr<Asset> {
        auto sprite = MakeSprite(db);
        sprite->texture = std::shared_ptr<Texture>(LoadImage(file, db));
        return sprite;
    });
}

}  // namespace engine
