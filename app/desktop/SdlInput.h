#pragma once
// The desktop input backend: SDL keyboard, game controllers, the mouse as
// one finger, real touch fingers when the device has them, and tilt from the
// right stick (or, while tilt steering is shown, from the mouse's horizontal
// position). The runner hands it every SDL event; pump() feeds what came in
// to Input before the frame.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ui/InputQueue.h"
#include "app/ui/UiKey.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"

namespace desktop {

class SdlInput : public sky::InputBackend {
 public:
  SdlInput();
  ~SdlInput() override;
  const char* name() const override { return "sdl"; }
  void pump(sky::Input& input) override;

  // `uiTook`: the UI took this pointer press, so it is no touch for the game.
  void handle(const SDL_Event& e, int windowWidth, int windowHeight);
  // Lets go of everything (focus lost).
  void releaseAll() { releaseAll_ = true; }

  static std::optional<std::string> keyName(SDL_Scancode sc);
  // The event as the UI's text entry sees it (Kind::Other when it is not
  // the keyboard's). The console key is found by its place (the key left
  // of 1), whatever the layout prints on it.
  static UiKeyEvent uiKeyEvent(const SDL_Event& e);

 private:
  InputQueue pending_;
  std::vector<SDL_GameController*> pads_;
  bool releaseAll_ = false;
  bool mouseDown_ = false;
  float mouseX_ = 0.5f;  // fraction of the window width
  float rightStickX_ = 0;
  int width_ = 1, height_ = 1;
};

}  // namespace desktop
