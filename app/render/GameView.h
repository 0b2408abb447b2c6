#pragma once
// What every host of the game draws and routes each frame, whatever window
// it has: the scene, its effects and the post pass, then the UI, the house
// ads and the in-game console on top; and the UI's own pointer (the ads
// first, then the widgets). The desktop window and the browser page each
// own one, made once their GL context is current, and add their platform's
// events, audio and read-back around it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/render/CarPictures.h"
#include "app/render/ConsoleOverlay.h"
#include "app/render/EffectsRenderer.h"
#include "app/render/FontTexture.h"
#include "app/render/HouseAdViewer.h"
#include "app/render/PostPass.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiBatch.h"
#include "app/ui/UiInput.h"
#include "app/ui/UiLayout.h"
#include "app/render/UiRenderer.h"
#include "platform/core/Engine.h"

namespace desktop {

class GameView {
 public:
  // Builds the shaders and loads the fonts; false when the shaders do not
  // build on this GL `renderer` (its name, as GL_RENDERER gives it).
  bool init(const std::string& renderer);
  // The house-ad viewer of the session's engine; before the first draw.
  void attach(sky::Engine& engine);
  // Before the engine goes, with the GL context still alive.
  void close();

  // One picture at W x H drawable pixels; `beforeFlush` adds to the UI batch
  // last (the desktop's F3 figures).
  void draw(sky::Engine& engine, int W, int H, ConsoleOverlay& overlay, const std::function<void()>& beforeFlush = {});
  enum class Press { Down, Move, Up };
  // The UI's pointer at p (drawable pixels, y down) against the last drawn
  // layout; true when the ads took it and the game must not see it.
  bool pointer(Press press, sky::Vec2 p);
  // Where a UI element is at W x H: x, y (top-left), width, height in pixels.
  bool uiRect(sky::Engine& engine, int W, int H, const sky::Object& o, std::array<float, 4>& r);
  // The default framebuffer's picture, top row first, 3 (RGB) or 4 (RGBA) bytes a pixel.
  static std::vector<unsigned char> readPicture(int W, int H, int channels);

  SceneRenderer& scene() { return *scene_; }
  const SceneRenderer& scene() const { return *scene_; }
  const EffectsRenderer& effects() const { return *effects_; }
  UiBatch& batch() { return *batch_; }
  Fonts& fonts() { return *fonts_; }
  HouseAdViewer& ads() { return *ads_; }
  UiLayout& layout() { return layout_; }
  UiInput& uiInput() { return uiInput_; }

 private:
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<EffectsRenderer> effects_;
  std::unique_ptr<PostPass> post_;
  std::unique_ptr<UiBatch> batch_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<FontTexture> fontTexture_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<CarPictures> carPictures_;
  UiLayout layout_;
  UiInput uiInput_;
  std::unique_ptr<HouseAdViewer> ads_;
  sky::Engine* engine_ = nullptr;
  bool software_ = false;  // a software GL: no multisampling, paced drawing
  static constexpr long long kSoftwareTrianglesPerPart = 6000;
};

}  // namespace desktop
