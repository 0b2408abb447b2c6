/*
 * Starts the windowed game on a copy of the options, taking memoryMb from SDL unless it was given.
 */
#include "app/desktop/DesktopRunner.h"

#include <SDL.h>

#include "app/desktop/DesktopGame.h"

namespace desktop {

int run(const console::Options& options, bool memoryGiven) {
  console::Options o = options;
  if (!memoryGiven) {
    const int mb = SDL_GetSystemRAM();
    if (mb > 0) o.memoryMb = mb;
  }
  DesktopGame game(o);
  return game.run();
}

}  // namespace desktop
