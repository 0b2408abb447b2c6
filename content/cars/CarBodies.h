#pragma once
// The shape of every car body: one row of parameters per car, read by one
// lofter (BodyLoft). The catalogue gives the envelope (length, width,
// height) and the physics gives the wheels; a row says where, inside that
// envelope, the nose, hood, windscreen, roof, rear window and deck lie and
// how round the body is.
//
// Units: positions along the car are shares of its length from the tail
// (0) to the nose (1); heights are shares of the catalogue height above the
// ground; roundings are metres; exponents are superellipse powers (2 is a
// circle, 6 is nearly a box).
namespace content {

// Features a row can add beyond the lofted shell.
enum BodyExtra : unsigned {
  kBed = 1u << 0,         // open load bed behind the cab (liner drawn on the deck)
  kRoofRack = 1u << 1,    // rails and cross bars on the roof
  kBullBar = 1u << 2,     // tube guard in front of the grille
  kHoodScoop = 1u << 3,   // raised air scoop on the hood
  kFlares = 1u << 4,      // black arch flares
  kOpenTop = 1u << 5,     // no roof: a framed windscreen and roll hoops over a dark cockpit
  kSideIntakes = 1u << 6, // air intakes in the flanks ahead of the rear wheels
  kSpareWheel = 1u << 7,  // spare tyre on the tailgate
  kLouvres = 1u << 8,     // slats over the rear window or engine cover
  kLightBar = 1u << 9,    // tail lights joined across the whole tail
};

struct CarBody {
  const char* style;  // what a player would call it
  // The top line, from the tail forwards: tail, end of the boot deck, rear
  // and front of the roof, base of the windscreen (cowl), nose.
  float tailTop, deckEnd, deckTop, roofRear, roofFront, roofTop, cowl, cowlTop, noseTop;
  float belt;       // shoulder (body side top) at the nose, share of height
  float beltRise;   // m the shoulder rises towards the tail (a wedge)
  float bottom;     // m from the ground to the body's underside between the wheels
  float tumble;     // roof width as a share of the body's
  float noseRound, tailRound;    // m over which the ends close
  float noseSquare, tailSquare;  // plan shape of the ends
  float sideSquare, roofSquare;  // cross-section of the flanks and of the roof edge
  float headY, headH, headX0, headX1;  // head lights: centre (share of height), height (m), inner/outer (share of half width)
  float tailY, tailH, tailX0, tailX1;  // tail lights, the same way
  float grilleY0, grilleY1, grilleW;   // grille: bottom and top (share of height), half width (share of half width)
  bool bPillar;      // a pillar between the front and rear side windows
  bool rearQuarter;  // side glass reaches back along the rear slope
  unsigned extras;   // BodyExtra bits
};

// Car number 1..10.
const CarBody& playerBody(int number);
// Opponent number 1..9: the computer cars wear bodies of the same table.
const CarBody& opponentBody(int number);

}  // namespace content
