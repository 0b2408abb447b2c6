#pragma once
// The computer driver of a CarController on the same object. It steers for
// a point along its path of waypoints, holds a target speed, brakes early
// enough for the turns ahead to take them at cornerSpeed or slower (the
// sharper the turn, the slower), and counts laps on a closed path (a lap is
// every waypoint passed once, wherever the car started). A car
// that is stuck (gas on, barely moving) for stuckTime, or has fallen
// fallDepth below the path, or lies on its side or roof for stuckTime, is put
// back at the nearest waypoint facing the next one. Switched off, the car
// holds still with its handbrake and takes no player input either.
//
// Tunables: waypoints (objects, in driving order) or path (an object whose
// children are the waypoints, used when the list is empty), loop (the path
// is closed), targetSpeed and cornerSpeed (km/h), sharpTurnAngle (degrees:
// turns this sharp or sharper are taken at cornerSpeed), brakeDistance (m
// ahead that turns are looked for), reachRadius (m: a waypoint this near
// counts as passed), lookAhead (m: how far along the path it steers for),
// steerGain, stuckSpeed (km/h), stuckTime (s), fallDepth (m),
// waypointSpeeds (km/h wanted at each waypoint in place of targetSpeed, 0 or
// missing for targetSpeed; a speed plan, e.g. the speed a jump needs at its
// lip: the driver holds it there and brakes for it ahead like for a turn).
// State: currentWaypoint, laps, recoveries, desiredSpeed (km/h).
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class CarController;

class AIDriver : public Component {
 public:
  std::vector<Ref<Object>> waypoints;
  Ref<Object> path;
  bool loop = true;
  float targetSpeed = 80;
  float cornerSpeed = 30;
  float sharpTurnAngle = 90;
  float brakeDistance = 30;
  float reachRadius = 5;
  float lookAhead = 7;
  float steerGain = 1.6f;
  float stuckSpeed = 4;
  float stuckTime = 3;
  float fallDepth = 8;
  std::vector<float> waypointSpeeds;

  int currentWaypoint = 0;
  int laps = 0;
  int recoveries = 0;
  float desiredSpeed = 0;

  // Puts the car back at the nearest waypoint, at rest, facing the next.
  void recover();
  int waypointCount() const;
  Vec3 waypointPosition(int index) const;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;

 private:
  int nearestWaypoint(Vec3 p) const;
  // The nearest of the waypoints within `reach` of `centre` along the path.
  int nearestWaypointAround(Vec3 p, int centre, int reach) const;
  float turnAngleAt(int index) const;
  // The speed wanted at a waypoint (km/h): its planned speed or targetSpeed.
  float plannedSpeed(int index) const;
  void advance(Vec3 carPos);

  // Waypoints are fixed track points: their world positions, the turn at
  // each (degrees) and the flat length of the segment leaving each (metres)
  // are worked out once per path (the path object, or the list's first entry
  // and its length) rather than walked up their parents several times a step.
  struct PathPoint {
    Vec3 position;
    float turn;
    float segment;
  };
  // points() brings the cache up to date; point() reads it (any index,
  // wrapped) and must follow a points() call in the same step.
  const std::vector<PathPoint>& points() const;
  const PathPoint& point(int index) const;
  mutable std::vector<PathPoint> points_;
  mutable const Object* pointsOf_ = nullptr;

  Ref<CarController> car_;
  float stuckFor_ = 0;
  float upsetFor_ = 0;
  int passedSinceLap_ = 0;
};

}  // namespace sky
