/*
 * Prints the state of live engine objects as lines of text, a label followed by its values. A
 * handler first checks its argument count, then turns the reference in the arguments into an
 * object or a component through Refs, and writes to ctx.out only once that lookup has worked. The
 * returned string is the error channel: empty means success, anything else is the message or the
 * usage line. The handlers read engine state and set none of it, so running them between frames
 * does not disturb a game in progress.
 */
#include "app/console/ObjectCommands.h"

#include <ostream>

#include "app/console/Format.h"
#include "app/console/Refs.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace console {

using namespace sky;

namespace {

// Three decimals: enough for a texture offset that moves 0.03 per second
// or an obstacle that turns 0.05 degrees a frame.
constexpr int kDecimals = 3;

const char* shaderName(ShaderKind k) {
  switch (k) {
    case ShaderKind::Lit: return "Lit";
    case ShaderKind::Unlit: return "Unlit";
    case ShaderKind::Transparent: return "Transparent";
    case ShaderKind::Emissive: return "Emissive";
    case ShaderKind::Sky: return "Sky";
    case ShaderKind::Water: return "Water";
  }
  // Reached when the value matches none of the cases, so a ShaderKind added without a case here
  // prints as "?".
  return "?";
}

std::string colorText(const Color& c) {
  return formatFloat(c.r) + " " + formatFloat(c.g) + " " + formatFloat(c.b) + " " + formatFloat(c.a);
}

// The object of REF and its component T; an error naming what is missing.
template <class T>
std::string componentOf(Context& ctx, const std::string& ref, const char* what, T*& out) {
  Object* o = nullptr;
  if (auto e = resolveObject(ctx.engine, ref, o); !e.empty()) return e;
  // out is overwritten even when the component is missing, so after an error the caller's pointer
  // may be null and must not be used.
  out = o->getComponent<T>();
  if (!out) return objectPath(*o) + " has no " + what;
  return {};
}

// The scale of the object in the world: the lengths of its local-to-world
// axes (exact without skew, as an engine's lossy scale is).
Vec3 worldScale(const Transform& t) {
  // The first three columns of the matrix are the object's axes in world space. A child scaled 3
  // under a parent scaled 2 has axes of length 6. A length has no sign, so a mirrored axis prints
  // as positive here, while the local scale keeps its minus.
  const Mat4 m = t.localToWorld();
  return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

}  // namespace

std::string cmdFind(Context& ctx, const Args& a) {
  if (a.size() != 2) return "usage: find Type | find NAME";
  std::vector<Object*> found;
  // An empty result comes back as an error from findObjects, so the loop below has at least one
  // path to print.
  if (auto e = findObjects(ctx.engine, a[1], found); !e.empty()) return e;
  for (Object* o : found) ctx.out << objectPath(*o) << '\n';
  return {};
}

std::string cmdTransform(Context& ctx, const Args& a) {
  // The third word must be exactly "local"; anything else falls through to the usage line instead
  // of being ignored.
  const bool local = a.size() == 3 && a[2] == "local";
  if (a.size() != 2 && !local) return "usage: transform REF [local]";
  Object* o = nullptr;
  if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
  const Transform& t = o->transform();
  const Vec3 p = local ? t.localPosition() : t.position();
  const Vec3 r = signedAngles(local ? t.localEulerAngles() : t.eulerAngles());
  const Vec3 s = local ? t.localScale() : worldScale(t);
  ctx.out << "position " << vecText(p, kDecimals) << '\n';
  ctx.out << "rotation " << vecText(r, kDecimals) << '\n';
  ctx.out << "scale " << vecText(s, kDecimals) << '\n';
  return {};
}

std::string cmdCamera(Context& ctx, const Args& a) {
  if (a.size() > 2) return "usage: camera [REF]";
  // Kept apart from cam so that the last line can tell whether the camera shown is the one that
  // renders. It may be null when a REF is given: that camera is still printed, with "rendering
  // false".
  Camera* rendering = Camera::main(ctx.engine);
  Camera* cam = rendering;
  if (a.size() == 2) {
    if (auto e = componentOf(ctx, a[1], "camera", cam); !e.empty()) return e;
  } else if (!cam) {
    return "no camera is rendering in scene '" + ctx.engine.activeSceneName() + "'";
  }
  ctx.out << "object " << objectPath(cam->object()) << '\n';
  ctx.out << "fieldOfView " << formatFloat(cam->fieldOfView) << '\n';
  ctx.out << "orthographic " << (cam->orthographic ? "true" : "false") << '\n';
  ctx.out << "orthographicSize " << formatFloat(cam->orthographicSize) << '\n';
  ctx.out << "position " << vecText(cam->transform().position(), kDecimals) << '\n';
  ctx.out << "rendering " << (cam == rendering ? "true" : "false") << '\n';
  return {};
}

std::string cmdMaterial(Context& ctx, const Args& a) {
  if (a.size() != 2) return "usage: material REF";
  MeshRenderer* r = nullptr;
  if (auto e = componentOf(ctx, a[1], "mesh renderer", r); !e.empty()) return e;
  // The renderer's current material, shared or its own: asking for its own
  // instance here would change what it draws with.
  const MaterialPtr& m = r->sharedMaterial();
  if (!m) return objectPath(r->object()) + " has no material";
  ctx.out << "name " << m->name << '\n';
  ctx.out << "shader " << shaderName(m->shader) << '\n';
  ctx.out << "color " << colorText(m->color) << '\n';
  ctx.out << "texture " << (m->mainTexture.empty() ? "none" : m->mainTexture) << '\n';
  ctx.out << "offset " << vecText(m->mainTextureOffset, kDecimals) << '\n';
  ctx.out << "scale " << vecText(m->mainTextureScale, kDecimals) << '\n';
  return {};
}

std::string cmdAudio(Context& ctx, const Args& a) {
  if (a.size() != 1) return "usage: audio";
  // Pausing belongs to Audio as a whole, not to one source, so the same word ends the source lines
  // and the listener line.
  const char* state = Audio::paused() ? "paused" : "playing";
  for (Object* o : ctx.engine.allObjects())
    for (const auto& c : o->components())
      if (auto* s = dynamic_cast<AudioSource*>(c.get()); s && !s->isDestroyed() && s->isPlaying())
        ctx.out << objectPath(*o) << ' ' << (s->clip.empty() ? "none" : s->clip) << ' ' << formatFloat(s->volume) << ' '
                << state << '\n';
  // Printed even when no source is playing, so the output is never empty on success.
  ctx.out << "listener " << formatFloat(Audio::volume()) << ' ' << state << '\n';
  return {};
}

std::string cmdRigidbody(Context& ctx, const Args& a) {
  if (a.size() != 2) return "usage: rigidbody REF";
  Rigidbody* rb = nullptr;
  if (auto e = componentOf(ctx, a[1], "rigidbody", rb); !e.empty()) return e;
  ctx.out << "velocity " << vecText(rb->velocity(), kDecimals) << '\n';
  ctx.out << "angularVelocity " << vecText(rb->angularVelocity(), kDecimals) << '\n';
  ctx.out << "kinematic " << (rb->isKinematic ? "true" : "false") << '\n';
  return {};
}

}  // namespace console
