// The anchor of bench/startup: the least a headless OpenGL ES program does to show two frames, as a
// process of its own. It opens the surfaceless EGL display and makes an OpenGL ES 3 context as the
// client's headless surface does (platform/gpu/EglSurface.cpp), renders into a 640 x 960 frame
// buffer (the client's headless stage), compiles one program, draws two frames of one triangle
// over a cleared frame and reads the last back. Exits 0 when the picture came back drawn.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;

// Returns 1 so that main can report and leave in one statement. Reading an error code also resets
// it.
int fail(const char* what)
{
    std::fprintf(stderr, "gles_frames: %s (EGL error 0x%04X, GL error 0x%04X)\n", what, unsigned(eglGetError()),
                 unsigned(glGetError()));
    return 1;
}

// A null list, which eglQueryString gives on failure, counts as having no extensions.
bool has(const char* list, const char* name)
{
    return list && std::strstr(list, name) != nullptr;
}

// Returns 0 when compilation fails. GL never gives that name to a shader, so main can test both
// results together.
GLuint shader(GLenum kind, const char* text)
{
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    return ok ? s : 0;
}

} // namespace

int main()
{
    // Asking without a display yields the client extensions, the only ones that can be known
    // before a display is opened.
    if (!has(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
        return fail("no surfaceless EGL platform");
    // The entry point belongs to an extension, so it is looked up at run time. A null result
    // becomes EGL_NO_DISPLAY and ends in the same failure as a display that can't be opened.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay dpy = getPlatformDisplay
                         ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                         : EGL_NO_DISPLAY;
    EGLint major = 0, minor = 0;
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) return fail("no EGL display");
    EGLConfig config = EGL_NO_CONFIG_KHR;
    // With this extension a context needs no configuration, and config stays EGL_NO_CONFIG_KHR.
    // Otherwise one must be chosen. eglChooseConfig can succeed with no match, hence the separate
    // test of count.
    if (!has(eglQueryString(dpy, EGL_EXTENSIONS), "EGL_KHR_no_config_context")) {
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(dpy, wanted, &config, 1, &count) || count < 1) return fail("no ES 3 configuration");
    }
    // eglCreateContext makes a context for the API bound at that moment, so this comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, attribs);
    // Without surfaces the context has no default frame buffer to draw into; the renderbuffer set
    // up next takes its place.
    if (ctx == EGL_NO_CONTEXT || !eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx))
        return fail("no current context");

    GLuint target = 0, fbo = 0;
    glGenRenderbuffers(1, &target);
    glBindRenderbuffer(GL_RENDERBUFFER, target);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return fail("no frame buffer");

    const GLuint vs = shader(GL_VERTEX_SHADER, "#version 300 es\n"
                                               "in vec2 p;\n"
                                               "void main() { gl_Position = vec4(p, 0.0, 1.0); }\n");
    const GLuint fs = shader(GL_FRAGMENT_SHADER, "#version 300 es\n"
                                                 "precision mediump float;\n"
                                                 "uniform vec4 tint;\n"
                                                 "out vec4 colour;\n"
                                                 "void main() { colour = tint; }\n");
    if (!vs || !fs) return fail("a shader did not compile");
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // An attribute binding only takes effect at the next link, so it must precede glLinkProgram.
    // Location 0 is the one the vertex array uses below.
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) return fail("the program did not link");
    glUseProgram(program);

    // These corners cover the half of the frame below the diagonal from top left to bottom right.
    // The other half keeps the clear colour.
    const float corners[] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The null pointer is offset 0 into the bound buffer, and stride 0 means tightly packed pairs,
    // 8 bytes a corner.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    glViewport(0, 0, kWidth, kHeight);
    for (int frame = 0; frame < 2; ++frame) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Frame 0 is red (1, 0, 0) and frame 1 yellow (1, 1, 0), so the colour read back tells
        // whether the second frame arrived. The uniform goes to the program in use.
        glUniform4f(glGetUniformLocation(program, "tint"), 1.f, frame * 1.f, 0.f, 1.f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Submits the frame without waiting for it; glReadPixels later waits for the drawing to
        // finish.
        glFlush();
    }
    // Four bytes a pixel, 640 * 960 * 4 = 2,457,600 in all. A row of 2,560 bytes already meets the
    // default pack alignment of 4, so rows have no padding. GL returns the bottom row first, which
    // puts the lower left pixel at index 0.
    std::vector<unsigned char> pixels(std::size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The lower left corner is inside the triangle, drawn yellow in the second frame.
    const bool drawn = pixels[0] == 255 && pixels[1] == 255 && pixels[2] == 0;

    // A context that is still current is only marked for destruction, so it is released first. The
    // pixels are already in memory and the verdict doesn't depend on the context any more.
    eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(dpy, ctx);
    eglTerminate(dpy);
    return drawn ? 0 : fail("the picture did not come back drawn");
}
