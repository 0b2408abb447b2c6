#include "app/headless/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/console/Console.h"
#include "app/console/Session.h"
#include "app/ui/UiTouchRouter.h"
#include "app/console/UiCheck.h"
#include "app/ui/UiTextCheck.h"
#include "app/console/WindowHooks.h"
#include "app/ui/UiLayout.h"
#include "platform/input/Input.h"

namespace headless {

int run(const console::Options& options) {
  // Line-buffered so a reader (or a test that kills us) sees each answer.
  std::cout.setf(std::ios::unitbuf);
  console::Session session(options);
  // Without a window, touches fed by the console reach the widgets here.
  ui::UiTouchRouter::install(session.engine());
  session.start();

  console::Context ctx{session.engine(), session.prefs(), session.device(), options.fps, std::cout, std::cerr, false, false, {}};
  console::Console con(ctx);
  // `ui check` measures with the window's fonts, read without a GPU.
  console::setUiChecker({[&session](int w, int h) { return desktop::checkUiText(session.engine(), desktop::headlessFonts(), w, h); },
                         [&session](int w, int h, float minPixels) {
                           return desktop::checkTouchTargets(session.engine(), w, h, minPixels);
                         },
                         options.width, options.height});

  // `uirect` without a window: the layout a window of the input's screen
  // size would draw, so scripts can put a finger where a control is drawn.
  console::WindowHooks hooks;
  hooks.uiRect = [&session](const sky::Object& o, std::array<float, 4>& r) {
    sky::Engine& e = session.engine();
    const sky::Vec2 size = sky::Input::of(e).screenSize();
    ui::UiLayout layout;
    layout.build(e, static_cast<int>(size.x + 0.5f), static_cast<int>(size.y + 0.5f));
    const int i = layout.indexOf(&o);
    if (i < 0) return false;
    const sky::Vec4 b = layout.pixelBounds(layout.nodes()[static_cast<size_t>(i)]);
    r = {b.x, b.y, b.z, b.w};
    return true;
  };
  console::setWindowHooks(std::move(hooks));

  if (options.eval) {
    con.run(*options.eval);
  } else if (options.scriptFile) {
    std::ifstream in(*options.scriptFile);
    if (!in) {
      std::cerr << "error: cannot read script " << *options.scriptFile << std::endl;
      return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    con.run(ss.str());
  } else {
    std::string line;
    while (!ctx.quit && std::getline(std::cin, line)) con.run(line);
  }
  return ctx.hadError ? 1 : 0;
}

}  // namespace headless
