#pragma once
// The desktop game: one Session in a window, with the renderer, the UI, the
// audio, the input backend, the house-ad viewer, the in-game console
// (backquote) and the F3 overlay. run() plays interactively or, with
// --script / --eval, runs the console script in the window (frames advance
// as the script says, each one drawn) and returns when it ends.
#include <array>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/console/Options.h"
#include "app/console/Session.h"
#include "app/desktop/AudioBackend.h"
#include "app/render/ConsoleOverlay.h"
#include "app/desktop/DesktopDevice.h"
#include "app/render/FrameFigures.h"
#include "app/render/GameView.h"
#include "app/desktop/SdlInput.h"
#include "app/render/StepTimer.h"
#include "app/desktop/Window.h"

namespace desktop {

class DesktopGame {
 public:
  explicit DesktopGame(const console::Options& options);
  ~DesktopGame();
  // Returns the process exit status.
  int run();

 private:
  bool init(std::string& error);
  void frame(float dt);
  void pumpEvents();
  void handle(const SDL_Event& e);
  void render();
  std::vector<std::string> statsLines() const;
  // Auto graphics: the interval of a shown frame, and whether a level runs.
  void learnFrameRate(double intervalMs, bool playing);
  std::string screenshot(const std::string& path);
  bool capture();
  void setBackground(bool background);

  console::Options options_;
  Window window_;
  std::unique_ptr<console::Session> session_;
  std::ostringstream consoleOut_, consoleErr_;
  std::unique_ptr<console::Context> scriptCtx_;
  std::unique_ptr<console::Context> overlayCtx_;
  std::unique_ptr<ConsoleOverlay> overlay_;

  GameView view_;
  AudioBackend audio_;
  DesktopDevice device_;
  SdlInput* input_ = nullptr;  // owned by the engine's Input
  StepCost physics_;

  bool quit_ = false;
  bool stats_ = false;
  bool background_ = false;
  long long framesDrawn_ = 0;
  // The last picture read back, for screenshot and pixel.
  std::vector<unsigned char> captured_;
  long long capturedFrame_ = -1;
  int capturedW_ = 0, capturedH_ = 0;
  FrameFigures figures_;
  std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace desktop
