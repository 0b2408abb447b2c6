#pragma once
// What the GPU was asked for this frame, for the F3 overlay and benchmarks.
// Every glDraw* of the desktop backend goes through count().
namespace desktop {

struct GlStats {
  static inline int drawCalls = 0;
  static inline long long triangles = 0;
  static void count(long long tris) {
    ++drawCalls;
    triangles += tris;
  }
  static void reset() {
    drawCalls = 0;
    triangles = 0;
  }
};

}  // namespace desktop
