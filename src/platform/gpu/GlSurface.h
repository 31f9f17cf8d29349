#pragma once
// Where the GL device's context lives and where its back buffer is shown: a surfaceless EGL display
// (headless) or an SDL window. The device renders the back buffer into a framebuffer object of its
// own either way; the surface only makes the context current and shows that framebuffer.
#include <string>

namespace platform {

class GlSurface {
public:
    virtual ~GlSurface() = default;
    virtual void makeCurrent() = 0;
    // Shows the back buffer (framebuffer object `framebuffer`, width x height); headless it only flushes.
    virtual void present(unsigned framebuffer, int width, int height) = 0;
    // The GL context goes away: after this the surface is not made current again.
    virtual void destroyContext() = 0;
    virtual std::string name() const = 0;
    // Where the back buffer lies in the window, from its top-left corner.
    virtual void setOrigin(int x, int y) {}
};

} // namespace platform
