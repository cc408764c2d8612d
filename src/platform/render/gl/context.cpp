/*
 * Adopts the OpenGL context that SDL has current, or else makes an EGL one with no surface. An
 * adopted one is held as two nulls, which is what tells the destructor to leave it alone and
 * HasWindow to say yes.
 */
#include "platform/render/gl/context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL_video.h>

#include "platform/device/log.h"

namespace platform::gl {

std::unique_ptr<Context> Context::Open() {
  if (SDL_GL_GetCurrentContext()) return std::unique_ptr<Context>(new Context(nullptr, nullptr));

  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) &&
      eglBindAPI(EGL_OPENGL_ES_API)) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (EGLContext offscreen = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes)) {
      // Owned before it is made current, so that a failure there destroys it.
      std::unique_ptr<Context> context(new Context(display, offscreen));
      if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreen)) return context;
    }
  }
  LogError("Nothing can be drawn: no OpenGL ES 3 context without a display (EGL error {:#x})", eglGetError());
  return nullptr;
}

// The display stays open: it belongs to the whole process, and opening it again would reload the driver.
Context::~Context() {
  if (!offscreen_) return;
  // Released first: EGL puts off destroying a context for as long as it is current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, offscreen_);
}

bool Context::IsSoftware() const {
  // Needs a current context, since glGetString gives null without one.
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace platform::gl
