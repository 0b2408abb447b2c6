#include "app/headless/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/console/Console.h"
#include "app/console/Session.h"
#include "app/ui/UiTouchRouter.h"
#include "app/console/UiCheck.h"
#include "app/ui/UiTextCheck.h"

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
                         options.width, options.height});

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
