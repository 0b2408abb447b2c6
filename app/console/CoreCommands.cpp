/*
 * Carries out the core commands: stepping frames, reading and changing objects through a REF,
 * saved state, network, time and memory. A handler writes its values to the context's output and
 * returns an empty string, or returns a reason and leaves the reporting to the console. The
 * commands that run frames share one stepping helper and stop once the context's quit flag is set,
 * which also ends the script.
 */
#include "app/console/CoreCommands.h"

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <ostream>

#include "app/console/Refs.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace console {

using namespace sky;

namespace {

// `n` includes the command word, so `load NAME` asks for 2. An empty result means the count is
// right.
std::string needArgs(const Args& a, std::size_t n, const char* usage) {
  if (a.size() != n) return std::string("usage: ") + usage;
  return {};
}

void tickOnce(Context& ctx) {
  const float dt = 1.0f / ctx.fps;
  // The runner's frame function takes the place of the engine tick and is not run in addition to
  // it. At 60 fps dt is about 0.0167 s.
  if (ctx.frame) ctx.frame(dt);
  else ctx.engine.tick(dt);
}

}  // namespace

// Turns a time span into a number of frames, rounding a part frame up: at 60 fps 0.5 s runs 30
// frames, and 0.51 s, which is 30.6 frames, runs 31. The 1e-6 taken off first keeps a quotient
// such as 30.0000001 from becoming 31.
void runFor(Context& ctx, double seconds) {
  // The range test below uses negated comparisons so that NaN, for which every comparison is
  // false, is refused as well.
  const double dt = 1.0 / ctx.fps;
  // A span no frame count can hold runs no frame; the commands refuse those
  // first, with a message.
  if (!(seconds > 0) || !(seconds <= kMaxWaitSeconds)) return;
  // Count whole frames so rounding never adds or drops one.
  const long long frames = static_cast<long long>(std::ceil(seconds / dt - 1e-6));
  for (long long i = 0; i < frames && !ctx.quit; ++i) {
    tickOnce(ctx);
    // Passes a quit asked for by the game on to the context, which ends this loop and the rest of
    // the script.
    if (ctx.engine.quitRequested()) ctx.quit = true;
  }
}

std::string cmdScene(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 1, "scene"); !e.empty()) return e;
  ctx.out << ctx.engine.activeSceneName() << '\n';
  return {};
}

std::string cmdLoad(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 2, "load NAME"); !e.empty()) return e;
  if (!ctx.engine.hasScene(a[1])) return "no scene named '" + a[1] + "'";
  // The new scene takes effect only after the current frame, so a script has to run a frame, for
  // example with `frames 1`, before it looks at objects in it.
  ctx.engine.loadScene(a[1]);
  return {};
}

std::string cmdFrames(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 2, "frames N"); !e.empty()) return e;
  int n = 0;
  // `frames 0` is accepted and does nothing.
  if (!parseInt(a[1], n) || n < 0) return "frames: '" + a[1] + "' is not a frame count";
  for (int i = 0; i < n && !ctx.quit; ++i) {
    tickOnce(ctx);
    if (ctx.engine.quitRequested()) ctx.quit = true;
  }
  return {};
}

std::string cmdWait(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 2, "wait SECONDS"); !e.empty()) return e;
  float s = 0;
  // Infinity and NaN are refused here as not being a number of seconds, before the range message.
  if (!parseFloat(a[1], s) || !std::isfinite(s)) return "wait: '" + a[1] + "' is not a number of seconds";
  if (!(s >= 0) || !(s <= kMaxWaitSeconds))
    return "wait: " + a[1] + " s is out of range (0 to " + formatFloat(static_cast<float>(kMaxWaitSeconds)) + ")";
  // `wait 0` passes the checks above, and runFor then runs no frame.
  runFor(ctx, s);
  return {};
}

// Finds the component and the operation first, then lets the declared argument kind decide how the
// text is parsed. The operation is called only after the argument has been accepted.
std::string cmdCall(Context& ctx, const Args& a) {
  if (a.size() < 2) return "usage: call Type.op [ARG]";
  Component* target = nullptr;
  std::string op;
  if (auto e = resolveOperation(ctx.engine, a[1], target, op); !e.empty()) return e;
  // The result is used without a null test, so this relies on resolveOperation returning an error
  // for an operation the type does not have.
  const OpInfo* info = target->typeInfo().findOp(op);
  OpArg arg;
  switch (info->arg) {
    // For this kind `arg` keeps its default value.
    case ArgKind::None:
      if (a.size() != 2) return a[1] + " takes no argument";
      break;
    case ArgKind::Int: {
      int v = 0;
      if (a.size() != 3 || !parseInt(a[2], v)) return a[1] + " takes one int argument";
      arg = v;
      break;
    }
    case ArgKind::Float: {
      float v = 0;
      if (a.size() != 3 || !parseFloat(a[2], v)) return a[1] + " takes one float argument";
      arg = v;
      break;
    }
    case ArgKind::String:
      if (a.size() < 3) return a[1] + " takes one string argument";
      // Several words are joined by single blanks, so text with wider gaps has to be quoted to
      // arrive unchanged.
      arg = a.size() == 3 ? a[2] : a.rest(2);
      break;
  }
  callOperation(*target, op, arg);
  return {};
}

std::string cmdGet(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 2, "get Type.field | Type.field[i] | Type::static"); !e.empty()) return e;
  Resolved r;
  if (auto e = resolveField(ctx.engine, a[1], r); !e.empty()) return e;
  // A REF with steps into children ends at an object and not at a field, so the state of that
  // object is printed in place of a field value.
  if (r.hasChildSteps) ctx.out << formatObjectState(r.object) << '\n';
  else ctx.out << r.box.text() << '\n';
  return {};
}

std::string cmdSet(Context& ctx, const Args& a) {
  if (a.size() < 3) return "usage: set Type.field VALUE | set Type::static VALUE";
  Resolved r;
  if (auto e = resolveField(ctx.engine, a[1], r); !e.empty()) return e;
  // A field without a parse function can be read by `get` but not written.
  if (!r.box.parse) return a[1] + " cannot be set from the console";
  const std::string value = a.size() == 3 ? a[2] : a.rest(2);
  // The parser writes straight to the field through the pointer in the box and reports by its
  // result whether the text was valid.
  if (!r.box.parse(r.box.ptr, value)) return "'" + value + "' is not a valid value for " + a[1];
  return {};
}

std::string cmdActive(Context& ctx, const Args& a) {
  if (a.size() != 2 && a.size() != 3) return "usage: active REF [true|false]";
  Object* o = nullptr;
  if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
  if (a.size() == 2) {
    // This is the object's own flag: it can read true while an inactive parent keeps the object
    // inactive.
    ctx.out << (o->activeSelf() ? "true" : "false") << '\n';
    return {};
  }
  bool on = false;
  if (!parseBool(a[2], on)) return "active: '" + a[2] + "' is not true or false";
  o->setActive(on);
  return {};
}

std::string cmdText(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 2, "text REF"); !e.empty()) return e;
  Object* o = nullptr;
  if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
  Text* t = o->getComponent<Text>();
  if (!t) return o->name() + " has no text";
  ctx.out << t->text << '\n';
  return {};
}

std::string cmdName(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 2, "name REF"); !e.empty()) return e;
  Object* o = nullptr;
  if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
  ctx.out << o->name() << '\n';
  return {};
}

std::string cmdImage(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 2, "image REF"); !e.empty()) return e;
  Object* o = nullptr;
  if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
  Image* img = o->getComponent<Image>();
  if (!img) return o->name() + " has no image";
  const Color& c = img->color;
  // Prints the picture, then red, green, blue and alpha. The word none stands in for an empty
  // picture name, so the line keeps its five columns.
  ctx.out << (img->picture.empty() ? "none" : img->picture) << ' ' << formatFloat(c.r) << ' ' << formatFloat(c.g)
          << ' ' << formatFloat(c.b) << ' ' << formatFloat(c.a) << '\n';
  return {};
}

std::string cmdInteractable(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 2, "interactable REF"); !e.empty()) return e;
  Object* o = nullptr;
  if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
  Button* b = o->getComponent<Button>();
  if (!b) return o->name() + " has no button";
  // Only the button's own flag is printed; a click can still be refused because the object is
  // inactive.
  ctx.out << (b->interactable ? "true" : "false") << '\n';
  return {};
}

// Also `press`, which takes the paths `buttons` prints: both say which in their usage.
std::string cmdClick(Context& ctx, const Args& a) {
  if (a.size() != 2) return "usage: " + a[0] + " REF";
  Object* o = nullptr;
  if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
  Button* b = o->getComponent<Button>();
  if (!b) return o->name() + " has no button";
  // The button decides for itself whether it can be pressed, so the command follows the same rule
  // as the widget and repeats no test here.
  if (!b->click()) return o->name() + " is not clickable now (inactive or not interactable)";
  return {};
}

std::string cmdTime(Context& ctx, const Args& a) {
  if (auto e = needArgs(a, 1, "time"); !e.empty()) return e;
  // Frame deltas are floats; rounding to the microsecond hides their noise.
  const double t = std::round(ctx.engine.time().time * 1e6) / 1e6;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", t);
  // Trailing zeros are cut, then a bare point: 2.500000 prints as 2.5 and 3.000000 as 3. The point
  // stops the first loop, so the zeros of 10 are not touched.
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  ctx.out << s << '\n';
  return {};
}

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand, so the names and parameters must match the sanitizer runtime. C linkage makes
// them refer to the runtime's functions although they are declared inside a namespace.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_print_memory_profile(std::size_t top_percent, std::size_t max_contexts);
#endif

namespace {

// A "Name:   N kB" line of /proc/self/status; -1 when there is none.
long statusKb(std::string_view field) {
  // The colon after the name is compared too, so a longer field name with the same start does not
  // match. strtol skips the blanks and stops at the unit: "VmRSS:   5120 kB" gives 5120. If the
  // file cannot be opened, the loop does not run and the result is -1.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.size() > field.size() && line.compare(0, field.size(), field) == 0 && line[field.size()] == ':')
      return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  return -1;
}

// Bytes the program holds from the allocator. Resident memory also counts
// what the allocator keeps after a free, so only this tells a leak from a
// high-water mark.
long heapInUseKb() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__EMSCRIPTEN__)
  const struct mallinfo m = mallinfo();  // the browser's libc has no mallinfo2
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
#else
  // uordblks counts the heap blocks in use and hblkhd the large blocks mapped on their own, so
  // leaving out the second would miss big buffers.
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
#endif
}

}  // namespace

// VmRSS is the resident size now, VmHWM its highest value so far. Both functions pass on the -1
// for a missing line.
long residentKb() { return statusKb("VmRSS"); }
long peakResidentKb() { return statusKb("VmHWM"); }

std::string cmdMem(Context& ctx, const Args& a) {
  if (a.size() == 2 && a[1] == "profile") {
#if defined(__SANITIZE_ADDRESS__)
    // The allocation sites that hold most of the heap, on stderr.
    __sanitizer_print_memory_profile(90, 30);
    return {};
#else
    return "mem profile needs the sanitizer build (build-asan)";
#endif
  }
  if (a.size() != 1) return "usage: mem [profile]";
  ctx.out << "rss_kb " << residentKb() << " heap_kb " << heapInUseKb() << '\n';
  return {};
}

std::string cmdTimescale(Context& ctx, const Args& a) {
  if (a.size() == 1) {
    ctx.out << formatFloat(ctx.engine.time().timeScale) << '\n';
    return {};
  }
  float s = 0;
  if (a.size() != 2) return "usage: timescale [SCALE]";
  if (!parseFloat(a[1], s) || !std::isfinite(s)) return "timescale: '" + a[1] + "' is not a number";
  // Past the limit one frame would leap minutes of game time: the run clock
  // and the scheduled calls are not made for that.
  if (!(s >= 0) || !(s <= kMaxTimeScale))
    return "timescale: " + a[1] + " is out of range (0 to " + formatFloat(kMaxTimeScale) + ")";
  // 0 is within the range. runFor works out its frames from fps alone, so `wait` runs the same
  // number of frames at any scale.
  ctx.engine.setTimeScale(s);
  return {};
}

std::string cmdEcho(Context& ctx, const Args& a) {
  // Without arguments this prints an empty line.
  ctx.out << a.rest(1) << '\n';
  return {};
}

std::string cmdQuit(Context& ctx, const Args&) {
  // Only sets the flag; the console and the frame loops test it before they go on.
  ctx.quit = true;
  return {};
}

std::string cmdPref(Context& ctx, const Args& a) {
  if (a.size() < 2) return "usage: pref get KEY | pref set KEY int|float|string VALUE | pref dump | pref diskfull on|off";
  const std::string& sub = a[1];
  // Puts the type in front of the value, with the same words that `pref set` takes, so the string
  // 5 and the integer 5 can be told apart.
  auto print = [&](const PrefValue& v) {
    switch (prefTypeOf(v)) {
      case PrefType::Int: ctx.out << "int " << std::get<std::int32_t>(v); break;
      case PrefType::Float: ctx.out << "float " << formatFloat(std::get<float>(v)); break;
      case PrefType::String: ctx.out << "string " << std::get<std::string>(v); break;
    }
  };
  if (sub == "get") {
    if (a.size() != 3) return "usage: pref get KEY";
    // A key that does not exist is no error: the command prints missing and the run is not marked
    // as failed. A stored string of that text prints as "string missing".
    if (const PrefValue* v = ctx.prefs.find(a[2])) print(*v);
    else ctx.out << "missing";
    ctx.out << '\n';
    return {};
  }
  if (sub == "set") {
    // The value is required, but it may be a quoted empty word: `pref set KEY string ""` stores an
    // empty string.
    if (a.size() < 5) return "usage: pref set KEY int|float|string VALUE";
    const std::string& key = a[2];
    const std::string& type = a[3];
    const std::string value = a.size() == 5 ? a[4] : a.rest(4);
    if (type == "int") {
      int v = 0;
      // Parsed before the store is touched, so a bad value leaves the old entry in place. The
      // float case works the same way.
      if (!parseInt(value, v)) return "pref set: '" + value + "' is not a 32-bit integer";
      ctx.prefs.setInt(key, v);
    } else if (type == "float") {
      float v = 0;
      if (!parseFloat(value, v)) return "pref set: '" + value + "' is not a number";
      ctx.prefs.setFloat(key, v);
    } else if (type == "string") {
      ctx.prefs.setString(key, value);
    } else {
      return "pref set: type must be int, float or string, not '" + type + "'";
    }
    return {};
  }
  if (sub == "diskfull") {
    // QA: saving fails as on a full disk until switched off again.
    if (a.size() != 3 || (a[2] != "on" && a[2] != "off")) return "usage: pref diskfull on|off";
    // A static call, so the switch belongs to the SQLite store class and does not go through the
    // store held by the context.
    SqlitePreferenceStore::simulateFullDisk(a[2] == "on");
    return {};
  }
  if (sub == "dump") {
    if (a.size() != 2) return "usage: pref dump";
    // One line per entry: key, type and value, in the order in which the store returns them.
    for (auto& [k, v] : ctx.prefs.all()) {
      ctx.out << k << ' ';
      print(v);
      ctx.out << '\n';
    }
    return {};
  }
  return "pref: unknown subcommand '" + sub + "'";
}

std::string cmdNet(Context& ctx, const Args& a) {
  if (a.size() == 1) {
    ctx.out << reachabilityName(ctx.device.reachability()) << '\n';
    return {};
  }
  // Has no value until parseReachability succeeds, and is read only after that.
  Reachability r;
  if (a.size() != 2 || !parseReachability(a[1], r)) return "usage: net [offline|carrier|lan]";
  ctx.device.setReachability(r);
  return {};
}

}  // namespace console
