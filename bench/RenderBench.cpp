// Drawing and text benchmarks: one offscreen 1280 x 720 frame of 300 sprites
// of 64 x 64 screen pixels, 20 UI images and 5 labels; and shaping and laying
// out a 200-character Persian line.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

// Naming RectTransform as the transform type is what lets callers cast `transform()` to
// RectTransform&; with another type that reference cast would throw. A root is activated here,
// while a child is only attached to its parent.
GameObject* MakeUi(World& world, const std::string& name, GameObject* parent) {
    GameObject* o = world.CreateUnactivated(name, &world.activeScene(), world.registry().Find("RectTransform"));
    if (parent) o->transform().SetParent(&parent->transform(), false);
    else Lifecycle::Activate(*o);
    return o;
}

// Repeats the word list with single spaces until the line is long enough, then cuts it to exactly
// `characters` code points, possibly in mid-word. Spaces and the zero-width non-joiner count as
// characters, and the returned string has more bytes than that.
std::string PersianLine(std::size_t characters) {
    const std::u32string words[] = {U"سلام", U"دوست", U"من", U"این", U"راه", U"به", U"کلبه", U"می‌رسد", U"۱۲۳"};
    std::u32string line;
    for (std::size_t i = 0; line.size() < characters; ++i) {
        if (!line.empty()) line += U' ';
        line += words[i % std::size(words)];
    }
    line.resize(characters);
    std::string utf8;
    for (char32_t c : line) {
        // UTF-8 by hand for one to three bytes: U+0633 becomes D8 B3, and the non-joiner U+200C
        // becomes E2 80 8C. There is no four-byte case, so words added to the list must stay at or
        // below U+FFFF.
        if (c < 0x80) utf8 += static_cast<char>(c);
        else if (c < 0x800) utf8 += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else
            utf8 += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
    }
    return utf8;
}

void BM_RenderFrame(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    World world;
    EngineConfig config;
    config.headless = true;
    InstallStandardModules(world, config);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->orthographicSize = 5;  // 72 screen pixels per unit

    auto sprite = std::make_unique<Sprite>();
    sprite->texture = std::make_shared<Texture>(64, 64, TextureFormat::Rgba8Premultiplied);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = sprite->texture->row(y) + x * 4;
            const bool corner = (x - 32) * (x - 32) + (y - 32) * (y - 32) > 30 * 30;
            // Multiplying by 4 spreads 0 to 63 over 0 to 252, which still fits a byte.
            p[0] = static_cast<std::uint8_t>(x * 4), p[1] = static_cast<std::uint8_t>(y * 4), p[2] = 128;
            p[3] = corner ? 0 : 255;
        }
    // Matches the camera's 72 screen pixels per unit, so the 64-texel texture covers 64 screen
    // pixels. Changing orthographicSize alone would scale the sprites.
    sprite->pixelsPerUnit = 72;
    // Ownership moves to the asset database and `sprite` is left null, so all 300 renderers use
    // the raw pointer returned here.
    Sprite* shared = static_cast<Sprite*>(world.assets().Adopt("bench/ball", std::move(sprite)));
    for (int i = 0; i < 300; ++i) {
        GameObject* o = GameObject::Create("Sprite" + std::to_string(i));
        // Twenty columns by fifteen rows, with centres from -8.3 to about 8.23 across and -4.3 to
        // 4.1 up, inside a view about 8.89 by 5 units to each side. Each sprite is about 0.89
        // units wide, more than either spacing, so neighbours overlap.
        o->transform().SetPosition({-8.3f + (i % 20) * 0.87f, -4.3f + (i / 20) * 0.6f, 0});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = shared;
        // Orders 0 to 6 repeat along the grid, so draw order differs from creation order.
        r->sortingOrder = i % 7;
    }

    GameObject* canvas = MakeUi(world, "Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 20; ++i) {
        GameObject* o = MakeUi(world, "Image" + std::to_string(i), canvas);
        auto& rt = dynamic_cast<RectTransform&>(o->transform());
        rt.SetSizeDelta({96, 96});
        // Two rows of ten, x from -560 to 520; 96-wide images at a spacing of 120 leave gaps of
        // 24.
        rt.SetAnchoredPosition({-560.0f + (i % 10) * 120.0f, i < 10 ? 250.0f : -250.0f});
        o->AddComponent<Image>()->color = Color(0.2f, 0.3f, 0.4f, 0.8f);
    }
    for (int i = 0; i < 5; ++i) {
        GameObject* o = MakeUi(world, "Label" + std::to_string(i), canvas);
        auto& rt = dynamic_cast<RectTransform&>(o->transform());
        rt.SetSizeDelta({600, 60});
        // The spacing equals the label height, so the five labels stack from -120 to 120 without
        // overlapping.
        rt.SetAnchoredPosition({0, -120.0f + i * 60.0f});
        Text* text = o->AddComponent<Text>();
        text->fontSize = 28;
        text->alignment = TextAnchor::MiddleRight;
        text->SetText(PersianLine(40));
    }

    RenderModule& render = *world.Module<RenderModule>();
    // One step and one draw run before timing, which keeps first-time work out of the result. The
    // loop then only redraws; the world is not stepped again.
    world.Step(1.0 / 60.0);
    render.RenderNow();
    for (auto _ : state) benchmark::DoNotOptimize(render.RenderNow().data());
    Log::SetLevel(LogLevel::Info);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_ShapePersianLine(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    World world;
    Font* font = DefaultFont(world);
    if (!font) {
        state.SkipWithError("no default font");
        return;
    }
    const std::string line = PersianLine(200);
    TextShaper shaper;
    TextLayoutSettings settings;
    settings.rect = {0, 0, 4000, 60};
    // Without wrapping, the 200 characters stay on one line whatever their width.
    settings.wrap = false;
    settings.alignment = TextAnchor::UpperRight;
    TextLayoutResult result;
    for (auto _ : state) {
        // Parsing the rich text is inside the loop and so part of the measured time, while the
        // shaper and result object are reused.
        shaper.Layout(ParseRichText(line, 28, true), *font, settings, result);
        benchmark::DoNotOptimize(result.glyphs.data());
    }
    Log::SetLevel(LogLevel::Info);
}
BENCHMARK(BM_ShapePersianLine)->Unit(benchmark::kMicrosecond);

// A label of `state.range(0)` Persian characters (words, spaces and Persian
// digits, so many bidirectional runs) wrapped in an 800-unit-wide box, laid
// out again from the start each time: the cost must grow with the length,
// not with its square.
void BM_LayoutLongText(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    World world;
    EngineConfig config;
    config.headless = true;
    config.render = false;
    InstallStandardModules(world, config);
    if (!DefaultFont(world)) {
        state.SkipWithError("no default font");
        return;
    }
    GameObject* canvas = MakeUi(world, "Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* o = MakeUi(world, "Label", canvas);
    dynamic_cast<RectTransform&>(o->transform()).SetSizeDelta({800, 600});
    Text* text = o->AddComponent<Text>();
    text->fontSize = 28;
    text->alignment = TextAnchor::UpperRight;
    // Two texts in turn, so that each round really lays out again.
    const std::string a = PersianLine(static_cast<std::size_t>(state.range(0)));
    // One character longer than `a`, so the two strings never compare equal.
    const std::string b = "x" + a;
    bool flip = false;
    for (auto _ : state) {
        // `flip` is inverted before it is tested, so the first round sets `a`, the second `b`.
        text->SetText((flip = !flip) ? a : b);
        // The loop never steps the world, so only SetText and this read are timed.
        benchmark::DoNotOptimize(text->characterCount());
    }
    state.SetComplexityN(state.range(0));
    Log::SetLevel(LogLevel::Info);
}
// The second length is four times the first: linear cost shows as about 4 times the time,
// quadratic as about 16. Complexity() fits the curve from the N set by SetComplexityN.
BENCHMARK(BM_LayoutLongText)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
