#include "platform/gpu/SdlWindowSurface.h"

#include "base/Error.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace platform {

void SdlWindowSurface::requestGlesAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

SdlWindowSurface::SdlWindowSurface(SDL_Window* window) : window_(window), context_(nullptr)
{
    if (!window)
        throw base::Error("No window for the GPU context");
    context_ = SDL_GL_CreateContext(window);
    if (!context_)
        throw base::Error(std::string("The window refused an OpenGL ES 3 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

SdlWindowSurface::~SdlWindowSurface()
{
    destroyContext();
}

void SdlWindowSurface::makeCurrent()
{
    if (context_)
        SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void SdlWindowSurface::present(unsigned framebuffer, int width, int height)
{
    int ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &ww, &wh);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, ww, wh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Both framebuffers count rows from the bottom, so the copy needs no flip.
    glBlitFramebuffer(0, 0, width, height, x_, wh - y_ - height, x_ + width, wh - y_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window_);
}

void SdlWindowSurface::destroyContext()
{
    if (!context_)
        return;
    if (SDL_GL_GetCurrentContext() == context_)
        SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
}

} // namespace platform
