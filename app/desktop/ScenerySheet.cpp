/*
 * Renders five scenery subjects side by side into one PNG and prints each one's triangle count and
 * the share of its tile it covers. A subject is a build function with a viewing direction and a
 * zoom. The loop builds it into one shared stage, frames the camera on its drawn bounds, shoots a
 * tile, destroys it and shoots again to find the pixels it changed. Sun, sea and camera stay for
 * the whole run, so a subject has to be gone before the next is built. Labels come after the loop,
 * because the captions quote the triangle counts gathered in it.
 */
#include "app/desktop/ScenerySheet.h"

#include "app/render/Gl.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/desktop/ToolWindow.h"
#include "app/render/SheetImage.h"
#include "app/render/SheetPainter.h"
#include "app/render/SheetStage.h"
#include "app/render/UiRenderer.h"
#include "app/ui/Affine2.h"
#include "content/Textures.h"
#include "content/environment/IslandGroup.h"
#include "content/environment/SceneryModels.h"
#include "content/environment/Sky.h"
#include "content/levels/LevelGenerator.h"
#include "content/levels/ObstacleBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace desktop {

using namespace sky;

namespace {

constexpr int kCells = 5;
constexpr int kCellW = 480, kCellH = 360, kLabelH = 44, kTitleH = 64;
// Five cells of 480 make the sheet 2400 wide; title 64, label 44 and picture 360 stack up to 468
// high.
constexpr int kSheetW = kCells * kCellW, kSheetH = kTitleH + kLabelH + kCellH;
// Tiles are drawn at this multiple both ways, 960 x 720, and readTile gets the factor to bring
// them back to 480 x 360.
constexpr int kSuper = 2;
const char* kStage = "ScenerySheetStage";

void buildStage(Engine& e) {
  Object* sun = e.createObject("Sun");
  sun->transform().setLocalEulerAngles({50, -35, 0});
  sun->addComponent<Light>()->intensity = 1.15f;
  auto& rs = RenderSettings::of(e);
  rs.skybox = content::daySky();
  rs.ambient = {0.5f, 0.55f, 0.62f, 1};
  // Fog would fade subjects by their distance from the camera, which differs with each one's size.
  rs.fog = false;
  Object* sea = e.createObject("Sea");
  auto* r = sea->addComponent<MeshRenderer>();
  r->mesh = Mesh::plane(4000, 4000, 4);
  auto m = makeMaterial("Sea", {0.1f, 0.42f, 0.62f, 0.92f}, ShaderKind::Water);
  m->mainTexture = std::string(content::textures::Sea);
  m->mainTextureScale = {0.05f, 0.05f};
  r->setSharedMaterial(m);
  r->castShadows = false;
  // runScenerySheet passes this same name to SheetStage, so the two strings have to change
  // together.
  e.createObject("SheetCamera")->addComponent<Camera>();
}

struct Subject {
  const char* name;
  const char* note;
  std::function<Object*(Engine&)> build;
  Vec3 viewFrom;  // direction the camera looks from
  // Each subject uses less than 1, because a sphere round the bounding box is roomier than the
  // model inside it.
  float zoom;     // distance over what just fits the bounds
};

}  // namespace

int runScenerySheet(const console::Options& o, std::ostream& out, std::ostream& err) {
  ToolWindow tool;
  if (const int status = tool.open(o, "--scenery-sheet", "FILE.png", "Sky Stunt scenery sheet", err)) return status;
  int status = 0;
  {
    // What holds GL objects is declared after `tool`, so it is destroyed first, while the window's
    // context still exists.
    SheetPainter paint;
    if (!paint.init()) return tool.shadersFailed(err);
    SceneRenderer& scene = paint.scene;
    PostPass& target = paint.target;
    UiBatch& batch = paint.batch;
    Fonts& fonts = paint.fonts;

    SheetStage stage(kStage, buildStage, "SheetCamera");
    Engine& engine = stage.engine();
    Object* camObj = stage.cameraObject();
    Camera* cam = stage.camera();
    cam->fieldOfView = 32;
    cam->farClip = 3000;
    SheetImage sheet(kSheetW, kSheetH);

    const Subject subjects[kCells] = {
        {"HELICOPTER", "fuselage, canopy, tail, skids, two rotors",
         [](Engine& e) {
           Object* h = content::buildHelicopter(e, nullptr, "Helicopter");
           h->transform().setPosition({0, 12, 0});
           return h;
         },
         {1, 0.35f, 0.9f}, 0.55f},
        {"BALLOONS", "envelopes of gores, baskets on ropes",
         [](Engine& e) {
           Object* root = e.createObject("Balloons");
           const Color cols[3][2] = {{{0.9f, 0.2f, 0.15f, 1}, {0.95f, 0.85f, 0.2f, 1}},
                                     {{0.15f, 0.45f, 0.9f, 1}, {0.95f, 0.95f, 0.97f, 1}},
                                     {{0.2f, 0.7f, 0.35f, 1}, {0.95f, 0.55f, 0.1f, 1}}};
           for (int k = 0; k < 3; ++k) {
             Object* b = content::buildBalloon(e, root, "Balloon", 5, cols[k][0], cols[k][1]);
             // The balloons hang at x -13, 0 and 13; the middle one is 4 higher and 6 nearer the
             // camera, which looks from positive z.
             b->transform().setPosition({static_cast<float>(k - 1) * 13.0f, 10.0f + 4.0f * static_cast<float>(k % 2), static_cast<float>(k % 2) * 6.0f});
           }
           return root;
         },
         {0.2f, 0.15f, 1}, 0.7f},
        {"OBSTACLES", "level 100's moving obstacles",
         [](Engine& e) {
           Object* root = e.createObject("Obstacles");
           content::LevelLayout L = content::generateLevel(100);
           content::MeshBuilder stands;
           std::vector<content::ObstacleShape> seen;
           float x = -14;
           for (content::Obstacle ob : L.obstacles) {
             // The turning ones that hang over the deck; the deck pieces of their own stay out.
             const bool hangs = ob.shape != content::ObstacleShape::Turntable && ob.shape != content::ObstacleShape::Tyre;
             // One of each shape and four at most, so x takes -14, -4, 6 and 16, evenly about the
             // deck's centre at x 1.
             if (!hangs || std::find(seen.begin(), seen.end(), ob.shape) != seen.end() || seen.size() >= 4) continue;
             seen.push_back(ob.shape);
             // Keeps the obstacle's height above its own deck: one at y 23 over a deck at 20 has a
             // lift of 3 and lands at y 4 over the sheet's deck, whose top is at 1. `ob` is a
             // copy, so the layout keeps its values.
             const float lift = ob.position.y - ob.deckHeight;
             ob.position = {x, lift + 1, 0};
             ob.deckHeight = 1;
             ob.heading = 0;
             ob.startX = x - 3;
             ob.endX = x + 3;
             content::buildObstacle(e, root, ob, stands);
             x += 10;
           }
           // The calls above share this one builder, so it is drawn once, after the last of them.
           content::drawMerged(e, root, "Stands", stands, makeMaterial("Stands", {1, 1, 1, 1}), true);
           auto deck = makeMaterial("Deck", {1, 1, 1, 1});
           deck->mainTexture = std::string(content::textures::Asphalt);
           Object* d = e.createObject("Deck", root);
           d->transform().setPosition({1, 0.5f, 0});
           auto* r = d->addComponent<MeshRenderer>();
           r->mesh = Mesh::box({44, 1, 14});
           r->setSharedMaterial(deck);
           return root;
         },
         {0.25f, 0.45f, 1}, 0.6f},
        {"TERRAIN ISLAND", "beach, rock faces, foam, rocks and palms",
         [](Engine& e) {
           Object* root = e.createObject("Island");
           // Inactive until the shape is in the list, so that the component does not come alive
           // with nothing to build.
           root->setActive(false);
           auto* g = root->addComponent<content::IslandGroup>();
           content::IslandShape s;
           s.radius = 90;
           s.height = 55;
           s.seed = 7;
           g->shapes.push_back(s);
           root->setActive(true);
           return root;
         },
         {0.6f, 0.45f, 1}, 0.7f},
        {"FINISH ARCH", "chequered banner, banded pillars, pennants",
         [](Engine& e) {
           Object* root = e.createObject("Finish");
           Object* arch = content::buildFinishArch(e, root, 9, 5.2f);
           arch->transform().setPosition({0, 0.2f, 0});
           auto m = makeMaterial("Stage", {0.16f, 0.18f, 0.26f, 1});
           Object* base = e.createObject("Stage", root);
           auto* r = base->addComponent<MeshRenderer>();
           r->mesh = Mesh::cylinder(8, 0.4f, 40);
           r->setSharedMaterial(m);
           return root;
         },
         {0.35f, 0.3f, -1}, 0.6f},
    };

    std::vector<std::string> notes;
    for (int i = 0; i < kCells; ++i) {
      const Subject& s = subjects[i];
      Object* subject = s.build(engine);
      for (int f = 0; f < 3; ++f) engine.tick(1.0f / 60);  // rotors turn, batches settle
      Vec3 lo, hi;
      drawnBounds(subject, lo, hi);
      const Vec3 centre = (lo + hi) * 0.5f;
      // At least 1, so that tiny bounds do not put the camera on the centre, where lookAt would
      // have no direction.
      const float radius = std::max(1.0f, glm::length(hi - lo) * 0.5f);
      // The sphere round the bounds just fits the view at radius / sin(half the field). With
      // radius 10 and a 32 degree field that is 36.3, and a zoom of 0.55 brings the camera in to
      // about 20.
      const float dist = radius / std::sin(glm::radians(cam->fieldOfView * 0.5f)) * s.zoom;
      camObj->transform().setPosition(centre + glm::normalize(s.viewFrom) * dist);
      camObj->transform().lookAt(centre);
      // The near plane sits two radii before the centre so that it cuts nothing off the subject.
      // Radius 10 at zoom 0.7 gives 25.4 - 20 = 5.4; at zoom 0.55 the difference falls below zero
      // and 0.1 is used.
      cam->nearClip = std::max(0.1f, dist - radius * 2);
      // The tick comes before the drawing, so the second shot is taken after the engine has had a
      // frame to act on the destroy.
      auto shoot = [&] {
        engine.tick(1.0f / 60);
        target.begin(kCellW * kSuper, kCellH * kSuper);
        scene.render(engine, kCellW * kSuper, kCellH * kSuper, stage.pipeline());
        return readTile(kCellW, kCellH, kSuper);
      };
      const std::vector<unsigned char> tile = shoot();
      sheet.put(i * kCellW, kTitleH + kLabelH, kCellW, kCellH, tile);
      // Has to come before the destroy, while the subject still has meshes to count.
      const long long tris = drawnTriangles(subject);
      notes.push_back(std::string(s.note) + "  -  " + std::to_string(tris) + " triangles");
      engine.destroy(subject);
      // The same view without the subject: how much of its tile it takes.
      const std::vector<unsigned char> empty = shoot();
      std::size_t differ = 0;
      // A pixel counts once, at its first channel that differs by more than 24; smaller
      // differences between the two frames are ignored.
      for (std::size_t p = 0; p + 2 < tile.size(); p += 3)
        for (std::size_t c = 0; c < 3; ++c)
          if (std::abs(static_cast<int>(tile[p + c]) - static_cast<int>(empty[p + c])) > 24) {
            ++differ;
            break;
          }
      // tile.size() / 3 is the pixel count, 172800, and tile.size() / 6 is half of it, which
      // rounds to the nearest percent: 60000 changed pixels are 34.7 % and print as 35.
      out << s.name << ": " << tris << " triangles, covers " << (differ * 100 + tile.size() / 6) / (tile.size() / 3)
          << "%\n";
      scene.reset();
    }

    fonts.atlas.beginFrame();
    auto label = [&](int x, int y, int w, int h, const std::function<void()>& draw) {
      paint.label(sheet, x, y, w, h, draw);
    };
    label(0, 0, kSheetW, kTitleH, [&] {
      sheetText(batch, fonts, fonts.ui, "SKY STUNT  -  THE SCENERY", 34, 20, 14, {1, 0.78f, 0.2f, 1});
      sheetText(batch, fonts, fonts.regular, "drawn only: the levels' colliders are not part of these models", 22, 760, 22,
           {0.8f, 0.85f, 0.95f, 1});
    });
    for (int i = 0; i < kCells; ++i)
      label(i * kCellW, kTitleH, kCellW, kLabelH, [&] {
        sheetText(batch, fonts, fonts.ui, subjects[i].name, 22, 12, 4, {1, 1, 1, 1});
        sheetText(batch, fonts, fonts.regular, notes[static_cast<std::size_t>(i)], 15, 14, 27, {0.7f, 0.76f, 0.86f, 1});
      });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ToolWindow::writePng(o.out, kSheetW, kSheetH, 3, sheet.rgb.data(), err)) {
      status = 1;
    } else {
      out << o.out << "\n";
    }
  }
  return status;
}

}  // namespace desktop
