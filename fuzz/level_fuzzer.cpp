// The level generator over any int (the level number can come from a saved
// value or a console argument). Beyond running clean under the sanitizers,
// every layout must be one the game can build and drive: finite geometry, no
// section too short to interpolate, pieces that point at real samples, a
// path for the computer driver; and for levels 1 to 100 the promises of the
// generator's header (a jump with a launch pad, two moving obstacles).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/levels/LevelGenerator.h"

namespace {

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

[[noreturn]] void fail(int number, const char* what) {
  std::fprintf(stderr, "level %d: %s\n", number, what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(std::int32_t)) return -1;
  std::int32_t number = 0;
  std::memcpy(&number, data, sizeof number);
  const content::LevelLayout L = content::generateLevel(number);

  if (!(L.difficulty >= 0 && L.difficulty <= 1)) fail(number, "difficulty outside 0..1");
  if (L.sections.empty() || L.pieces.empty() || L.path.empty()) fail(number, "empty layout");
  for (const auto& s : L.sections) {
    if (s.samples.size() < 2) fail(number, "section with fewer than two samples");
    for (const auto& t : s.samples)
      if (!finite(t.position) || !std::isfinite(t.heading) || !std::isfinite(t.width) || !(t.width > 0))
        fail(number, "bad sample");
  }
  bool jump = false;
  for (const auto& p : L.pieces) {
    if (p.section < 0 || static_cast<std::size_t>(p.section) >= L.sections.size()) fail(number, "piece section");
    const auto n = static_cast<int>(L.sections[static_cast<std::size_t>(p.section)].samples.size());
    if (p.firstSample < 0 || p.lastSample < p.firstSample || p.lastSample >= n) fail(number, "piece samples");
    if (!finite(p.start) || !finite(p.end) || !std::isfinite(p.length)) fail(number, "piece geometry");
    jump = jump || p.kind == content::PieceKind::Jump;
  }
  for (const auto& v : L.path)
    if (!finite(v)) fail(number, "path waypoint");
  for (const auto& o : L.obstacles)
    if (!finite(o.position) || !std::isfinite(o.speed)) fail(number, "obstacle");
  // What the header promises of the game's levels holds for their seeds; any
  // other number only has to give a layout that is safe to build.
  if (number >= 1 && number <= content::kLevelCount) {
    if (!jump || L.boosters.empty()) fail(number, "no jump with a launch pad");
    if (L.obstacles.size() < 2) fail(number, "fewer than two moving obstacles");
  }
  return 0;
}
