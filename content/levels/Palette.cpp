/*
 * Creates the track's materials on demand. An accessor builds its material through make() on the
 * first call and hands out the same pointer from then on, so a change made through that pointer
 * shows wherever the material is used.
 */
#include "content/levels/Palette.h"

#include "content/Textures.h"

namespace content::palette {

using sky::Color;
using sky::MaterialPtr;
using sky::ShaderKind;

namespace {

// clearCoat: a glossy coat over the paint that mirrors the sky (0..1).
MaterialPtr make(const char* name, Color c, std::string_view texture = {}, ShaderKind shader = ShaderKind::Lit,
                 float metallic = 0, float smoothness = 0.3f, float clearCoat = 0) {
  auto m = sky::makeMaterial(name, c, shader);
  // With no texture given this stays an empty string, which buildObstacle checks to tell plain
  // paint from a textured surface.
  m->mainTexture = std::string(texture);
  m->metallic = metallic;
  m->smoothness = smoothness;
  // Written only above zero, so an uncoated material gets no such entry from here.
  if (clearCoat > 0) m->floats["_ClearCoat"] = clearCoat;
  return m;
}

}  // namespace

// The arguments are variadic because the preprocessor splits a braced colour at its commas;
// __VA_ARGS__ joins the pieces again. The function-local static is initialised once, even if two
// threads make the first call together.
#define SKY_PALETTE(fn, ...)            \
  MaterialPtr fn() {                    \
    static MaterialPtr m = make(__VA_ARGS__); \
    return m;                           \
  }

// The order is name, colour, texture, shader, metallic, smoothness, clear coat. Whatever is left
// off takes make()'s defaults, so the deck is Lit with metallic 0, smoothness 0.3 and no coat.
SKY_PALETTE(deck, "Track Deck", {0.9f, 0.9f, 0.92f, 1}, textures::Asphalt)
SKY_PALETTE(beam, "Track Beam", {1, 1, 1, 1}, textures::Beam, ShaderKind::Lit, 0.6f, 0.5f)
SKY_PALETTE(curb, "Track Curb", {1, 1, 1, 1}, textures::Curb)
SKY_PALETTE(steel, "Steel", {0.75f, 0.78f, 0.82f, 1}, textures::Steel, ShaderKind::Lit, 0.8f, 0.5f)
SKY_PALETTE(concrete, "Concrete", {0.85f, 0.84f, 0.8f, 1}, textures::Concrete)
SKY_PALETTE(hazard, "Hazard", {1, 1, 1, 1}, textures::Hazard)
SKY_PALETTE(booster, "Booster", {0.3f, 0.95f, 1, 1}, textures::Booster, ShaderKind::Emissive)
SKY_PALETTE(checkpointBanner, "Checkpoint Banner", {1, 0.55f, 0.1f, 1}, textures::CheckpointBanner, ShaderKind::Emissive)
SKY_PALETTE(finishBanner, "Finish Banner", {1, 1, 1, 1}, textures::FinishBanner, ShaderKind::Emissive)
SKY_PALETTE(crate, "Crate", {0.8f, 0.6f, 0.35f, 1}, textures::Crate)
SKY_PALETTE(coin, "Gold", {1, 0.82f, 0.2f, 1}, textures::Coin, ShaderKind::Lit, 1, 0.8f)
SKY_PALETTE(sparkle, "Sparkle", {1, 0.95f, 0.6f, 0.9f}, textures::Sparkle, ShaderKind::Transparent)
SKY_PALETTE(tyre, "Tyre Rubber", {0.12f, 0.12f, 0.13f, 1}, textures::Tyre)
SKY_PALETTE(rock, "Rock", {0.55f, 0.5f, 0.45f, 1}, textures::Rock)
// Moving obstacles: enamelled steel under a clear coat, and bare machined
// steel; their bolts, bands and hubs are tinted parts of the same mesh.
SKY_PALETTE(obstacleRed, "Obstacle Red", {0.85f, 0.15f, 0.12f, 1}, {}, ShaderKind::Lit, 0.3f, 0.6f, 0.55f)
SKY_PALETTE(obstacleOrange, "Obstacle Orange", {1, 0.55f, 0.1f, 1}, textures::Hazard, ShaderKind::Lit, 0.1f, 0.55f, 0.45f)
SKY_PALETTE(obstacleBlue, "Obstacle Blue", {0.15f, 0.45f, 0.95f, 1}, {}, ShaderKind::Lit, 0.4f, 0.65f, 0.55f)
SKY_PALETTE(obstacleMetal, "Obstacle Metal", {0.6f, 0.62f, 0.66f, 1}, {}, ShaderKind::Lit, 0.9f, 0.75f, 0.35f)

#undef SKY_PALETTE

}  // namespace content::palette
