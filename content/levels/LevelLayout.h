#pragma once
// The data model of a generated stunt track, before any scene object exists:
// a centre line sampled every few metres (grouped into deck sections that
// gaps separate), the pieces it is made of, and everything placed along it.
// The generator (LevelGenerator.h) fills it from a level number; the builder
// (TrackBuilder.h) turns it into objects; the level map draws it.
//
// Units: metres and degrees; headings are about +Y, 0 = +Z, positive turns
// toward +X (the engine's rotation convention for positive angles).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace content {

using sky::Color;
using sky::Mat4;
using sky::Quat;
using sky::Vec2;
using sky::Vec3;
using sky::Vec4;

enum class PieceKind { Start, Straight, Ramp, Drop, Jump, Curve, Beam, Turntable, Finish };
const char* pieceKindName(PieceKind k);

// One point of the centre line, on the top of the deck.
struct TrackSample {
  Vec3 position{0, 0, 0};
  float heading = 0;
  float bank = 0;    // roll, degrees; positive lifts the left edge
  float width = 12;  // deck width
  bool curbs = false;
};

// A run of deck without a break; jumps, drops and turntables end one.
struct DeckSection {
  std::vector<TrackSample> samples;
};

struct Piece {
  PieceKind kind = PieceKind::Straight;
  float startDistance = 0;  // along the path
  float length = 0;
  Vec3 start{0, 0, 0};
  Vec3 end{0, 0, 0};
  float heading = 0;
  float gap = 0;  // jumps and drops: length of the open air
  bool landing = false;  // the straight a jump, drop or turntable lands on
  // Where its deck is: section index and sample range (inclusive); -1 for a
  // piece without its own deck.
  int section = -1;
  int firstSample = 0;
  int lastSample = 0;
};

// A moving obstacle: the animator component that moves it and the prefab
// shape that carries it.
enum class ObstacleShape { Spinner, Hammer, Sweeper, Roller, RotatingBox, Tyre, Turntable, Propeller };
const char* obstacleShapeName(ObstacleShape s);

struct Obstacle {
  std::string component;  // exact animator name
  ObstacleShape shape = ObstacleShape::Spinner;
  Vec3 position{0, 0, 0};  // pivot
  float heading = 0;       // the prefab's +Z along the track
  float reach = 4;         // arm length / radius
  float clearance = 2;     // gap left above the deck at the lowest point
  float speed = 0;         // the component's `speed` where it has one
  float trackWidth = 12;   // deck width where it stands
  float deckHeight = 0;    // height of the deck top under it
  // Shuttle (tyre): world x bounds and roll per frame.
  float startX = 0, endX = 0, step = 0, roll = 0;
};

struct Pose {
  Vec3 position{0, 0, 0};
  float heading = 0;
};

struct Booster {
  Pose pose;
  float length = 8;
  float width = 4;
  float pitch = 0;  // degrees, nose up: launch pads lie on a kicker's slope
};

struct LevelLayout {
  int number = 0;  // 1..100; 0 for the free park and the race
  std::string name;
  std::uint64_t seed = 0;
  float difficulty = 0;  // 0 (level 1) .. 1 (level 100)

  std::vector<DeckSection> sections;
  std::vector<Piece> pieces;
  std::vector<Obstacle> obstacles;
  std::vector<Pose> checkpoints;  // respawn poses, in path order
  std::vector<Vec3> coins;
  std::vector<Booster> boosters;
  std::vector<Pose> slowZones;      // before big jumps
  std::vector<Pose> hammerTriggers;  // under hammers
  std::vector<Vec3> cubes;          // loose boxes
  std::vector<Vec3> crashZones;     // centres of crash slabs (rock below)
  Pose start;
  Pose finish;
  Pose secondStart;  // the opponent's start in the race
  bool hasOpponentFinish = false;

  // Waypoints for the computer driver, on the deck, in driving order; a
  // closed loop for the free park.
  std::vector<Vec3> path;
  bool pathLoops = false;
  // The race opponent's lane (empty elsewhere).
  std::vector<Vec3> opponentPath;
  // Free park: flat plazas (centre on the deck top, size x/z) and their ramps.
  struct Plaza {
    Vec3 center;
    Vec2 size;
  };
  std::vector<Plaza> plazas;
  std::vector<Pose> plazaRamps;

  float pathLength() const;
  // Every kicker of the track, for the computer driver's speed plan.
  struct Jump {
    Vec3 lip{0, 0, 0};    // top of the kicker's edge, centre line
    float heading = 0;
    float rise = 0;       // the kicker's climb per metre at its lip
    float gap = 0;        // open air to the landing deck (m)
    float drop = 0;       // landing deck top below the lip (m)
    float landing = 0;    // length of the deck from the gap to the next gap (m)
    float slope = 0;      // the landing straight's fall per metre
    bool boosted = false;  // a launch pad on the kicker
  };
  std::vector<Jump> jumps() const;
  // Lowest and highest deck height.
  float minDeckHeight() const;
  float maxDeckHeight() const;
  // Bounds of the deck in the xz plane (x min, z min, x max, z max).
  Vec4 bounds() const;
};

// The common start pose of every level: the respawn point before the first
// checkpoint, where the car is placed and the intro car lands.
inline constexpr float kDeckHeight = 60;
Pose commonStartPose();

}  // namespace content
