#pragma once
// A headless OpenGL ES 3 context on Mesa's surfaceless EGL platform: software rendering with no
// window and no display server.
#include "platform/gpu/GlSurface.h"

#include <memory>

namespace platform {

class EglSurface : public GlSurface {
public:
    // Throws base::Error saying why when no such context can be made on this machine.
    static std::unique_ptr<EglSurface> create();
    ~EglSurface() override;

    void makeCurrent() override;
    void present(unsigned framebuffer, int width, int height) override;
    void destroyContext() override;
    std::string name() const override { return "EGL surfaceless"; }

private:
    explicit EglSurface(void* context) : context_(context) {}
    void* context_; // EGLContext
};

} // namespace platform
