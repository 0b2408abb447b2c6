/*
 * Draws the player cars twice each, from the garage angle and from the side, and writes the tiles
 * with captions as one RGB PNG. runCarSheet opens a tool window for its GL context, has buildStage
 * set up a small lit scene, and shoots that scene empty first so that coverage() can later tell a
 * car from floor and sky. Each car is then built on a stand, shot, copied into the sheet and
 * destroyed. Captions are drawn last, from text gathered during the car loop.
 */
#include "app/desktop/CarSheet.h"

#include "app/render/Gl.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/ui/Affine2.h"
#include "app/render/SheetImage.h"
#include "app/render/SheetPainter.h"
#include "app/render/SheetStage.h"
#include "app/render/UiRenderer.h"
#include "app/desktop/ToolWindow.h"
#include "content/Textures.h"
#include "content/cars/CarBodies.h"
#include "content/cars/CarCatalog.h"
#include "content/environment/Sky.h"
#include "content/menu/MenuCar.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace desktop {

using namespace sky;

namespace {

constexpr int kCols = 5;
constexpr int kCellW = 440, kLabelH = 44, kThreeH = 280, kSideH = 190, kTitleH = 64;
constexpr int kSheetW = kCols * kCellW;
constexpr int kCellH = kLabelH + kThreeH + kSideH;
// Two rows of cells below the title: 64 + 2 * 514 = 1092 pixels high, and 5 * 440 = 2200 wide. An
// eleventh car would need a third row here.
constexpr int kSheetH = kTitleH + 2 * kCellH;
constexpr int kSuper = 2;  // tiles are drawn this many times larger and averaged down
const char* kStage = "CarSheetStage";

// Share of the pixels of `tile` that differ clearly from `empty`: how much
// of its tile the car (and its shadow) takes.
float coverage(const std::vector<unsigned char>& tile, const std::vector<unsigned char>& empty) {
  // Both tiles are indexed alike, so they must have the same size. A channel value of 100 against
  // 120 does not count as different, 100 against 130 does.
  std::size_t differ = 0;
  for (std::size_t p = 0; p + 2 < tile.size(); p += 3)
    for (int c = 0; c < 3; ++c)
      if (std::abs(tile[p + c] - empty[p + c]) > 24) {
        ++differ;
        // One channel is enough: without the break a pixel could count three times and the share
        // could pass 1.
        break;
      }
  return static_cast<float>(differ) / static_cast<float>(tile.size() / 3);
}

// Passed to SheetStage as its builder. The camera must keep the name runCarSheet asks for, and
// stays unplaced here because aim() sets it before every shot.
void buildStage(Engine& e) {
  Object* sun = e.createObject("Sun");
  sun->transform().setLocalEulerAngles({50, -35, 0});
  sun->addComponent<Light>()->intensity = 1.15f;
  auto& rs = RenderSettings::of(e);
  rs.skybox = content::daySky();
  rs.ambient = {0.5f, 0.56f, 0.66f, 1};
  rs.fog = false;
  auto floor = makeMaterial("Sheet Floor", {0.72f, 0.75f, 0.8f, 1});
  floor->mainTexture = std::string(content::textures::Concrete);
  floor->mainTextureScale = {6, 6};
  Object* f = e.createObject("Floor");
  f->transform().setLocalPosition({0, -0.1f, 0});
  auto* r = f->addComponent<MeshRenderer>();
  r->mesh = Mesh::cylinder(14, 0.2f, 48);
  r->setSharedMaterial(floor);
  Object* cam = e.createObject("SheetCamera");
  cam->addComponent<Camera>();
}

}  // namespace

int runCarSheet(const console::Options& o, std::ostream& out, std::ostream& err) {
  ToolWindow tool;
  if (const int status = tool.open(o, "--car-sheet", "FILE.png", "Sky Stunt car sheet", err)) return status;
  int status = 0;
  {
    // The painter, stage and sheet live in this block so that they are gone before the tool window
    // is.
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
    SheetImage sheet(kSheetW, kSheetH);

    struct View {
      float yaw;
      bool side;
      int y, h;
    };
    // The y values count from the top of a cell: the first tile fills rows 44 to 323, the second
    // 324 to 513, the cell's last.
    const View views[2] = {{210, false, kLabelH, kThreeH}, {90, true, kLabelH + kThreeH, kSideH}};
    // Both views share one camera, so each branch sets the projection as well as the pose;
    // otherwise a shot would inherit the previous view's.
    auto aim = [&](const View& v) {
      if (v.side) {
        cam->orthographic = true;
        cam->orthographicSize = 1.25f;
        camObj->transform().setPosition({0, 0.8f, -12});
        camObj->transform().lookAt({0, 0.8f, 0});
      } else {
        // The garage camera's line of sight onto the stand, from further
        // off with a narrower lens so the car fills its tile.
        cam->orthographic = false;
        cam->fieldOfView = 27;
        const Vec3 at{0, 0.62f, 0};
        // Works out to about (0, 2.81, -8.52): 8.8 units from the aimed point, along the given
        // direction.
        camObj->transform().setPosition(at + glm::normalize(Vec3(0, 1.8f, -7)) * 8.8f);
        camObj->transform().lookAt(at);
      }
    };
    // Uses whatever pose aim() set last. The first view is drawn at 880 x 560 and comes back from
    // readTile as 440 x 280.
    auto shoot = [&](const View& v) {
      engine.tick(1.0f / 60);
      target.begin(kCellW * kSuper, v.h * kSuper);
      scene.render(engine, kCellW * kSuper, v.h * kSuper, stage.pipeline());
      return readTile(kCellW, v.h, kSuper);
    };
    // One empty picture for each view, taken before any stand exists; a tile is only comparable
    // with the empty one of its own view.
    std::vector<unsigned char> empty[2];
    for (int i = 0; i < 2; ++i) {
      aim(views[i]);
      empty[i] = shoot(views[i]);
    }
    std::vector<std::string> lines;
    for (int n = 1; n <= content::kPlayerCarCount; ++n) {
      // Cars count from 1, cells from 0: car 7 has index 6, so column 1 and row 1, at x 440 and y
      // 64 + 514 = 578.
      const int cx = ((n - 1) % kCols) * kCellW, cy = kTitleH + ((n - 1) / kCols) * kCellH;
      long long tris = 0;
      float covered[2] = {0, 0};
      for (int i = 0; i < 2; ++i) {
        const View& v = views[i];
        Object* stand = engine.createObject("Stand");
        stand->transform().setLocalEulerAngles({0, v.yaw, 0});
        Object* car = content::buildMenuCar(engine, stand, n - 1);
        engine.tick(1.0f / 60);  // the car's first frame applies its parts
        Vec3 lo, hi;
        drawnBounds(car, lo, hi);  // its tyres stand on the floor
        // Moves the lowest drawn point to height 0: with lo.y at -0.3 the stand rises by 0.3. The
        // bounds must be taken after the tick above, or they would miss the applied parts.
        stand->transform().setLocalPosition({0, -lo.y, 0});
        tris = drawnTriangles(car);
        aim(v);
        const std::vector<unsigned char> tile = shoot(v);
        covered[i] = coverage(tile, empty[i]);
        sheet.put(cx, cy + v.y, kCellW, v.h, tile);
        // The stand has to be gone before the next shot, or two cars would share a tile.
        engine.destroy(stand);
        engine.tick(1.0f / 60);
      }
      const content::CarModel& m = content::playerCar(n);
      char info[160];
      std::snprintf(info, sizeof info, "%s  -  %lld triangles", content::playerBody(n).style, tris);
      // The caption loop splits this at the first '|', so a car's name must not contain one.
      lines.push_back(std::string(m.name) + "|" + info);
      // Adding 0.5 before the cast rounds to the nearest percent: 0.376 gives 38.1 and prints 38.
      out << "Car" << n << " " << m.name << ": " << content::playerBody(n).style << ", " << tris << " triangles, covers "
          << static_cast<int>(covered[0] * 100 + 0.5f) << "% " << static_cast<int>(covered[1] * 100 + 0.5f) << "%\n";
    }

    // Title and names: drawn with the game's fonts into the same target.
    fonts.atlas.beginFrame();
    auto label = [&](int x, int y, int w, int h, const std::function<void()>& draw) {
      paint.label(sheet, x, y, w, h, draw);
    };
    label(0, 0, kSheetW, kTitleH, [&] {
      sheetText(batch, fonts, fonts.ui, "SKY STUNT  -  THE TEN CARS", 34, 20, 14, {1, 0.78f, 0.2f, 1});
      sheetText(batch, fonts, fonts.regular, "garage three-quarter view above, side view below", 22, 720, 22, {0.8f, 0.85f, 0.95f, 1});
    });
    for (int n = 1; n <= content::kPlayerCarCount; ++n) {
      const int cx = ((n - 1) % kCols) * kCellW, cy = kTitleH + ((n - 1) / kCols) * kCellH;
      const std::string& l = lines[static_cast<std::size_t>(n - 1)];
      const std::string name = std::to_string(n) + "  " + l.substr(0, l.find('|')), info = l.substr(l.find('|') + 1);
      label(cx, cy, kCellW, kLabelH, [&] {
        sheetText(batch, fonts, fonts.ui, name, 22, 12, 4, {1, 1, 1, 1});
        sheetText(batch, fonts, fonts.regular, info, 15, 14, 27, {0.7f, 0.76f, 0.86f, 1});
      });
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A failed write only sets the status, so the cleanup at the end of the block still runs as
    // usual.
    if (!ToolWindow::writePng(o.out, kSheetW, kSheetH, 3, sheet.rgb.data(), err)) {
      status = 1;
    } else {
      out << o.out << "\n";
    }
    
  }
  return status;
}

}  // namespace desktop
