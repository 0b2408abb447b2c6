#pragma once
// A compiled GLSL program. Sources are written once for desktop GL 3.3 core
// and GLES 3.0: the body avoids anything ES lacks, and only the header line
// differs (SKY_GLES switches it), so a phone backend reuses every shader.
#include "app/render/Gl.h"

#include <string>
#include <string_view>

namespace desktop {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // Compiles and links; on failure logs the driver's message with `name`
  // and returns false (the program then draws nothing).
  bool build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody);
  void use() const { glUseProgram(program_); }
  bool valid() const { return program_ != 0; }
  // Cached uniform location (-1 when the driver optimised it away).
  GLint uniform(const char* name);

  static std::string header();

 private:
  GLuint program_ = 0;
  std::string name_;
  struct Slot {
    const char* key;
    GLint location;
  };
  Slot slots_[48] = {};
  int slotCount_ = 0;
};

}  // namespace desktop
