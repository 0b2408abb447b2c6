#pragma once
// The figures of the F3 overlay and the console's `stats`, for every host
// (the desktop window and the browser page): the real frame time (the
// interval between shown frames, as the window's swap or the browser's
// animation frames pace it), the update and render-submission costs, draw
// calls, triangles, lights, memory, the physics step, and the graphics
// choice in force. Frame times are smoothed over the last frames (an
// exponential average, 0.1 a frame). The CPU line is the main thread's own
// time for the update and for the render submission (the GL calls, not the
// GPU's work nor software GL's raster threads), as the mean of the last
// kCpuWindow frames: a steadier figure than the wall clock on a loaded
// machine, and the one the benchmark table reads.
#include <string>
#include <vector>

#include "app/render/GameView.h"
#include "app/render/StepTimer.h"

namespace desktop {

class FrameFigures {
 public:
  // What the host adds: its memory line ("memory 120 MB (peak 130 MB)"),
  // drawable size, audio state and GL renderer name.
  struct Host {
    std::string memory;
    int width = 0, height = 0;
    bool audio = false;
    std::string renderer;
  };

  // One shown frame: ms since the last one, and what update and render took.
  void frame(double intervalMs, double updateMs, double renderMs);
  // What the last picture asked of the GPU (before the UI's own draw).
  void counted(int drawCalls, long long triangles);
  // One shown frame's CPU time on the main thread, ms: the update (events,
  // the engine's tick) and the render submission.
  void cpu(double updateMs, double submitMs);
  // The calling thread's CPU time so far, ms (the wall clock where the
  // platform has no thread clock).
  static double threadCpuMs();
  static constexpr int kCpuWindow = 60;  // frames per mean

  double frameMs() const { return frameMs_; }
  double updateMs() const { return updateMs_; }
  double renderMs() const { return renderMs_; }
  // Means over the last full window (the running one before the first).
  double cpuUpdateMs() const;
  double cpuSubmitMs() const;
  long long frames() const { return frames_; }

  std::vector<std::string> lines(const GameView& view, const sky::Engine& engine, const StepCost& physics,
                                 const Host& host) const;
  // The overlay in the top-left corner, added to the view's UI batch.
  static void draw(GameView& view, int H, const std::vector<std::string>& lines);

 private:
  double frameMs_ = 0, updateMs_ = 0, renderMs_ = 0;
  long long frames_ = 0;
  int drawCalls_ = 0;
  long long triangles_ = 0;
  struct CpuSums {
    double update = 0, submit = 0;
    int frames = 0;
  };
  CpuSums cpuRunning_, cpuLast_;
};

}  // namespace desktop
