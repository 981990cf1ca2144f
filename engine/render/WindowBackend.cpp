/*
 * Shows finished frames in an SDL window while keeping their aspect fixed. An event watch only
 * raises flags; Update() acts on them, switching full screen first and then refitting the content,
 * and hands back the size to render at. A frame then goes to Present(), which uploads it to a
 * streaming texture and draws it over a black background.
 */
#include "engine/render/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Rasterizer.h"

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Open(const std::string& title, int width, int height,
                                                   std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowBackend> w(new WindowBackend());
    w->aspect_ = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 16.0f / 9.0f;
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
    if (!w->window_) {
        error = SDL_GetError();
        // The destructor quits the video subsystem only while window_ is set, so this path must
        // balance the init by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Asks for vsync first, then falls back to SDL's software renderer.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = SDL_GetError();
        SDL_DestroyWindow(w->window_);
        // Cleared so the destructor, which runs on return, doesn't destroy the window and quit the
        // subsystem a second time.
        w->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Watching (rather than polling) leaves the event queue to the input module.
    SDL_AddEventWatch(&WindowBackend::Watch, w.get());
    w->FitContent();
    return w;
}

WindowBackend::~WindowBackend() {
    // Removed first so that no event reaches an object being torn down; the renderer then goes
    // before its window.
    SDL_DelEventWatch(&WindowBackend::Watch, this);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int WindowBackend::Watch(void* self, SDL_Event* event) {
    auto* w = static_cast<WindowBackend*>(self);
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w->resized_ = true;
    // Key repeats are ignored, or holding F11 would keep flipping the mode.
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_F11 && !event->key.repeat)
        w->toggleFullscreen_ = true;
    return 0;
}

void WindowBackend::FitContent() {
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ww, &wh);
    ww = std::max(ww, 1);
    wh = std::max(wh, 1);
    // A window wider than the aspect is limited by its height: at 16:9, 2000 x 900 gives 1600 x
    // 900 with bars at the sides.
    if (static_cast<float>(ww) / static_cast<float>(wh) > aspect_) {
        contentHeight_ = wh;
        contentWidth_ = std::max(1, static_cast<int>(std::lround(wh * aspect_)));
    } else {
        contentWidth_ = ww;
        contentHeight_ = std::max(1, static_cast<int>(std::lround(ww / aspect_)));
    }
    // A logical size makes SDL draw the bars and map pointer events into content pixels.
    SDL_RenderSetLogicalSize(renderer_, contentWidth_, contentHeight_);
}

void WindowBackend::Update(int& contentWidth, int& contentHeight) {
    if (toggleFullscreen_) {
        toggleFullscreen_ = false;
        fullscreen_ = !fullscreen_;
        if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning("full screen switch failed: ", SDL_GetError());
            // The flag is flipped back on failure so that fullscreen() still matches the window.
            fullscreen_ = !fullscreen_;
        }
        resized_ = true;
    }
    if (resized_) {
        resized_ = false;
        FitContent();
    }
    contentWidth = contentWidth_;
    contentHeight = contentHeight_;
}

void WindowBackend::Present(const Framebuffer& frame) {
    if (frame.width() <= 0 || frame.height() <= 0) return;
    // The streaming texture is reused until the frame size changes; after a failed creation the
    // null pointer makes the next call try again.
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
        if (!texture_) {
            Log::Warning("window texture failed: ", SDL_GetError());
            return;
        }
    }
    SDL_UpdateTexture(texture_, nullptr, frame.data(), frame.width() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
