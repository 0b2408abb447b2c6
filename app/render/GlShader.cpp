/*
 * Compiles a vertex and a fragment shader behind a shared version header, links them into a
 * program and caches uniform locations by key. program_ is set only once linking has succeeded, so
 * valid() stays false after a failed first build. A GL context must be current for building, use
 * and destruction.
 */
#include "app/render/GlShader.h"

#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace desktop {

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

std::string GlShader::header() {
#ifdef SKY_GLES
  return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
#else
  return "#version 330 core\n";
#endif
}

namespace {

GLuint compile(GLenum kind, const std::string& source, const std::string& name) {
  GLuint s = glCreateShader(kind);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The driver may report a length of 0; the single zeroed char then still makes log.data() a
    // terminated string.
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    sky::logError("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                  " does not compile: " + log.data());
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

bool GlShader::build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody) {
  name_ = std::string(name);
  const std::string head = header();
  GLuint vs = compile(GL_VERTEX_SHADER, head + std::string(vertexBody), name_);
  GLuint fs = compile(GL_FRAGMENT_SHADER, head + std::string(fragmentBody), name_);
  // Both stages have been compiled by now, so errors in both are logged in one run.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    sky::logError("shader " + name_ + " does not link: " + log);
    glDeleteProgram(p);
    return false;
  }
  program_ = p;
  slotCount_ = 0;
  return true;
}

GLint GlShader::uniform(const char* key) {
  // Keys are string literals, so pointer identity finds the cached slot.
  for (int i = 0; i < slotCount_; ++i)
    if (slots_[i].key == key) return slots_[i].location;
  const GLint loc = program_ ? glGetUniformLocation(program_, key) : -1;
  // A missing uniform's -1 is cached too. Once the table is full, further keys still get the right
  // location, but ask the driver on each call.
  if (slotCount_ < static_cast<int>(std::size(slots_))) slots_[slotCount_++] = {key, loc};
  return loc;
}

}  // namespace desktop
