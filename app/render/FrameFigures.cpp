/*
 * Turns frame timings and GPU counts into eight lines of text and draws them as an overlay.
 * Wall-clock times pass through an exponential average, while CPU times are summed into fixed
 * windows, of which the last full one is reported. lines() reads what frame(), cpu() and counted()
 * have stored, together with the view, the engine and the host's figures. draw() is given finished
 * strings and uses no stored figure.
 */
#include "app/render/FrameFigures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/ui/Affine2.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/GraphicsSettings.h"

namespace desktop {

using namespace sky;

void FrameFigures::frame(double intervalMs, double updateMs, double renderMs) {
  // The first two calls replace the averages outright, so neither the initial zero nor the first
  // frame's cost lingers. From the third on, a tenth of the difference is taken: an average of 10
  // ms and a new 20 ms give 11 ms.
  const double k = frames_ < 2 ? 1.0 : 0.1;
  updateMs_ += (updateMs - updateMs_) * k;
  renderMs_ += (renderMs - renderMs_) * k;
  // The first frame has no interval before it.
  if (frames_ > 0) frameMs_ += (intervalMs - frameMs_) * (frames_ < 2 ? 1.0 : 0.1);
  ++frames_;
}

void FrameFigures::cpu(double updateMs, double submitMs) {
  cpuRunning_.update += updateMs;
  cpuRunning_.submit += submitMs;
  if (++cpuRunning_.frames < kCpuWindow) return;
  // The full window is copied before the sums restart, so readers get a figure that holds still
  // for kCpuWindow frames.
  cpuLast_ = cpuRunning_;
  cpuRunning_ = {};
}

double FrameFigures::cpuUpdateMs() const {
  // cpuLast_.frames stays 0 until a window has filled; until then the mean comes from the frames
  // summed so far, and before any frame it is 0.
  const CpuSums& s = cpuLast_.frames > 0 ? cpuLast_ : cpuRunning_;
  return s.frames > 0 ? s.update / s.frames : 0.0;
}

double FrameFigures::cpuSubmitMs() const {
  const CpuSums& s = cpuLast_.frames > 0 ? cpuLast_ : cpuRunning_;
  return s.frames > 0 ? s.submit / s.frames : 0.0;
}

double FrameFigures::threadCpuMs() {
#if defined(CLOCK_THREAD_CPUTIME_ID) && !defined(__EMSCRIPTEN__)
  timespec t{};
  // 2 s and 500000 ns give 2000.5 ms. If the call fails, the steady clock below answers instead.
  // Its zero point is arbitrary, so use differences between two calls on one thread.
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0) return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
#endif
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FrameFigures::counted(int drawCalls, long long triangles) {
  drawCalls_ = drawCalls;
  triangles_ = triangles;
}

std::vector<std::string> FrameFigures::lines(const GameView& view, const Engine& engine, const StepCost& physics,
                                             const Host& host) const {
  const SceneRenderer::Stats& s = view.scene().stats();
  char l[8][240];
  std::snprintf(l[0], sizeof l[0], "frame %.1f ms (%.0f fps)   update %.2f ms   render %.2f ms", frameMs_,
                frameMs_ > 0 ? 1000.0 / frameMs_ : 0.0, updateMs_, renderMs_);
  std::snprintf(l[1], sizeof l[1], "draw calls %d   triangles %lld   lights %d   %s", drawCalls_, triangles_, s.lights,
                host.memory.c_str());
  std::snprintf(l[2], sizeof l[2], "physics step %.3f ms (%d step%s this frame)", physics.frameSeconds * 1000.0,
                physics.frameSteps, physics.frameSteps == 1 ? "" : "s");
  std::snprintf(l[3], sizeof l[3], "renderers %d   static batches %d (rebuilt %d)   instanced groups %d   shadow draws %d",
                s.renderers, s.staticBatches, s.staticRebuilds, s.instancedGroups, s.shadowDraws);
  const RenderPipelineAssetPtr p = GraphicsSettings::activeRenderPipeline();
  std::snprintf(l[4], sizeof l[4], "profile %s   %dx%d   particles %d   audio %s", p ? p->name.c_str() : "High (default)",
                host.width, host.height, view.effects().particleCount(), host.audio ? "on" : "silent");
  std::snprintf(l[5], sizeof l[5], "%s", GraphicsQuality::current().describe().c_str());
  // snprintf stops at the row's size, so a long scene or renderer name is cut short and cannot
  // overrun it.
  std::snprintf(l[6], sizeof l[6], "scene %s   %s", engine.activeSceneName().c_str(), host.renderer.c_str());
  const int n = cpuLast_.frames > 0 ? cpuLast_.frames : cpuRunning_.frames;
  std::snprintf(l[7], sizeof l[7], "cpu per frame %.3f ms: update %.3f ms + render submission %.3f ms (main thread, %d frames)",
                cpuUpdateMs() + cpuSubmitMs(), cpuUpdateMs(), cpuSubmitMs(), n);
  return std::vector<std::string>(std::begin(l), std::end(l));
}

void FrameFigures::draw(GameView& view, int H, const std::vector<std::string>& lines) {
  Fonts& fonts = view.fonts();
  UiBatch& batch = view.batch();
  // This frame negates y, so positions below are minus the distance in pixels from the top of the
  // window.
  const Affine2 screen{1, 0, 0, -1, 0, 0};
  const int px = std::max(12, H / 50);
  const float lh = fonts.atlas.lineHeight(fonts.mono, px);
  const float n = static_cast<float>(lines.size());
  float w = 0;
  for (auto& l : lines) w = std::max(w, fonts.atlas.measure(fonts.mono, l, px));
  // The box starts at 8 and the text at 20, so the extra 24 of width leaves 12 on either side of
  // the longest line.
  batch.shape(screen, Vec2(8, -(8 + lh * n + 16)), Vec2(w + 24, lh * n + 16), Color{0, 0, 0, 0.7f}, Shape::RoundBox, 8);
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const TextLayout lay = fonts.atlas.layout(fonts.mono, lines[i], px, 0, Align::Left);
    const float y = 16 + lh * i;
    for (const PlacedGlyph& g : lay.glyphs)
      batch.glyph(screen, Vec2(20 + g.x0, -(y + g.y1)), Vec2(20 + g.x1, -(y + g.y0)), g.u0, g.v0, g.u1, g.v1,
                  i == 1 ? Color{1, 0.85f, 0.3f, 1} : Color{0.85f, 1, 0.85f, 1});
  }
}

}  // namespace desktop
