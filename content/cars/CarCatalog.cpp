/*
 * Holds two constant tables of car data and hands out rows by 1-based car number, and computes the
 * integer code of a colour. The lookups return references into the tables, so nothing is copied
 * and a reference stays good for the whole run. colourCode() works on the raw float bits that
 * bitsOf() normalizes first, so a tiny change in a channel can give another code. That is why the
 * player paints carry so many digits: rounding one would part it from the code at the end of its
 * row.
 */
#include "content/cars/CarCatalog.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace content {

namespace {

// clang-format off
const CarModel kPlayer[kPlayerCarCount] = {
    {"Street Rookie",   0,     1150, 165, 330, 4.1f, 1.85f, 1.35f, 0.45f, 0.33f, {0.8490849137306213f, 0.025479091331362724f, 0.0f, 1}, -740574275},
    {"Blue Comet",      2000,  1200, 172, 360, 4.2f, 1.88f, 1.32f, 0.42f, 0.34f, {0.12553806602954865f, 0.43766531348228455f, 0.8752120137214661f, 1}, -711403304},
    {"Jade Runner",     5000,  1250, 178, 390, 4.3f, 1.9f, 1.3f, 0.42f, 0.34f, {1.3387418175589539e-34f, 0.750009298324585f, 0.10024888813495636f, 1}, -360537436},
    {"Forest Hawk",     8000,  1300, 184, 420, 4.4f, 1.92f, 1.34f, 0.4f, 0.35f, {5.2383734328032006e-06f, 0.7000929117202759f, 0.29996269941329956f, 1}, -637188788},
    {"Desert Viper",    12000, 1350, 190, 450, 4.5f, 1.95f, 1.28f, 0.38f, 0.35f, {0.4999978542327881f, 0.547549843788147f, 0.0f, 1}, -586199216},
    {"Night Falcon",    18000, 1380, 196, 480, 4.55f, 1.97f, 1.26f, 0.37f, 0.36f, {6.062679117543945e-32f, 0.09974314272403717f, 0.7499082684516907f, 1}, -324828259},
    {"Ice Storm",       25000, 1420, 202, 510, 4.6f, 2.0f, 1.24f, 0.36f, 0.36f, {0.00033465970773249865f, 0.8983592987060547f, 0.9197086691856384f, 1}, -735952315},
    {"Lagoon GT",       35000, 1450, 208, 540, 4.65f, 2.0f, 1.22f, 0.35f, 0.37f, {0.12529250979423523f, 0.7265578508377075f, 0.8498348593711853f, 1}, -755904041},
    {"Shadow X",        50000, 1480, 214, 580, 4.7f, 2.02f, 1.2f, 0.34f, 0.37f, {0.0f, 0.0f, 0.0f, 1}, 532676608},
    {"Titan Legend",    75000, 1520, 220, 620, 4.8f, 2.05f, 1.18f, 0.33f, 0.38f, {0.49898561835289f, 0.6310445070266724f, 0.4994242787361145f, 1}, -771316063},
};
// Price and colour code are 0 in each of these rows; only the stats and the paint vary.
const CarModel kOpponent[kOpponentCarCount] = {
    {"Rival Red",     0, 1250, 178, 400, 4.3f, 1.9f, 1.32f, 0.42f, 0.34f, {0.9f, 0.2f, 0.15f, 1}, 0},
    {"Rival Blue",    0, 1250, 178, 400, 4.3f, 1.9f, 1.32f, 0.42f, 0.34f, {0.15f, 0.3f, 0.9f, 1}, 0},
    {"Rival Lime",    0, 1260, 180, 410, 4.35f, 1.9f, 1.3f, 0.4f, 0.34f, {0.55f, 0.9f, 0.15f, 1}, 0},
    {"Rival Orange",  0, 1260, 180, 410, 4.35f, 1.9f, 1.3f, 0.4f, 0.34f, {1, 0.55f, 0.1f, 1}, 0},
    {"Rival Purple",  0, 1280, 182, 420, 4.4f, 1.92f, 1.28f, 0.4f, 0.35f, {0.55f, 0.2f, 0.85f, 1}, 0},
    {"Rival White",   0, 1280, 182, 420, 4.4f, 1.92f, 1.28f, 0.4f, 0.35f, {0.95f, 0.95f, 0.95f, 1}, 0},
    {"Rival Yellow",  0, 1300, 184, 430, 4.45f, 1.94f, 1.27f, 0.38f, 0.35f, {1, 0.9f, 0.1f, 1}, 0},
    {"Rival Pink",    0, 1300, 184, 430, 4.45f, 1.94f, 1.27f, 0.38f, 0.35f, {1, 0.4f, 0.7f, 1}, 0},
    {"Rival Graphite",0, 1320, 186, 440, 4.5f, 1.95f, 1.26f, 0.37f, 0.36f, {0.25f, 0.27f, 0.3f, 1}, 0},
};
// clang-format on

std::int32_t bitsOf(float x) {
  // NaN has many bit patterns; folding them into one value gives them all the same code.
  if (std::isnan(x)) x = INFINITY;
  if (x == 0) x = 0;  // -0.0 counts as +0.0
  return std::bit_cast<std::int32_t>(x);
}

}  // namespace

// number must be 1 to 10: car 1 is row 0 and car 10 is row 9. The assert is the only range check.
const CarModel& playerCar(int number) {
  assert(number >= 1 && number <= kPlayerCarCount);
  return kPlayer[number - 1];
}

const CarModel& opponentCar(int number) {
  assert(number >= 1 && number <= kOpponentCarCount);
  return kOpponent[number - 1];
}

// XOR folds the four channels into one int, so different colours can share a code. Worked through
// for black with alpha 1: red, green and blue give 0, alpha 1.0f has the bits 0x3F800000, and
// shifted right by one that is 0x1FC00000, or 532676608, the code in the "Shadow X" row.
int colourCode(sky::Color c) {
  // Shifting as unsigned simply drops the top two bits; the cast back keeps the pattern for the
  // signed XOR.
  const auto g = static_cast<std::int32_t>(static_cast<std::uint32_t>(bitsOf(c.g)) << 2);
  return bitsOf(c.r) ^ g ^ (bitsOf(c.b) >> 2) ^ (bitsOf(c.a) >> 1);
}

}  // namespace content
