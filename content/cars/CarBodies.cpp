/*
 * Keeps the proportions of ten car bodies in one constant table and hands out rows by car number,
 * for player cars directly and for computer cars through a second list of row numbers. Rows are
 * filled by position, so their values must stay in the order of CarBody's fields: a field added in
 * the middle of the struct shifts every later value in all ten rows. In each row deckEnd,
 * roofRear, roofFront and cowl rise in that order, from tail to nose.
 */
#include "content/cars/CarBodies.h"

#include <algorithm>

namespace content {

namespace {

// clang-format off
//  style            tail  deckE deckT roofR roofF roof  cowl  cowlT nose   belt rise  bottom tumble noseR tailR nSq  tSq  sSq  rSq   headY headH hX0   hX1    tailY tailH tX0   tX1    grY0  grY1  grW   bPil  rearQ  extras
const CarBody kBodies[10] = {
  {"hatchback",      0.66f,0.03f,0.70f,0.22f,0.58f,1.00f,0.74f,0.70f,0.56f, 0.61f,0.04f,0.22f, 0.82f, 0.46f,0.14f,3.0f,4.5f,4.0f,3.0f, 0.54f,0.10f,0.50f,0.90f, 0.60f,0.14f,0.62f,0.95f, 0.32f,0.48f,0.34f, true, true,  0},
  {"saloon",         0.68f,0.19f,0.73f,0.37f,0.63f,1.00f,0.75f,0.68f,0.55f, 0.60f,0.03f,0.18f, 0.80f, 0.44f,0.30f,3.0f,3.2f,4.0f,3.0f, 0.53f,0.09f,0.48f,0.90f, 0.63f,0.09f,0.55f,0.95f, 0.30f,0.47f,0.36f, true, false, 0},
  {"estate",         0.84f,0.03f,0.93f,0.07f,0.62f,0.97f,0.76f,0.68f,0.55f, 0.60f,0.03f,0.18f, 0.85f, 0.42f,0.14f,3.0f,5.0f,4.2f,3.5f, 0.53f,0.09f,0.48f,0.90f, 0.68f,0.22f,0.70f,0.96f, 0.30f,0.47f,0.38f, true, true,  0},
  {"off-roader",     0.88f,0.03f,0.96f,0.05f,0.61f,1.00f,0.71f,0.82f,0.78f, 0.74f,0.00f,0.30f, 0.92f, 0.16f,0.12f,6.0f,6.0f,6.0f,5.0f, 0.70f,0.14f,0.50f,0.88f, 0.66f,0.18f,0.78f,0.96f, 0.36f,0.72f,0.46f, true, true,  kRoofRack | kBullBar | kFlares | kSpareWheel},
  {"pickup",         0.72f,0.40f,0.72f,0.43f,0.64f,1.00f,0.74f,0.80f,0.76f, 0.70f,0.00f,0.28f, 0.90f, 0.18f,0.08f,5.0f,6.0f,6.0f,4.0f, 0.68f,0.13f,0.50f,0.88f, 0.62f,0.20f,0.80f,0.96f, 0.34f,0.70f,0.48f, false,false, kBed | kFlares},
  {"muscle car",     0.64f,0.22f,0.67f,0.37f,0.58f,0.95f,0.73f,0.67f,0.63f, 0.64f,0.05f,0.16f, 0.76f, 0.20f,0.14f,5.0f,5.0f,5.0f,4.0f, 0.55f,0.09f,0.62f,0.90f, 0.58f,0.08f,0.30f,0.92f, 0.30f,0.58f,0.60f, false,false, kHoodScoop | kLightBar},
  {"roadster",       0.60f,0.26f,0.63f,0.30f,0.52f,0.66f,0.64f,0.63f,0.50f, 0.60f,0.02f,0.14f, 0.90f, 0.48f,0.30f,2.6f,3.0f,3.2f,3.0f, 0.50f,0.09f,0.45f,0.88f, 0.54f,0.09f,0.58f,0.92f, 0.22f,0.40f,0.34f, false,false, kOpenTop},
  {"grand tourer",   0.60f,0.10f,0.64f,0.42f,0.57f,0.92f,0.71f,0.60f,0.46f, 0.62f,0.04f,0.14f, 0.74f, 0.55f,0.20f,2.6f,4.2f,3.4f,3.0f, 0.47f,0.07f,0.55f,0.92f, 0.56f,0.07f,0.45f,0.94f, 0.20f,0.33f,0.46f, false,true,  kSideIntakes},
  {"sports coupe",   0.62f,0.18f,0.64f,0.36f,0.53f,0.88f,0.67f,0.56f,0.38f, 0.60f,0.08f,0.12f, 0.72f, 0.62f,0.14f,2.4f,5.0f,3.0f,2.8f, 0.42f,0.06f,0.55f,0.95f, 0.56f,0.08f,0.40f,0.95f, 0.13f,0.24f,0.50f, false,false, kSideIntakes | kLouvres},
  {"hypercar",       0.62f,0.20f,0.66f,0.43f,0.61f,0.86f,0.73f,0.54f,0.33f, 0.58f,0.08f,0.10f, 0.64f, 0.70f,0.16f,2.3f,5.0f,2.8f,2.6f, 0.38f,0.05f,0.50f,0.95f, 0.58f,0.06f,0.00f,0.96f, 0.10f,0.21f,0.66f, false,false, kSideIntakes | kLouvres | kLightBar},
};
// clang-format on

// The computer cars drive a mix of the everyday and the quick bodies.
constexpr int kOpponentRows[9] = {2, 9, 6, 8, 1, 3, 10, 7, 5};

}  // namespace

// Numbers outside 1..10 are clamped rather than rejected: 0 gives the hatchback and 11 the
// hypercar. The bound 10 is written out here, so it has to change with the size of kBodies. The
// reference points into the static table and stays valid for the whole run.
const CarBody& playerBody(int number) { return kBodies[std::clamp(number, 1, 10) - 1]; }

// kOpponentRows holds car numbers counted from 1, not indexes, which is why the result goes
// through playerBody, where the 1 is taken off. Opponent 3 reads kOpponentRows[2] = 6, and so gets
// kBodies[5], the muscle car. Number 4, the off-roader, is absent from the list.
const CarBody& opponentBody(int number) { return playerBody(kOpponentRows[std::clamp(number, 1, 9) - 1]); }

}  // namespace content
