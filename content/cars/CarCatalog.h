#pragma once
// The ten player cars and the nine computer cars: shapes, stats, prices and
// factory paint. Car numbers are 1-based as in every customization key.
//
// A factory paint colour is owned from the first garage visit only when its
// colour code equals the code in that car's factory key, so the colours
// below were solved for those codes (alpha 1, green and blue near the
// intended hue, red fixed by the code); colourCode() recomputes it.
#include <array>
#include <string>

#include "platform/core/Math.h"

namespace content {

struct CarModel {
  const char* name;
  int price;            // cash; car 1 is the free starter
  float mass;           // kg
  float maxSpeed;       // km/h
  float engineTorque;   // N m
  float length, width, height;  // body, metres
  float cabinLength;    // share of the length the cabin takes
  float wheelRadius;    // m
  sky::Color factoryColor;
  int factoryColorCode;
};

inline constexpr int kPlayerCarCount = 10;
inline constexpr int kOpponentCarCount = 9;

// Car number 1..10.
const CarModel& playerCar(int number);
// Opponent number 1..9.
const CarModel& opponentCar(int number);

// The colour code of a colour: the bit patterns of the four channels (every
// zero as +0, every NaN as +infinity) combined as
// F(r) ^ (F(g) << 2) ^ (F(b) >> 2) ^ (F(a) >> 1) in signed 32-bit arithmetic.
int colourCode(sky::Color c);

// Item counts of the customization categories.
inline constexpr int kSpoilers = 9, kWheels = 10, kExhausts = 5, kNamePlates = 9, kCamos = 14, kVinyls = 11,
                     kDecals = 12, kWindowTints = 10;

}  // namespace content
