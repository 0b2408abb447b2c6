#pragma once
// The ten player cars as pictures for the menus and popups ("car_1" ..
// "car_10"), taken from the cars' own 3D models so that a picture and the
// car it offers look alike.
//
// The pictures are rendered offline (`skystunt --car-pictures`, run by
// scripts/car-pictures) into app/render/CarPictures.png, which is compiled
// into the game. Rendering the ten models at start-up would build them in
// an engine of their own, with a shadow map, a large target and shader
// variants compiled early under software GL (about 40 MB at start-up and
// most of a second); decoding the small image and halving its mipmaps costs
// about 15 ms and 1.75 MB of texture, once, when a car picture is first
// drawn. A window test checks that the committed image still matches
// a fresh render of the models.
//
// Tunables: kCellW x kCellH pixels per car (2:1, the shape of a car seen
// three-quarter on), kCols x kRows cells, car n (1-based) in cell n - 1
// row by row; kSuper, the supersampling of the offline render.
#include "app/render/Gl.h"

#include <vector>

#include "platform/core/Math.h"

namespace desktop {

class SceneRenderer;
class PostPass;

class CarPictures {
 public:
  static constexpr int kCellW = 256, kCellH = 128;
  static constexpr int kCols = 2, kRows = 5;
  static constexpr int kWidth = kCols * kCellW, kHeight = kRows * kCellH;
  static constexpr int kSuper = 4;

  // An RGBA image, rows top down, straight (not premultiplied) alpha.
  struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
  };

  CarPictures() = default;
  CarPictures(const CarPictures&) = delete;
  CarPictures& operator=(const CarPictures&) = delete;
  ~CarPictures();

  // The texture of the built-in pictures, decoded and uploaded on the first
  // call; 0 (with one warning) when the image does not decode to the
  // expected size, and the UI then paints its own pictures.
  GLuint texture();
  // Texture coordinates of car n (1-based, clamped): (u0, v0, u1, v1), rows
  // top down.
  static sky::Vec4 cell(int n);

  // The built-in image as the game has it; empty when it does not decode.
  static Image builtIn();
  // The ten cars rendered afresh from their templates in their factory
  // paint over a transparent background. Needs a current GL context; for
  // tools, never on the game's path.
  static Image render(SceneRenderer& scene, PostPass& target);

 private:
  GLuint texture_ = 0;
  bool tried_ = false;
};

}  // namespace desktop
