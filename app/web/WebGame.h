#pragma once
// The game in a browser page: one Session drawn into the page's canvas
// with WebGL 2 by the shared renderer, with the browser's input, audio,
// device and storage backends, the house-ad viewer and the in-game console
// (backquote). The browser owns the loop: frame() runs once per animation
// frame. evalCommands() runs console commands as --eval does, for QA
// (index.html?eval=...); their frames tick the game without drawing, since
// the page cannot show them until the commands return.
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/console/Options.h"
#include "app/console/Session.h"
#include "app/render/ConsoleOverlay.h"
#include "app/render/FrameFigures.h"
#include "app/render/GameView.h"
#include "app/render/StepTimer.h"
#include "app/web/WebAudio.h"
#include "app/web/WebDevice.h"
#include "app/web/WebInput.h"

namespace web {

class WebGame {
 public:
  explicit WebGame(const console::Options& options);
  ~WebGame();
  bool init(std::string& error);
  // One animation frame: events were delivered since the last one.
  void frame();
  // Runs console commands; returns what they printed (errors included).
  std::string evalCommands(const std::string& text);
  bool started() const { return framesDrawn_ > 0; }

  // Event entry points for the HTML5 callbacks (window pixels, y down).
  void pointer(int finger, float x, float y, sky::TouchPhase phase, bool primary);
  void keyDown(const std::string& code, const std::string& key, bool repeat);
  void keyUp(const std::string& code);
  void text(const std::string& utf8);
  void orientation(double beta, double gamma, int screenAngle) { input_->orientation(beta, gamma, screenAngle); }
  void setBackground(bool background);

 private:
  void tick(float dt, bool draw);
  void render();
  void resize();
  // One message when the save was damaged or cannot be kept (the page shows it).
  void tellAboutTheSave();
  bool capture();
  std::vector<std::string> statsLines() const;

  console::Options options_;
  std::unique_ptr<console::Session> session_;
  std::ostringstream consoleOut_, consoleErr_;
  std::unique_ptr<console::Context> evalCtx_;
  std::unique_ptr<console::Context> overlayCtx_;
  std::unique_ptr<desktop::ConsoleOverlay> overlay_;
  std::ostringstream evalOut_;

  desktop::GameView view_;
  WebAudio audio_;
  WebDevice device_;
  WebInput* input_ = nullptr;  // owned by the engine's Input

  int width_ = 1, height_ = 1;  // drawing buffer, pixels
  double cssScale_ = 1;         // drawing-buffer pixels per CSS pixel
  bool background_ = false;
  bool mouseDown_ = false;
  long long framesDrawn_ = 0;
  long long undrawnTicks_ = 0;  // console frames since the last drawing
  double lastShownMs_ = 0;  // the last drawn animation frame, for the frame cap
  double updateMs_ = 0, renderMs_ = 0;
  bool stats_ = false;  // the F3 overlay
  desktop::FrameFigures figures_;
  desktop::StepCost physics_;
  std::string renderer_;
  std::vector<unsigned char> captured_;
  long long capturedFrame_ = -1;
};

}  // namespace web
