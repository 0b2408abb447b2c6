/*
 * Loads the two fonts and shoots bands of text for a sheet: label() clears the target, lets the
 * callback fill the batch, flushes it and copies the pixels out.
 */
#include "app/render/SheetPainter.h"

#include "app/render/Gl.h"
#include "app/ui/FontFiles.h"

namespace desktop {

bool SheetPainter::init() {
  if (!scene.init() || !target.init() || !batch.init()) return false;
  fonts.ui = fonts.atlas.addFont(fontfiles::bold());
  fonts.regular = fonts.atlas.addFont(fontfiles::regular());
  // Without a regular font, its text is set in the bold one.
  if (fonts.regular < 0) fonts.regular = fonts.ui;
  return true;
}

void SheetPainter::label(SheetImage& sheet, int x, int y, int w, int h, const std::function<void()>& draw) {
  target.begin(w, h);
  glClearColor(0.07f, 0.09f, 0.14f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  batch.begin(w, h);
  draw();
  batch.flush(fontTexture.upload(fonts.atlas));
  sheet.put(x, y, w, h, readTile(w, h, 1));
}

}  // namespace desktop
