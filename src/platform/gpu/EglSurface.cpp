/*
 * Creates OpenGL ES 3 contexts that need no window, using one EGL display shared by the whole
 * process. The first create() opens that display through display() and open(); later calls reuse
 * the stored result, even when it was a failure. Each surface owns only its context, so destroying
 * one leaves the display open for the others.
 */
#include "platform/gpu/EglSurface.h"

#include "base/Error.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace platform {
namespace {

bool hasExtension(const char* list, const char* name)
{
    if (!list)
        return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
        // Accepts whole words only, since one extension name can be the beginning of another. The
        // character before the match is read only when the match is not at the start of the list.
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == 0))
            return true;
    }
    return false;
}

std::string hex(EGLint v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", unsigned(v));
    return buf;
}

// The one surfaceless display of the process, opened on first use and kept.
struct Display {
    EGLDisplay dpy = EGL_NO_DISPLAY;
    EGLConfig config = nullptr; // null with EGL_KHR_no_config_context
    std::string error;
};

// Reports failure through the error text instead of throwing. The display handle is stored as the
// last step, so an early return leaves EGL_NO_DISPLAY, which is what create() tests.
Display open()
{
    Display d;
    // Client extensions are queried without a display; the result is null where EGL does not
    // support that, and hasExtension() treats null as an empty list.
    const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExt, "EGL_MESA_platform_surfaceless")) {
        d.error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return d;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        d.error = "EGL lacks eglGetPlatformDisplayEXT";
        return d;
    }
    EGLDisplay dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) {
        d.error = "the surfaceless EGL display cannot be initialised (EGL error " + hex(eglGetError()) + ")";
        return d;
    }
    const char* ext = eglQueryString(dpy, EGL_EXTENSIONS);
    if (!hasExtension(ext, "EGL_KHR_surfaceless_context")) {
        d.error = "the EGL display cannot make a context current without a surface";
        return d;
    }
    if (!hasExtension(ext, "EGL_KHR_no_config_context")) {
        const EGLint attribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLint count = 0;
        // The call can succeed with no matching configuration, so the count is tested as well.
        if (!eglChooseConfig(dpy, attribs, &d.config, 1, &count) || count < 1) {
            d.error = "the EGL display has no OpenGL ES 3 configuration";
            return d;
        }
    }
    d.dpy = dpy;
    return d;
}

Display& display()
{
    // Initialised once, on the first call, also when several threads arrive together.
    static Display d = open();
    return d;
}

} // namespace

std::unique_ptr<EglSurface> EglSurface::create()
{
    Display& d = display();
    if (d.dpy == EGL_NO_DISPLAY)
        throw base::Error("No headless GPU: " + d.error);
    // eglCreateContext makes a context for the API bound to the calling thread, so this has to
    // come first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext ctx = eglCreateContext(d.dpy, d.config ? d.config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attribs);
    if (ctx == EGL_NO_CONTEXT)
        throw base::Error("No headless GPU: OpenGL ES 3 context refused (EGL error " + hex(eglGetError()) + ")");
    if (!eglMakeCurrent(d.dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) {
        // No EglSurface owns the context yet, so it is destroyed here before the throw.
        eglDestroyContext(d.dpy, ctx);
        throw base::Error("No headless GPU: the context cannot be made current");
    }
    return std::unique_ptr<EglSurface>(new EglSurface(ctx));
}

EglSurface::~EglSurface()
{
    destroyContext();
}

void EglSurface::makeCurrent()
{
    if (context_)
        eglMakeCurrent(display().dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_));
}

void EglSurface::present(unsigned, int, int)
{
    // There is no window to copy to: the picture stays in the framebuffer, and the flush only
    // submits the pending commands.
    glFlush();
}

void EglSurface::destroyContext()
{
    if (!context_)
        return;
    EGLDisplay dpy = display().dpy;
    // A context that is still current is only marked for destruction, so it is released first.
    // Clearing the handle afterwards lets the destructor or a second call return at once.
    if (eglGetCurrentContext() == static_cast<EGLContext>(context_))
        eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(dpy, static_cast<EGLContext>(context_));
    context_ = nullptr;
}

} // namespace platform
