#pragma once
// What the picture sheets (cars, scenery) draw with: the scene renderer
// and the offscreen target their tiles are shot into, and the UI batch with
// the game's bold and regular fonts for the title and the labels, which
// are drawn as bands of text on the sheet's dark ground.
#include <functional>

#include "app/render/FontTexture.h"
#include "app/render/PostPass.h"
#include "app/render/SceneRenderer.h"
#include "app/render/SheetImage.h"
#include "app/render/UiBatch.h"
#include "app/ui/FontAtlas.h"

namespace desktop {

struct SheetPainter {
  SceneRenderer scene;
  PostPass target;
  UiBatch batch;
  Fonts fonts;
  FontTexture fontTexture;

  // Builds the shaders and loads the fonts; false when a shader does not
  // build on this GL. Needs a current GL context.
  bool init();
  // A w x h band of the sheet's ground with what `draw` writes on it (with
  // sheetText, in the band's pixels), copied into `sheet` at (x, y).
  void label(SheetImage& sheet, int x, int y, int w, int h, const std::function<void()>& draw);
};

}  // namespace desktop
