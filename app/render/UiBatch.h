#pragma once
// Every 2D element of a frame (widgets, pictures, text, the console, the
// overlays, the ad screens) goes into one vertex stream drawn by one shader
// that evaluates shapes as distance fields, so the whole UI costs one draw
// call and edges stay smooth at any size.
//
// Coordinates: shapes are given in "canvas" units through an Affine2 that
// maps them to window pixels (y down); the shader works in pixels.
#include "app/render/Gl.h"

#include <functional>
#include <vector>

#include "app/ui/Affine2.h"
#include "app/render/GlShader.h"
#include "platform/core/Math.h"

namespace desktop {

using ui::Affine2;

enum class Shape {
  Solid = 0,
  RoundBox = 1,   // a = corner radius (units)
  Ellipse = 2,
  Ring = 3,       // a = line thickness (units)
  Glyph = 4,      // samples the glyph atlas
  HsvSquare = 5,  // a = hue: saturation along x, value along y
  HueStrip = 6,   // hue along y
  Checker = 7,    // a = cell size (units)
  RoundFrame = 8, // a = corner radius, b = line thickness
  SoftShadow = 9, // a = corner radius, b = blur (units)
  Triangle = 10,  // pointing to +x
  Glow = 11,      // radial fade
  Star = 12,      // five points
  Picture = 13,   // samples the picture texture (premultiplied colour and alpha)
};

enum class Fill { None = 0, Horizontal = 1, Radial = 2, Vertical = 3 };

class UiBatch {
 public:
  ~UiBatch();
  bool init();
  void begin(int width, int height);

  // A shape covering the box [min, min + size] of the frame `m`.
  void shape(const Affine2& m, sky::Vec2 min, sky::Vec2 size, sky::Color color, Shape kind, float a = 0, float b = 0,
             float fill = 1, Fill fillMode = Fill::None);
  // Same box with a colour per edge: top and bottom (a vertical gradient).
  void gradient(const Affine2& m, sky::Vec2 min, sky::Vec2 size, sky::Color top, sky::Color bottom, Shape kind = Shape::Solid,
                float a = 0);
  // A glyph quad: box in frame units (y up), atlas coordinates.
  void glyph(const Affine2& m, sky::Vec2 min, sky::Vec2 max, float u0, float v0, float u1, float v1, sky::Color color);
  // A quad of the picture texture (the cars drawn from their models): box in
  // frame units (y up), texture coordinates (u0, v0, u1, v1) with rows
  // running down. Only while picturesReady().
  void picture(const Affine2& m, sky::Vec2 min, sky::Vec2 max, sky::Vec4 uv, sky::Color color);
  // Where the picture texture comes from: `source` is asked once, when a
  // picture is first wanted, and gives 0 when there is none.
  void setPictureSource(std::function<GLuint()> source);
  // Whether picture() can draw now (asks the source on the first call).
  bool picturesReady();
  // A filled triangle with no edge smoothing (arrows, chevrons).
  void triangle(const Affine2& m, sky::Vec2 p0, sky::Vec2 p1, sky::Vec2 p2, sky::Color color);

  // Draws what was added with the glyph atlas `atlas`.
  void flush(GLuint atlas);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Vertex {
    float x, y;
    float lx, ly;
    float hx, hy;
    float r, g, b, a;
    float kind, pa, pb, pc;
    float fill, fillMode;
  };
  void quad(const Affine2& m, sky::Vec2 min, sky::Vec2 size, sky::Color top, sky::Color bottom, Shape kind, float a,
            float b, float fill, Fill fillMode);

  GlShader shader_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  int width_ = 0, height_ = 0;
  std::function<GLuint()> pictureSource_;
  GLuint pictures_ = 0;
};

}  // namespace desktop
