#include "content/levels/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {

namespace {

constexpr float kStep = 2.5f;  // metres between centre-line samples
constexpr float kMaxHeading = 70;  // the track always runs forward (+Z)
constexpr float kMinHeight = 42, kMaxHeight = 100;
constexpr float kFloor = 36;  // no deck lower: crash volumes reach 28 m
constexpr float kKickerSlope = 0.18f;  // rise per metre of a kicker's straight part
// Metres past a kicker's lip where a car lands: from 105 km/h (the driver's
// cruising speed) and from 130 km/h (off a launch pad).
constexpr float kFlight = 40, kBoostedFlight = 57;
constexpr float kDropFlight = 30;  // off a drop's edge, 3 to 6 m down
// Flat metres before a kicker: enough for every car to reach kicker speed
// from the driver's cruise, and from a beam's slower pace.
constexpr float kRunIn = 23, kRunInAfterBeam = 45;

float lerp(float a, float b, float t) { return a + (b - a) * t; }
float smooth(float t) { return t * t * (3 - 2 * t); }
Vec3 dirOf(float headingDeg) {
  const float h = glm::radians(headingDeg);
  return {std::sin(h), 0, std::cos(h)};
}
Vec3 rightOf(float headingDeg) {
  const float h = glm::radians(headingDeg);
  return {std::cos(h), 0, -std::sin(h)};
}

// A small portable generator (splitmix64), so a level is the same track on
// every standard library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float uniform(float a, float b) { return a + (b - a) * static_cast<float>((next() >> 40) * (1.0 / 16777216.0)); }
  bool chance(float p) { return uniform(0, 1) < p; }
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  float sign() { return chance(0.5f) ? 1.0f : -1.0f; }

 private:
  std::uint64_t s_;
};

// Obstacle designs: which animator drives which prefab, from which level on,
// and how its speed scales with difficulty. Members without a speed field
// ignore the speed columns.
struct Design {
  const char* component;
  ObstacleShape shape;
  int minLevel;
  float speedEasy, speedHard;
};
// clang-format off
const Design kDesigns[] = {
    {"chiphurdlerotatelevel6anim", ObstacleShape::Spinner, 1, 0, 0},
    {"rodhurdlerotateanim",        ObstacleShape::Spinner, 1, 0, 0},
    {"hammerstandrotateanim",      ObstacleShape::Hammer, 2, 0, 0},
    {"scifiboxrotatelevel6",       ObstacleShape::Sweeper, 2, 0, 0},
    {"windmillanim",               ObstacleShape::Sweeper, 1, 0, 0},
    {"planefananim",               ObstacleShape::Propeller, 1, 0, 0},
    {"roundcirclered1anim",        ObstacleShape::Propeller, 1, 0, 0},
    {"sawcogtrack4anim",           ObstacleShape::Spinner, 4, 0, 0},
    {"boxhurdlerotatelvl12",       ObstacleShape::Spinner, 8, 0, 0},
    {"boxhurdlerotatex",           ObstacleShape::Sweeper, 8, 0, 0},
    {"circletubehurdleanim",       ObstacleShape::Spinner, 5, 15, 35},
    {"metalball4rotateanim",       ObstacleShape::Spinner, 10, 0, 0},
    {"metalballhurdlerotate",      ObstacleShape::Spinner, 6, 0, 0},
    {"metalballhurdlerotateanim",  ObstacleShape::Sweeper, 10, 0, 0},
    {"metalballrotatexanim",       ObstacleShape::Sweeper, 6, 0, 0},
    {"planefanhurdleanim",         ObstacleShape::Spinner, 3, 1.5f, 4},
    {"rodboxrotatelvl12",          ObstacleShape::Roller, 12, 0, 0},
    {"rodhurdlerotatetrack2",      ObstacleShape::Roller, 9, 0, 0},
    {"scififanhurdlerotatelevel9", ObstacleShape::Spinner, 9, 0, 0},
    {"scififananim",               ObstacleShape::Propeller, 7, 0, 0},
    {"fananim",                    ObstacleShape::Sweeper, 3, 60, 160},
    {"rotatingboxanim",            ObstacleShape::RotatingBox, 5, 60, 150},
    {"fan1",                       ObstacleShape::Sweeper, 4, 60, 160},
    {"fan2",                       ObstacleShape::Spinner, 4, 90, 200},
    {"Rotationobj",                ObstacleShape::Roller, 11, 60, 120},
    {"rotatecircle1",              ObstacleShape::Spinner, 7, 1.5f, 3.5f},
    {"tyremovanimlvl13",           ObstacleShape::Tyre, 13, 0.05f, 0.1f},
};
// clang-format on

class Generator {
 public:
  Generator(LevelLayout& layout, std::uint64_t seed) : L(layout), rng(seed) {}

  LevelLayout& L;
  Rng rng;
  float d = 0;
  Vec3 pos{0, kDeckHeight, 0};
  float heading = 0;
  float width = 13;
  bool curbs = true;
  float dist = 0;

  void beginSection() {
    L.sections.emplace_back();
    emit(0);
  }
  void emit(float bank) { L.sections.back().samples.push_back({pos, heading, bank, width, curbs}); }
  int sampleIndex() const { return static_cast<int>(L.sections.back().samples.size()) - 1; }

  // Drives the turtle `length` metres, turning by `turn` degrees, climbing
  // `rise` (eased unless `linear`), ending `width1` wide; banked into turns.
  enum class Profile { Eased, Linear, EaseIn };
  void run(float length, float turn, float rise, float bankMax, float width1, bool linear = false) {
    run(length, turn, rise, bankMax, width1, linear ? Profile::Linear : Profile::Eased);
  }
  void run(float length, float turn, float rise, float bankMax, float width1, Profile profile) {
    const int n = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    const float w0 = width, y0 = pos.y, h0 = heading;
    const float side = turn > 0 ? 1.0f : turn < 0 ? -1.0f : 0.0f;
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      const float tm = (static_cast<float>(i) - 0.5f) / static_cast<float>(n);
      pos += dirOf(h0 + turn * tm) * (length / static_cast<float>(n));
      pos.y = y0 + rise * (profile == Profile::Linear ? t : profile == Profile::EaseIn ? t * t : smooth(t));
      heading = h0 + turn * t;
      width = lerp(w0, width1, t);
      emit(bankMax * side * std::sin(glm::pi<float>() * t));
    }
    dist += length;
  }
  void leap(float gap, float drop) {
    pos += dirOf(heading) * gap;
    pos.y -= drop;
    dist += gap;
    beginSection();
  }

  Piece& beginPiece(PieceKind kind) {
    Piece p;
    p.kind = kind;
    p.startDistance = dist;
    p.start = pos;
    p.heading = heading;
    p.section = static_cast<int>(L.sections.size()) - 1;
    p.firstSample = sampleIndex();
    L.pieces.push_back(p);
    return L.pieces.back();
  }
  void endPiece() {
    Piece& p = L.pieces.back();
    p.length = dist - p.startDistance;
    p.end = pos;
    if (p.section == static_cast<int>(L.sections.size()) - 1) p.lastSample = sampleIndex();
    else p.lastSample = static_cast<int>(L.sections[static_cast<std::size_t>(p.section)].samples.size()) - 1;
  }

  // A point of a piece's own deck at fraction t of its samples.
  TrackSample at(const Piece& p, float t) const {
    const auto& s = L.sections[static_cast<std::size_t>(p.section)].samples;
    const float f = lerp(static_cast<float>(p.firstSample), static_cast<float>(p.lastSample), std::clamp(t, 0.f, 1.f));
    const int i = std::min(static_cast<int>(f), static_cast<int>(s.size()) - 2);
    const float u = f - static_cast<float>(i);
    TrackSample a = s[static_cast<std::size_t>(i)];
    const TrackSample& b = s[static_cast<std::size_t>(i + 1)];
    a.position = glm::mix(a.position, b.position, u);
    a.heading = lerp(a.heading, b.heading, u);
    a.width = lerp(a.width, b.width, u);
    a.bank = lerp(a.bank, b.bank, u);
    return a;
  }

  float baseWidth() const { return lerp(13, 10, d); }
  // Jumps and drops only ever go down, so ramps lean upward in the lower
  // part of the height band.
  float pickRise(float lo, float hi) {
    const float up = pos.y < kMinHeight + 12 ? 0.9f : pos.y > kMaxHeight - 10 ? 0.15f : 0.5f;
    float r = rng.uniform(lo, hi) * (rng.chance(up) ? 1.0f : -1.0f);
    if (pos.y + r > kMaxHeight) r = -std::abs(r);
    if (pos.y + r < kMinHeight) r = std::abs(r);
    return r;
  }
  float pickTurn(float lo, float hi) {
    float t = rng.uniform(lo, hi) * rng.sign();
    if (std::abs(heading + t) > kMaxHeading) t = -t;
    if (std::abs(heading + t) > kMaxHeading) t = std::clamp(heading + t, -kMaxHeading, kMaxHeading) - heading;
    return t;
  }

  // Pieces ---------------------------------------------------------------
  void straight(float length, PieceKind kind = PieceKind::Straight, bool landing = false) {
    beginPiece(kind).landing = landing;
    run(length, 0, 0, 0, baseWidth());
    endPiece();
  }
  void ramp() {
    beginPiece(PieceKind::Ramp);
    // Eased, so the steepest slope is 1.5 x rise / length; kept under about
    // 9 degrees so a crest taken at speed does not throw the car off.
    const float length = rng.uniform(40, 60);
    run(length, 0, std::clamp(pickRise(4, 9), -0.1f * length, 0.1f * length), 0, baseWidth());
    endPiece();
  }
  void curve() {
    beginPiece(PieceKind::Curve);
    const float turn = pickTurn(20, lerp(35, 80, d));
    const float radius = rng.uniform(lerp(55, 34, d), lerp(75, 50, d));
    const float bank = lerp(6, 14, d) * std::min(1.0f, std::abs(turn) / 60.0f);
    // Level through the turn: a car that leaves a crest mid-turn cannot steer.
    run(radius * glm::radians(std::abs(turn)), turn, 0, bank, baseWidth());
    endPiece();
  }
  void beam() {
    beginPiece(PieceKind::Beam);
    const bool hadCurbs = curbs;
    curbs = false;
    const float bw = lerp(6, 4.6f, d);
    // A straight approach at full width: a beam is never entered mid-turn.
    run(14, 0, 0, 0, baseWidth());
    run(8, 0, 0, 0, bw);
    run(rng.uniform(lerp(25, 45, d), lerp(35, 70, d)), 0, 0, 0, bw);
    run(8, 0, 0, 0, baseWidth());
    curbs = hadCurbs;
    endPiece();
  }
  // A run-in, a kicker that bends up over its first 6 m (a sudden kink at
  // speed would bottom the suspension out) and then climbs straight at
  // about 10 degrees, the gap, and a landing a little lower.
  //
  // A boosted jump carries a launch pad on the last 8 m of the kicker.
  // Nitro pushes until the front wheels leave the ground, so it acts over
  // the pad only: the car leaves the lip at about 130 km/h instead of 100
  // and flies about 55 m. Its gap is wider and its landing longer. A pad
  // anywhere else would push the car (at up to 180 km/h) into whatever
  // follows, until it next leaves the ground.
  void jump(bool boosted) {
    // Off a beam the driver has held back to keep its line: a longer run-in
    // gives the slowest car room to reach kicker speed again.
    const bool afterBeam = !L.pieces.empty() && L.pieces.back().kind == PieceKind::Beam;
    beginPiece(PieceKind::Jump);
    run(afterBeam ? kRunInAfterBeam : kRunIn, 0, 0, 0, baseWidth());
    const float gap = boosted ? lerp(11, 20, d) * rng.uniform(0.9f, 1.05f) : lerp(5, 17, d) * rng.uniform(0.8f, 1.05f);
    const bool hadCurbs = curbs;
    curbs = false;
    run(6, 0, 0.54f, 0, baseWidth(), Profile::EaseIn);
    run(7, 0, kKickerSlope * 7, 0, baseWidth(), Profile::Linear);
    if (boosted) {
      const float padLength = 8;
      Booster pad{{pos - dirOf(heading) * (padLength * 0.5f) - Vec3(0, kKickerSlope * padLength * 0.5f, 0), heading},
                  padLength, std::min(5.0f, width * 0.4f), glm::degrees(std::atan(kKickerSlope))};
      L.boosters.push_back(pad);
    }
    if (gap >= 9) L.slowZones.push_back({pos - dirOf(heading) * 6.0f, heading});
    curbs = hadCurbs;
    L.pieces.back().gap = gap;
    endPiece();
    leap(gap, pos.y < kMinHeight + 4 ? 0.6f : 1.2f + rng.uniform(0.3f, 0.8f));
    landing(boosted ? kBoostedFlight : kFlight, gap);
  }
  // Where a car from a kicker comes down: the flight is set by its speed
  // (about `flight` metres past the lip, whatever the gap), so the landing
  // runs on well past it. It falls away gently (under 4 degrees) over most
  // of its length, so a touchdown is a glancing blow, not a drop onto a flat.
  void landing(float flight, float gap) {
    const float length = std::max(30.0f, flight - gap + 28);
    // Never below kFloor: the deck stays well above the rock islands and
    // their crash volumes. Ramps climb back (pickRise).
    // The slope ends well past the touchdown: a car landing on the bend
    // between slope and flat is thrown.
    const float sloped = length - 12;
    const float fall = std::clamp(pos.y - kFloor, 0.0f, 0.065f * sloped);
    beginPiece(PieceKind::Straight).landing = true;
    run(sloped, 0, -fall, 0, baseWidth(), Profile::Linear);
    run(12, 0, 0, 0, baseWidth());
    endPiece();
  }
  void drop() {
    beginPiece(PieceKind::Drop);
    run(22, 0, 0, 0, baseWidth());
    const float fall = pos.y - 6 < kMinHeight ? 2.5f : rng.uniform(3, 6);
    L.pieces.back().gap = 3;
    endPiece();
    leap(3, fall);
    landing(kDropFlight, 3);
  }
  void turntable() {
    beginPiece(PieceKind::Turntable);
    run(16, 0, 0, 0, baseWidth());
    const float r = std::max(8.0f, width * 0.65f);
    Obstacle o;
    o.component = "platformfananim";
    o.shape = ObstacleShape::Turntable;
    o.position = pos + dirOf(heading) * r;
    o.heading = heading;
    o.reach = r;
    o.speed = lerp(0.25f, 0.9f, d) * rng.sign();
    o.trackWidth = width;
    L.obstacles.push_back(o);
    L.pieces.back().gap = 2 * r;
    endPiece();
    leap(2 * r, 0);
    straight(25, PieceKind::Straight, true);
  }

  // Things along the track -------------------------------------------------
  void coinsOn(const Piece& p) {
    const int n = 3 + rng.below(3);
    const float lane = static_cast<float>(rng.below(3) - 1) * 0.25f;
    for (int i = 0; i < n; ++i) {
      const TrackSample s = at(p, 0.3f + 0.4f * static_cast<float>(i) / static_cast<float>(n));
      L.coins.push_back(s.position + rightOf(s.heading) * (lane * s.width) + Vec3(0, 1.2f, 0));
    }
  }
  void cubesOn(const Piece& p) {
    const int n = 3 + rng.below(4);
    // On a landing, at the end of its flat run-out, well past where a car
    // comes down: a box under a landing car flips it.
    const TrackSample s = at(p, p.landing ? 1 - 6 / std::max(12.0f, p.length) : 0.55f);
    for (int i = 0; i < n; ++i) {
      const Vec3 off = rightOf(s.heading) * rng.uniform(-s.width * 0.35f, s.width * 0.35f) +
                       dirOf(s.heading) * rng.uniform(-4, 4);
      L.cubes.push_back(s.position + off + Vec3(0, 0.6f + 1.1f * static_cast<float>(i % 2), 0));
    }
  }
  // Beams only get obstacles that pass overhead: anything at wheel height
  // there leaves no way past.
  const Design& pickDesign(int number, bool alongZ, bool onBeam) {
    std::vector<const Design*> pool;
    for (const Design& ds : kDesigns) {
      if (ds.minLevel > std::max(number, 1) || (ds.shape == ObstacleShape::Tyre && !alongZ)) continue;
      const bool overhead = ds.shape == ObstacleShape::Spinner || ds.shape == ObstacleShape::Propeller ||
                            ds.shape == ObstacleShape::Roller || ds.shape == ObstacleShape::Hammer;
      if (onBeam && !overhead) continue;
      pool.push_back(&ds);
    }
    return *pool[static_cast<std::size_t>(rng.below(static_cast<int>(pool.size())))];
  }
  void obstacleAt(const TrackSample& s, int number) {
    const Design& ds = pickDesign(number, std::abs(s.heading) < 12, s.width < 7.5f);
    Obstacle o;
    o.component = ds.component;
    o.shape = ds.shape;
    o.heading = s.heading;
    o.trackWidth = s.width;
    o.deckHeight = s.position.y;
    o.speed = lerp(ds.speedEasy, ds.speedHard, d) * rng.uniform(0.85f, 1.15f);
    const float w = s.width;
    switch (ds.shape) {
      case ObstacleShape::Spinner: {
        // Balls on the tips hang 1 m below them.
        const float ball = o.component.find("ball") != std::string::npos ? 1.0f : 0.0f;
        o.reach = std::min(5.5f, w * 0.42f);
        o.clearance = lerp(2.1f, 1.4f, d);
        o.position = s.position + Vec3(0, o.clearance + o.reach + ball, 0);
        break;
      }
      case ObstacleShape::Hammer:
        // The head hangs 0.75 m below the arm's tip.
        o.reach = std::min(5.5f, w * 0.42f);
        o.clearance = lerp(1.9f, 1.3f, d);
        o.position = s.position + Vec3(0, o.clearance + o.reach + 0.75f, 0);
        L.hammerTriggers.push_back({s.position, s.heading});
        break;
      case ObstacleShape::Propeller:
        // Propellers turn far too fast to touch: well above any car.
        o.reach = std::min(6.0f, w * 0.5f);
        o.clearance = 4.5f;
        o.position = s.position + Vec3(0, o.clearance + o.reach, 0);
        break;
      case ObstacleShape::Sweeper: {
        // The bar (and its ball) stops short of a car on the centre line:
        // 2.4 m short at level 1, 1.4 m at level 100.
        const float side = rng.sign();
        const float ball = o.component.find("ball") != std::string::npos ? 0.8f : 0.0f;
        o.reach = w * 0.5f + 0.4f - lerp(2.4f, 1.4f, d) - ball;
        o.clearance = 0.4f;
        o.position = s.position + rightOf(s.heading) * (side * (w * 0.5f + 0.4f));
        break;
      }
      case ObstacleShape::Roller:
        o.reach = 2.6f;
        o.clearance = lerp(2.2f, 1.5f, d);
        o.position = s.position + Vec3(0, o.clearance + o.reach, 0);
        break;
      case ObstacleShape::RotatingBox: {
        const float side = rng.sign();
        o.reach = 2.2f;
        o.clearance = 0;
        o.position = s.position + rightOf(s.heading) * (side * w * 0.3f) + Vec3(0, 1.4f, 0);
        break;
      }
      case ObstacleShape::Tyre: {
        o.reach = 1.7f;
        o.position = s.position + Vec3(0, o.reach, 0);
        o.startX = s.position.x - w * 0.5f - 4;
        o.endX = s.position.x + w * 0.5f + 4;
        o.step = o.speed;
        o.roll = -glm::degrees(o.step / o.reach);
        o.position.x = o.startX + (o.endX - o.startX) * rng.uniform(0, 1);
        break;
      }
      case ObstacleShape::Turntable: break;
    }
    L.obstacles.push_back(o);
  }
};

std::uint64_t seedFor(int number, std::uint64_t salt) {
  // number + 1 in 64 bits: the same seed for every level, and no overflow
  // for INT_MAX (a level number can come from a saved value).
  return 0x5C1A57A7ull * static_cast<std::uint64_t>(std::int64_t{number} + 1) ^ (salt * 0x9E3779B97F4A7C15ull);
}

void finishAt(Generator& g) {
  LevelLayout& L = g.L;
  g.straight(20, PieceKind::Finish);
  L.finish = {g.pos, g.heading};
  // Run-out after the line, where the car coasts to a stop.
  g.run(70, 0, 0, 0, g.baseWidth() + 2);
  g.endPiece();
}

// Crash slabs sit on rock islands below part of the track; the rest of a
// fall ends in the sea.
void placeCrashZones(LevelLayout& L) {
  for (std::size_t i = 2; i < L.pieces.size(); i += 4) {
    const Vec3 c = glm::mix(L.pieces[i].start, L.pieces[i].end, 0.5f);
    L.crashZones.push_back({c.x, 0, c.z});
  }
}

// Waypoints every other sample. Near the open edges of a gap there are none:
// the path crosses the gap in a straight line, and a driver put back on the
// path never lands half over an edge.
void buildPath(LevelLayout& L, float lateral, std::vector<Vec3>& out) {
  out.clear();
  constexpr float kEdgeMargin = 5;
  for (std::size_t k = 0; k < L.sections.size(); ++k) {
    const auto& s = L.sections[k].samples;
    float along = 0, total = 0;
    for (std::size_t i = 1; i < s.size(); ++i) total += glm::distance(s[i - 1].position, s[i].position);
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i > 0) along += glm::distance(s[i - 1].position, s[i].position);
      const bool nearOpenStart = k > 0 && along < kEdgeMargin;
      const bool nearOpenEnd = k + 1 < L.sections.size() && total - along < kEdgeMargin;
      if (nearOpenStart || nearOpenEnd) continue;
      if (i % 2 != 0 && i + 1 != s.size()) continue;
      const TrackSample& p = s[i];
      out.push_back(p.position + rightOf(p.heading) * lateral + Vec3(0, 0.5f, 0));
    }
  }
}

}  // namespace

LevelLayout generateLevel(int number) {
  LevelLayout L;
  L.number = number;
  L.name = "Level" + std::to_string(number);
  L.seed = seedFor(number, 1);
  L.difficulty = std::clamp(static_cast<float>(std::int64_t{number} - 1) / 99.0f, 0.0f, 1.0f);
  Generator g(L, L.seed);
  g.d = L.difficulty;
  const float d = g.d;

  L.start = commonStartPose();
  g.width = 14;
  g.beginSection();
  g.beginPiece(PieceKind::Start);
  g.run(40, 0, 0, 0, g.baseWidth());
  g.endPiece();

  const int count = static_cast<int>(std::lround(lerp(12, 40, d)));
  const int checkpointEvery = static_cast<int>(std::lround(lerp(3, 7, d)));
  PieceKind last = PieceKind::Start;
  int sinceCheckpoint = 0, jumps = 0;
  for (int i = 0; i < count; ++i) {
    struct Weight {
      PieceKind kind;
      float w;
    };
    const bool afterAir = last == PieceKind::Jump || last == PieceKind::Drop || last == PieceKind::Turntable;
    const Weight weights[] = {
        {PieceKind::Straight, 3},
        {PieceKind::Ramp, 2},
        {PieceKind::Curve, 3},
        {PieceKind::Jump, afterAir ? 0 : lerp(0.9f, 2.2f, d)},
        {PieceKind::Drop, afterAir || number < 4 ? 0 : 0.8f},
        {PieceKind::Beam, number < 6 || last == PieceKind::Beam ? 0 : lerp(0.6f, 1.6f, d)},
        {PieceKind::Turntable, afterAir || number < 12 ? 0 : 0.7f},
    };
    float total = 0;
    for (auto& w : weights) total += w.w;
    float r = g.rng.uniform(0, total);
    PieceKind kind = PieceKind::Straight;
    for (auto& w : weights) {
      if (r < w.w) {
        kind = w.kind;
        break;
      }
      r -= w.w;
    }
    // Every level has at least one jump, and its first jump is boosted: the
    // launch pad is the level's signature stunt.
    if (jumps == 0 && i >= count - 4 && !afterAir) kind = PieceKind::Jump;
    // A checkpoint at the start of a plain piece once enough have passed.
    const bool plain = kind == PieceKind::Straight || kind == PieceKind::Ramp || kind == PieceKind::Curve;
    if (plain && sinceCheckpoint >= checkpointEvery) {
      L.checkpoints.push_back({g.pos, g.heading});
      sinceCheckpoint = 0;
    }
    switch (kind) {
      case PieceKind::Straight: g.straight(g.rng.uniform(32, 55)); break;
      case PieceKind::Ramp: g.ramp(); break;
      case PieceKind::Curve: g.curve(); break;
      case PieceKind::Jump: g.jump(jumps++ == 0 || g.rng.chance(lerp(0.4f, 0.65f, d))); break;
      case PieceKind::Drop: g.drop(); break;
      case PieceKind::Beam: g.beam(); break;
      case PieceKind::Turntable: g.turntable(); break;
      default: break;
    }
    ++sinceCheckpoint;
    last = kind;
  }
  // Dress the pieces once the track is known: obstacles on straights and
  // (later) beams, coins and loose boxes on the calmer ones. Loose boxes
  // never lie where a knock could send the car into a beam or a jump.
  // Boosters are only the launch pads of jumps (see jump()).
  std::vector<bool> busy(L.pieces.size(), false);  // has obstacles or boxes
  auto obstacleGround = [&](const Piece& p) {
    // Never where the car may still be in the air.
    return !p.landing && ((p.kind == PieceKind::Straight && p.length >= 28) || (p.kind == PieceKind::Beam && d > 0.45f));
  };
  auto dress = [&](std::size_t k, int n) {
    const Piece p = L.pieces[k];
    n = std::min(n, std::max(1, static_cast<int>(p.length / 16)));
    for (int j = 0; j < n; ++j) g.obstacleAt(g.at(p, (static_cast<float>(j) + 1) / (static_cast<float>(n) + 1)), number);
    busy[k] = true;
  };
  for (std::size_t k = 0; k < L.pieces.size(); ++k) {
    const Piece p = L.pieces[k];
    if (p.kind == PieceKind::Start) continue;
    const PieceKind next = k + 1 < L.pieces.size() ? L.pieces[k + 1].kind : PieceKind::Finish;
    if (obstacleGround(p) && g.rng.chance(lerp(0.35f, 0.95f, d)))
      dress(k, 1 + (g.rng.chance(d * 0.7f) ? 1 : 0) + (g.rng.chance(d * 0.4f) ? 1 : 0));
    if (p.kind == PieceKind::Straight || p.kind == PieceKind::Curve || p.kind == PieceKind::Ramp) {
      if (g.rng.chance(0.6f)) g.coinsOn(p);
      const bool calmAhead = next != PieceKind::Beam && next != PieceKind::Jump && next != PieceKind::Drop &&
                             next != PieceKind::Turntable;
      if (!busy[k] && calmAhead && p.kind == PieceKind::Straight && g.rng.chance(lerp(0.15f, 0.35f, d))) {
        g.cubesOn(p);
        busy[k] = true;
      }
    }
  }
  // Every level has its moving obstacles: top up on the free straights,
  // first come first served, when chance left too few.
  const int wanted = 2 + static_cast<int>(std::lround(6 * d));
  for (std::size_t k = 0; k < L.pieces.size() && static_cast<int>(L.obstacles.size()) < wanted; ++k)
    if (!busy[k] && L.pieces[k].kind == PieceKind::Straight && obstacleGround(L.pieces[k])) dress(k, 1);
  finishAt(g);
  placeCrashZones(L);
  buildPath(L, 0, L.path);
  return L;
}

LevelLayout generateRaceTrack() {
  LevelLayout L;
  L.name = "Lvl1 MP";
  L.seed = seedFor(1000, 2);
  L.difficulty = 0.25f;
  Generator g(L, L.seed);
  g.d = L.difficulty;
  // Two lanes: the player on the common start pose, the opponent to its right.
  const float lane = 2.8f;
  L.start = commonStartPose();
  L.secondStart = {L.start.position + Vec3(2 * lane, 0, 0), 0};
  g.pos = {lane, kDeckHeight, 0};
  g.width = 17;
  auto wide = [&] { return 17.0f; };
  g.beginSection();
  g.beginPiece(PieceKind::Start);
  g.run(40, 0, 0, 0, wide());
  g.endPiece();
  const PieceKind plan[] = {PieceKind::Straight, PieceKind::Curve, PieceKind::Ramp,  PieceKind::Straight,
                            PieceKind::Jump,     PieceKind::Curve, PieceKind::Ramp,  PieceKind::Curve,
                            PieceKind::Straight, PieceKind::Jump,  PieceKind::Curve, PieceKind::Straight};
  int n = 0;
  for (PieceKind k : plan) {
    if (++n % 4 == 0) L.checkpoints.push_back({g.pos, g.heading});
    const std::size_t firstNew = L.pieces.size();
    switch (k) {
      case PieceKind::Straight:
        g.beginPiece(k);
        g.run(g.rng.uniform(40, 60), 0, 0, 0, wide());
        g.endPiece();
        break;
      case PieceKind::Curve: {
        g.beginPiece(k);
        const float turn = g.pickTurn(25, 50);
        g.run(60 * glm::radians(std::abs(turn)), turn, 0, 7, wide());
        g.endPiece();
        break;
      }
      case PieceKind::Ramp:
        g.beginPiece(k);
        g.run(50, 0, g.pickRise(4, 7), 0, wide());
        g.endPiece();
        break;
      case PieceKind::Jump: {
        g.beginPiece(k);
        g.run(30, 0, 0, 0, wide());
        g.run(10, 0, 1.8f, 0, wide(), true);
        L.pieces.back().gap = 7;
        g.endPiece();
        g.leap(7, 2.5f);
        // Long enough for the flight: a car must not come down in the turn
        // that follows.
        g.beginPiece(PieceKind::Straight).landing = true;
        g.run(kFlight - 7 + 28, 0, 0, 0, wide());
        g.endPiece();
        break;
      }
      default: break;
    }
    for (std::size_t i = firstNew; i < L.pieces.size(); ++i) {
      const Piece p = L.pieces[i];
      if (p.kind == PieceKind::Straight && g.rng.chance(0.7f)) g.coinsOn(p);
    }
  }
  g.straight(20, PieceKind::Finish);
  L.finish = {g.pos, g.heading};
  g.run(90, 0, 0, 0, wide());
  g.endPiece();
  L.hasOpponentFinish = true;
  placeCrashZones(L);
  buildPath(L, -lane, L.path);
  buildPath(L, lane, L.opponentPath);
  return L;
}

LevelLayout generateFreePark() {
  LevelLayout L;
  L.name = "free mode lvl";
  L.seed = seedFor(2000, 3);
  L.difficulty = 0.2f;
  Generator g(L, L.seed);
  g.d = L.difficulty;
  L.start = commonStartPose();
  // A closed oval: two straights joined by two half circles, with a jump on
  // the far straight and a hump on the back one. The loop closes exactly
  // because both straights have the same length and both turns the same
  // radius.
  const float radius = 70, straightLen = 160;
  g.width = 14;
  g.beginSection();
  g.beginPiece(PieceKind::Start);
  g.run(40, 0, 0, 0, 14);
  g.endPiece();
  g.beginPiece(PieceKind::Straight);
  g.run(straightLen - 40, 0, 0, 0, 14);
  g.endPiece();
  g.beginPiece(PieceKind::Curve);
  g.run(radius * glm::pi<float>(), 180, 0, 9, 14);
  g.endPiece();
  // Back straight: run-in, a kicker with its launch pad, the gap and a long
  // landing at the same height.
  g.beginPiece(PieceKind::Jump);
  g.run(40, 0, 0, 0, 14);
  g.run(10, 0, kKickerSlope * 10, 0, 14, true);
  L.boosters.push_back({{g.pos - dirOf(g.heading) * 4.0f - Vec3(0, kKickerSlope * 4, 0), g.heading},
                        8,
                        5,
                        glm::degrees(std::atan(kKickerSlope))});
  L.slowZones.push_back({g.pos - dirOf(g.heading) * 6.0f, g.heading});
  L.pieces.back().gap = 12;
  g.endPiece();
  g.leap(12, kKickerSlope * 10);
  g.beginPiece(PieceKind::Straight);
  g.run(straightLen - 62, 0, 0, 0, 14);
  g.endPiece();
  g.beginPiece(PieceKind::Curve);
  g.run(radius * glm::pi<float>(), 180, 0, 9, 14);
  g.endPiece();
  L.checkpoints.push_back({L.pieces[2].start, L.pieces[2].heading});
  L.checkpoints.push_back({L.pieces[5].start, L.pieces[5].heading});  // the second curve
  // The infield: a plaza beside the first straight, open on that side, with
  // kickers to play on, loose boxes, a turntable and sweepers.
  const Vec3 plazaCenter{radius, kDeckHeight, straightLen * 0.5f};
  L.plazas.push_back({plazaCenter, {2 * radius - 14, straightLen - 30}});
  for (int i = 0; i < 4; ++i)
    L.plazaRamps.push_back({plazaCenter + Vec3(-30 + 20.0f * static_cast<float>(i), 0, -30 + 20.0f * static_cast<float>(i % 2) * 3), 0});
  for (int i = 0; i < 8; ++i) L.cubes.push_back(plazaCenter + Vec3(20 + static_cast<float>(i % 3) * 1.3f, 0.6f + static_cast<float>(i / 3) * 1.1f, 40));
  Obstacle t;
  t.component = "platformfananim";
  t.shape = ObstacleShape::Turntable;
  t.position = plazaCenter + Vec3(0, 0.01f, -10);
  t.reach = 10;
  t.speed = 0.4f;
  L.obstacles.push_back(t);
  // Two tyres rolling across the straights (they run along world z, so the
  // tyre rolls across them along x): one on the first, one at the end of
  // the landing on the back one; and two sweepers on the first straight.
  for (float x : {0.0f, 2 * radius}) {
    const float z = x == 0 ? 95.0f : 20.0f;
    Obstacle o;
    o.component = "tyremovanimlvl13";
    o.shape = ObstacleShape::Tyre;
    o.reach = 1.7f;
    o.startX = x - 11;
    o.endX = x + 11;
    o.position = {o.startX + (x == 0 ? 4.0f : 15.0f), kDeckHeight + o.reach, z};
    o.step = 0.09f;
    o.roll = -glm::degrees(o.step / o.reach);
    L.obstacles.push_back(o);
  }
  for (const char* c : {"fan1", "windmillanim"}) {
    Obstacle o;
    o.component = c;
    o.shape = ObstacleShape::Sweeper;
    o.reach = 5;
    o.clearance = 0.4f;
    o.speed = 90;
    o.heading = 0;
    o.trackWidth = 14;
    o.position = {-7.4f, kDeckHeight, c[0] == 'f' ? 70.0f : 120.0f};
    L.obstacles.push_back(o);
  }
  for (std::size_t i = 1; i < L.pieces.size(); i += 2) g.coinsOn(L.pieces[i]);
  L.pathLoops = true;
  placeCrashZones(L);
  buildPath(L, 0, L.path);
  return L;
}

}  // namespace content
