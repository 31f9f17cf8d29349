#pragma once
// An OpenGL ES 3 context in an SDL window. The window is made by whoever owns the native stage,
// with the SDL_WINDOW_OPENGL flag and after requestGlesAttributes(); present() copies the back
// buffer to the window at the surface's origin and swaps.
#include "platform/gpu/GlSurface.h"

struct SDL_Window;

namespace platform {

class SdlWindowSurface : public GlSurface {
public:
    // Asks SDL for OpenGL ES 3 contexts; call before the window is created.
    static void requestGlesAttributes();

    // Throws base::Error when SDL cannot make the context.
    explicit SdlWindowSurface(SDL_Window* window);
    ~SdlWindowSurface() override;

    void makeCurrent() override;
    void present(unsigned framebuffer, int width, int height) override;
    void destroyContext() override;
    std::string name() const override { return "SDL window"; }
    void setOrigin(int x, int y) override
    {
        x_ = x;
        y_ = y;
    }

private:
    SDL_Window* window_;
    void* context_; // SDL_GLContext
    int x_ = 0, y_ = 0;
};

} // namespace platform
