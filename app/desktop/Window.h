#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context, resizable, vsync
// when the driver offers it, F11 between windowed and desktop fullscreen.
#include <SDL.h>

#include <string>

namespace desktop {

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window; on failure returns false with the reason in `error`.
  bool open(const std::string& title, int width, int height, bool fullscreen, bool vsync, std::string& error);
  SDL_Window* sdl() const { return window_; }
  // Size of the drawable in pixels.
  int width() const;
  int height() const;
  void toggleFullscreen();
  bool fullscreen() const;
  void swap();
  std::string renderer() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace desktop
