/*
 * Turns field values into text and back, and builds the boxes for kinds whose functions are not
 * inline in the header. Each box holds captureless lambdas that cast the untyped pointer back to
 * the field's type and pass the work to the scalar helpers. A boxed field is written only after
 * its whole text has parsed, so rejected input leaves the old value.
 */
#include "platform/core/FieldTraits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/core/Component.h"

namespace sky {

std::string formatInt(int v) { return std::to_string(v); }

std::string formatFloat(float v) {
  // from_chars ignores case in these spellings, so parseFloat reads them back.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

bool parseInt(std::string_view s, int& out) {
  // from_chars rejects a leading plus, so one is dropped first: "+5" gives 5.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end pointer must reach the end of the text: "12px" stops at 'p' and fails. An out-of-range
  // number fails through the error code.
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || s.empty()) return false;
  out = v;
  return true;
}

bool parseFloat(std::string_view s, float& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  float v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

bool parseBool(std::string_view s, bool& out) {
  if (s == "true" || s == "1") out = true;
  else if (s == "false" || s == "0") out = false;
  else return false;
  return true;
}

std::string formatObjectState(const Object* o) {
  if (!o) return "none";
  // Reports the object's own flag, so an active object under an inactive parent still prints
  // "active".
  return o->activeSelf() ? "active" : "inactive";
}

std::string formatComponentRef(Component* c) {
  if (!c) return "none";
  if (auto t = c->displayText()) return *t;
  return formatObjectState(&c->object());
}

Object* objectOfComponent(Component* c) { return c ? &c->object() : nullptr; }

namespace {

// Needs exactly N numbers, split by spaces or commas: "1, 2,3" fills three. On failure `out` may
// be partly written, so callers parse into a local array.
template <size_t N>
bool parseFloats(std::string_view s, float (&out)[N]) {
  std::string text(s);
  for (char& ch : text)
    if (ch == ',') ch = ' ';
  std::istringstream in(text);
  for (size_t i = 0; i < N; ++i) {
    std::string tok;
    if (!(in >> tok) || !parseFloat(tok, out[i])) return false;
  }
  std::string rest;
  return !(in >> rest);
}

}  // namespace

FieldBox FieldTraits<Vec3>::box(Vec3* p) {
  FieldBox b;
  b.kind = kind;
  b.ptr = p;
  b.format = [](void* v) {
    auto& x = *static_cast<Vec3*>(v);
    return formatFloat(x.x) + " " + formatFloat(x.y) + " " + formatFloat(x.z);
  };
  b.parse = [](void* v, std::string_view s) {
    float f[3];
    if (!parseFloats(s, f)) return false;
    *static_cast<Vec3*>(v) = Vec3(f[0], f[1], f[2]);
    return true;
  };
  return b;
}

FieldBox FieldTraits<Color>::box(Color* p) {
  FieldBox b;
  b.kind = kind;
  b.ptr = p;
  b.format = [](void* v) {
    auto& c = *static_cast<Color*>(v);
    return formatFloat(c.r) + " " + formatFloat(c.g) + " " + formatFloat(c.b) + " " + formatFloat(c.a);
  };
  b.parse = [](void* v, std::string_view s) {
    float f[4];
    if (!parseFloats(s, f)) return false;
    *static_cast<Color*>(v) = Color{f[0], f[1], f[2], f[3]};
    return true;
  };
  return b;
}

FieldBox FieldTraits<Ref<Object>>::box(Ref<Object>* p) {
  FieldBox b;
  b.kind = kind;
  b.ptr = p;
  b.format = [](void* v) { return formatObjectState(static_cast<Ref<Object>*>(v)->get()); };
  b.object = [](void* v) { return static_cast<Ref<Object>*>(v)->get(); };
  return b;
}

}  // namespace sky
