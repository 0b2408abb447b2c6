#pragma once
// The browser build's stand-in for libepoxy: the shared renderer includes
// <epoxy/gl.h>, and in the browser that is WebGL 2 through GLES 3.0.
#include <GLES3/gl3.h>
// After gl3.h, which defines the types it uses.
#include <GLES2/gl2ext.h>
#include <emscripten/html5.h>

#include <cstring>

// WebGL names extensions without the "GL_" prefix and turns one on only
// when asked, so asking is the test.
inline bool epoxy_has_gl_extension(const char* name) {
  if (std::strncmp(name, "GL_", 3) == 0) name += 3;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_get_current_context();
  return ctx > 0 && emscripten_webgl_enable_extension(ctx, name);
}
