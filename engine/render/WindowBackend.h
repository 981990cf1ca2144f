#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class Framebuffer;

// A resizable desktop window that shows finished frames. The content keeps
// the aspect it was opened with: the drawn image is the largest rectangle
// of that aspect inside the window, with bars around it, and pointer
// coordinates arrive in that image's pixels. F11 switches full screen.
class WindowBackend {
public:
    // Opens a window of `width` x `height` pixels; null with `error` set when
    // there is no video device.
    static std::unique_ptr<WindowBackend> Open(const std::string& title, int width, int height, std::string& error);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Applies window changes since the last frame (resize, full screen) and
    // gives the size in pixels the content is drawn at.
    void Update(int& contentWidth, int& contentHeight);
    // Shows a finished frame of the content size.
    void Present(const Framebuffer& frame);
    bool fullscreen() const { return fullscreen_; }

private:
    WindowBackend() = default;
    static int Watch(void* self, SDL_Event* event);
    void FitContent();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    float aspect_ = 16.0f / 9.0f;
    int contentWidth_ = 0;
    int contentHeight_ = 0;
    bool resized_ = false;
    bool toggleFullscreen_ = false;
    bool fullscreen_ = false;
};

}  // namespace engine
