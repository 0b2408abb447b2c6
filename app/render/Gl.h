#pragma once
// The renderer's one GL header. Desktop builds draw with OpenGL 3.3 core,
// its functions loaded by libepoxy; a SKY_GLES build (the browser: WebGL 2)
// draws with OpenGL ES 3.0. The renderer uses only what both have, and the
// few places that differ (the shader header) test SKY_GLES.
#ifdef SKY_GLES
#include <GLES3/gl3.h>
// After gl3.h, which defines the types it uses.
#include <GLES2/gl2ext.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif
#else
#include <epoxy/gl.h>
#endif

#include <cstring>

namespace desktop {

// Whether the current context offers the extension "GL_..." names.
inline bool hasGlExtension(const char* name) {
#if defined(SKY_GLES) && defined(__EMSCRIPTEN__)
  // WebGL names extensions without the "GL_" prefix and turns one on only
  // when asked, so asking is the test.
  if (std::strncmp(name, "GL_", 3) == 0) name += 3;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_get_current_context();
  return ctx > 0 && emscripten_webgl_enable_extension(ctx, name);
#elif defined(SKY_GLES)
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i)
    if (const auto* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        e && std::strcmp(e, name) == 0)
      return true;
  return false;
#else
  return epoxy_has_gl_extension(name);
#endif
}

// The depth range: GL 3.3 has it in doubles, GL ES in floats.
inline void setDepthRange(float nearValue, float farValue) {
#ifdef SKY_GLES
  glDepthRangef(nearValue, farValue);
#else
  glDepthRange(nearValue, farValue);
#endif
}

}  // namespace desktop
