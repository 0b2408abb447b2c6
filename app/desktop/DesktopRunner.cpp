#include "app/desktop/DesktopRunner.h"

#include "app/desktop/DesktopGame.h"

namespace desktop {

int run(const console::Options& options) {
  DesktopGame game(options);
  return game.run();
}

}  // namespace desktop
