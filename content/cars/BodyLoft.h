#pragma once
// Lofts a car body from cross-sections along its length: every section is
// a rounded lower body up to the shoulder and a greenhouse (or hood, or
// deck) above it, sized by the car's row of CarBodies inside the
// catalogue's envelope. The ends close over noseRound / tailRound, and the
// wheel arches are cut where the physics puts the wheels.
//
// One grid gives the painted shell and, from its cells, the glass; lights,
// grille and the other dark parts are panels laid onto the shell through
// the surface queries, so every part follows the shape it sits on.
//
// Car space: +Z forward, +X right, Y up; the origin is the car's.
#include <memory>
#include <vector>

#include "content/cars/CarBodies.h"
#include "content/cars/CarCatalog.h"
#include "platform/render/Mesh.h"

namespace content {

// Where the physics puts the wheels, which the arches must clear.
struct WheelLayout {
  float x = 0.8f;          // centre of the right wheels, m
  float zFront = 1.3f;     // front axle, m
  float zRear = -1.3f;     // rear axle, m
  float radius = 0.34f;    // m
  float groundY = 0.09f;   // where the tyres meet the ground at rest
  float width = 0.26f;     // tyre width, m
};

class BodyLoft {
 public:
  BodyLoft(const CarModel& model, const CarBody& body, const WheelLayout& wheels);

  struct Meshes {
    std::shared_ptr<sky::Mesh> body;    // painted (paint, camo, vinyl)
    std::shared_ptr<sky::Mesh> glass;   // window tint
    std::shared_ptr<sky::Mesh> trim;    // dark plastic
    std::shared_ptr<sky::Mesh> lights;  // emissive, coloured per vertex
  };
  Meshes build() const;

  // Surface queries in car space; NaN where the line misses the body.
  float topY(float x, float z) const;       // highest point above (x, z)
  float frontZ(float x, float y) const;     // foremost point at (x, y)
  float rearZ(float x, float y) const;      // rearmost point at (x, y)
  float sideX(float y, float z) const;      // outermost point at (y, z), right side

  float noseZ() const { return length_ * 0.5f; }
  float tailZ() const { return -length_ * 0.5f; }
  float zAt(float share) const { return (share - 0.5f) * length_; }  // share of length from the tail
  float heightAt(float share) const { return wheels_.groundY + share * height_; }
  float bottomAt(float z) const;
  float beltAt(float z) const;
  float halfWidth() const { return width_ * 0.5f; }
  const CarBody& row() const { return body_; }
  const WheelLayout& wheels() const { return wheels_; }

 private:
  struct Section {
    float z, hw, belt, bottom, top, aU, aR, fx, fy, cy;
    float cut;  // height of the wheel arch over this section (very low where there is none)
  };
  Section section(float z) const;
  // The right half of the section at z, from the bottom centre over the
  // flank and the greenhouse to the top centre (kHalf points).
  std::vector<sky::Vec2> halfRing(float z) const;
  std::vector<float> stations() const;
  float topLine(float z) const;
  float endZ(float x, float y, bool front) const;

  CarBody body_;
  WheelLayout wheels_;
  float length_, width_, height_;
};

}  // namespace content
