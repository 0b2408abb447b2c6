#include "app/render/CarPictures.h"

#include <stb_image.h>

#include <algorithm>
#include <cstddef>

#include "app/render/PostPass.h"
#include "app/render/SceneRenderer.h"
#include "app/render/SheetImage.h"
#include "app/render/SheetStage.h"
#include "content/cars/CarCatalog.h"
#include "content/menu/MenuCar.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace desktop {

// app/render/CarPictures.png, compiled in by app/CMakeLists.txt.
extern const unsigned char kCarPicturesPng[];
extern const std::size_t kCarPicturesPngSize;

using namespace sky;

namespace {

static_assert(CarPictures::kCols * CarPictures::kRows >= content::kPlayerCarCount, "every car needs a cell");

const char* kStage = "CarPictureStage";
// Each car is shot with this margin round its cell, and the cell is then
// cut out round the car: a car's front looms larger than its tail seen
// three-quarter on, so the camera's centre is not the picture's.
constexpr int kMargin = 24;

// No sky and no floor: the camera's clear colour is all that shows behind
// the car, so a shot over black and one over white give its coverage. The
// paint still reflects the renderer's default sky colours.
void buildStage(Engine& e) {
  Object* sun = e.createObject("Sun");
  sun->transform().setLocalEulerAngles({50, -35, 0});
  sun->addComponent<Light>()->intensity = 1.15f;
  auto& rs = RenderSettings::of(e);
  rs.skybox = nullptr;
  rs.ambient = {0.5f, 0.56f, 0.66f, 1};
  rs.fog = false;
  Object* cam = e.createObject("PictureCamera");
  auto* c = cam->addComponent<Camera>();
  // The garage's line of sight onto the stand, from further off with a
  // narrower lens: every car at the same scale, the longest filling most of
  // the width of its cell.
  c->fieldOfView = 25;
  const Vec3 at{0, 0.55f, 0};
  cam->transform().setPosition(at + glm::normalize(Vec3(0, 1.6f, -7)) * 8.5f);
  cam->transform().lookAt(at);
}

}  // namespace

CarPictures::~CarPictures() {
  if (texture_) glDeleteTextures(1, &texture_);
}

GLuint CarPictures::texture() {
  if (tried_) return texture_;
  tried_ = true;
  Image image = builtIn();
  if (image.rgba.empty()) {
    logWarning("CarPictures: the built-in car pictures do not decode; the menus paint them");
    return 0;
  }
  // Premultiplied in the texture, so filtering and mipmaps do not darken
  // the edges with the colour of the transparent texels; the UI shader
  // divides it out again.
  for (std::size_t p = 0; p < image.rgba.size(); p += 4)
    for (int c = 0; c < 3; ++c) image.rgba[p + c] = static_cast<unsigned char>((image.rgba[p + c] * image.rgba[p + 3] + 127) / 255);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Small phone screens show a cell at a third of its size: mipmaps, halved
  // here on the CPU (a box filter over premultiplied texels). A software GL
  // would otherwise build and compile a drawing pipeline to generate them,
  // many times the cost of the image itself.
  int w = image.width, h = image.height, level = 0;
  std::vector<unsigned char> next;
  for (;;) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    if (w == 1 && h == 1) break;
    const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    next.assign(static_cast<std::size_t>(nw) * nh * 4, 0);
    for (int y = 0; y < nh; ++y)
      for (int x = 0; x < nw; ++x)
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
              const int sx = std::min(2 * x + dx, w - 1), sy = std::min(2 * y + dy, h - 1);
              sum += image.rgba[(static_cast<std::size_t>(sy) * w + sx) * 4 + c];
            }
          next[(static_cast<std::size_t>(y) * nw + x) * 4 + c] = static_cast<unsigned char>((sum + 2) / 4);
        }
    image.rgba.swap(next);
    w = nw;
    h = nh;
    ++level;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture_;
}

Vec4 CarPictures::cell(int n) {
  const int i = std::clamp(n, 1, content::kPlayerCarCount) - 1;
  const float u = 1.0f / kCols, v = 1.0f / kRows;
  return {(i % kCols) * u, (i / kCols) * v, (i % kCols + 1) * u, (i / kCols + 1) * v};
}

CarPictures::Image CarPictures::builtIn() {
  Image image;
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load_from_memory(kCarPicturesPng, static_cast<int>(kCarPicturesPngSize), &w, &h, &channels, 4);
  if (!pixels) return image;
  // Cells are addressed by fractions of the whole: another size would cut
  // the cars apart.
  if (w == kWidth && h == kHeight) {
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
  }
  stbi_image_free(pixels);
  return image;
}

CarPictures::Image CarPictures::render(SceneRenderer& scene, PostPass& target) {
  Image atlas{kWidth, kHeight, std::vector<unsigned char>(static_cast<std::size_t>(kWidth) * kHeight * 4, 0)};
  SheetStage stage(kStage, buildStage, "PictureCamera");  // nothing saved: factory paint, item 0 of every part
  Engine& engine = stage.engine();
  Camera* cam = stage.camera();
  if (!cam) return {};
  constexpr int shotW = kCellW + 2 * kMargin, shotH = kCellH + 2 * kMargin;
  auto shoot = [&](Color clear) {
    cam->clearColor = clear;
    engine.tick(1.0f / 60);
    target.begin(shotW * kSuper, shotH * kSuper);
    scene.render(engine, shotW * kSuper, shotH * kSuper, stage.pipeline());
    return readTile(shotW, shotH, kSuper);
  };
  for (int n = 1; n <= content::kPlayerCarCount; ++n) {
    Object* stand = engine.createObject("Stand");
    stand->transform().setLocalEulerAngles({0, 210, 0});
    Object* car = content::buildMenuCar(engine, stand, n - 1);
    engine.tick(1.0f / 60);  // the car's first frame applies its parts
    Vec3 lo, hi;
    drawnBounds(car, lo, hi);  // its tyres stand on the stage's ground
    stand->transform().setLocalPosition({0, -lo.y, 0});
    const std::vector<unsigned char> black = shoot({0, 0, 0, 1}), white = shoot({1, 1, 1, 1});
    // Over black a pixel is a*C, over white a*C + (1 - a).
    std::vector<int> cover(static_cast<std::size_t>(shotW) * shotH);
    int left = shotW, right = -1, top = shotH, bottom = -1;
    for (int row = 0; row < shotH; ++row)
      for (int col = 0; col < shotW; ++col) {
        const std::size_t p = static_cast<std::size_t>(row) * shotW + col;
        int a = 0;
        for (int c = 0; c < 3; ++c) a = std::max(a, 255 - (white[p * 3 + c] - black[p * 3 + c]));
        cover[p] = std::clamp(a, 0, 255);
        if (cover[p] > 8) {
          left = std::min(left, col);
          right = std::max(right, col);
          top = std::min(top, row);
          bottom = std::max(bottom, row);
        }
      }
    // The cell's window on the shot, centred on what the car covers.
    const int sx = right < 0 ? kMargin : std::clamp((left + right + 1 - kCellW) / 2, 0, 2 * kMargin);
    const int sy = bottom < 0 ? kMargin : std::clamp((top + bottom + 1 - kCellH) / 2, 0, 2 * kMargin);
    const int x0 = ((n - 1) % kCols) * kCellW, y0 = ((n - 1) / kCols) * kCellH;
    for (int row = 0; row < kCellH; ++row)
      for (int col = 0; col < kCellW; ++col) {
        const std::size_t p = static_cast<std::size_t>(sy + row) * shotW + sx + col;
        const int a = cover[p];
        unsigned char* out = &atlas.rgba[(static_cast<std::size_t>(y0 + row) * kWidth + x0 + col) * 4];
        for (int c = 0; c < 3; ++c)
          out[c] = static_cast<unsigned char>(a > 0 ? std::min(255, (black[p * 3 + c] * 255 + a / 2) / a) : 0);
        out[3] = static_cast<unsigned char>(a);
      }
    engine.destroy(stand);
    engine.tick(1.0f / 60);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return atlas;
}

}  // namespace desktop
