#pragma once
// Every procedural texture the content names, in one place, so the renderer
// can generate each of them. A material's mainTexture (or a named texture
// property) holds one of these names; an empty name is a plain colour.
// Each entry says what the picture shows; textures tile unless stated.
#include <array>
#include <string_view>

namespace content::textures {

// Track.
inline constexpr std::string_view Asphalt = "track_asphalt";          // dark road, white edge lines, dashed centre
inline constexpr std::string_view Beam = "track_beam";                // steel plate with rivets and yellow edge stripes
inline constexpr std::string_view Curb = "track_curb";                // red and white blocks, 2 per repeat
inline constexpr std::string_view Steel = "steel_girder";             // grey brushed metal with bolts
inline constexpr std::string_view Concrete = "concrete";              // light grey concrete with seams
inline constexpr std::string_view Booster = "booster_arrows";         // cyan chevrons pointing +V on dark blue; scrolls
inline constexpr std::string_view Checker = "checker_banner";         // black and white checkers (finish)
inline constexpr std::string_view CheckpointBanner = "checkpoint_banner";  // "CHECKPOINT" in white on orange; scrolls
inline constexpr std::string_view FinishBanner = "finish_banner";     // "FINISH" in white on checkers; scrolls
inline constexpr std::string_view Hazard = "hazard_stripes";          // yellow and black diagonal stripes
inline constexpr std::string_view Crate = "wood_crate";               // wooden crate with cross braces
inline constexpr std::string_view Coin = "gold_coin";                 // gold coin face with a star, not tiled
inline constexpr std::string_view LampGlow = "lamp_glow";             // soft round white halo, alpha, not tiled
inline constexpr std::string_view Sparkle = "sparkle";                // soft white star burst, alpha, not tiled
inline constexpr std::string_view Tyre = "tyre_tread";                // black rubber tread blocks
// Environment.
inline constexpr std::string_view SkyDay = "sky_day";                 // blue gradient with soft clouds
inline constexpr std::string_view SkyNight = "sky_night";             // dark blue gradient with stars
inline constexpr std::string_view Sea = "sea_waves";                  // blue water ripples; scrolls
inline constexpr std::string_view Grass = "grass";                    // green grass
inline constexpr std::string_view Sand = "sand";                      // warm sand
inline constexpr std::string_view Rock = "rock";                      // grey-brown rock strata
inline constexpr std::string_view Snow = "snow";                      // white snow with blue shade
inline constexpr std::string_view Lava = "lava_rock";                 // black rock with orange cracks
inline constexpr std::string_view TerrainDetail = "terrain_detail";   // neutral light grain (ground tinted per vertex)
// Cars.
inline constexpr std::string_view CarPaint = "car_paint_flake";       // white metallic flake (tinted by colour)
inline constexpr std::string_view Window = "car_glass";               // glass gradient (tinted)
inline constexpr std::string_view Rim = "wheel_rim";                  // spoked rim on a tyre, not tiled
inline constexpr std::string_view NamePlate = "name_plate_0";         // first of the plate textures below

// Camo patterns of the camo category (14) and the colourful vinyls (11).
inline constexpr std::array<std::string_view, 14> Camo = {
    "camo_woodland", "camo_desert", "camo_urban", "camo_arctic", "camo_digital", "camo_tiger", "camo_navy",
    "camo_jungle",   "camo_red",    "camo_purple", "camo_hex",   "camo_splinter", "camo_flecktarn", "camo_night"};
inline constexpr std::array<std::string_view, 11> Vinyl = {
    "vinyl_flames", "vinyl_racing_stripes", "vinyl_tribal", "vinyl_lightning", "vinyl_waves", "vinyl_stars",
    "vinyl_checker", "vinyl_splash", "vinyl_geometric", "vinyl_neon_grid", "vinyl_sunset"};
// Decals of the shadow category (12) and the number plates (9).
inline constexpr std::array<std::string_view, 12> Decal = {
    "decal_none", "decal_skull", "decal_wings", "decal_number_7", "decal_dragon", "decal_claw",
    "decal_star", "decal_bolt",  "decal_flame", "decal_shark",    "decal_sponsor", "decal_crown"};
inline constexpr std::array<std::string_view, 9> NamePlates = {
    "name_plate_0", "name_plate_1", "name_plate_2", "name_plate_3", "name_plate_4",
    "name_plate_5", "name_plate_6", "name_plate_7", "name_plate_8"};

}  // namespace content::textures
