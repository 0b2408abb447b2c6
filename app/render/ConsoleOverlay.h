#pragma once
// The in-game console: the backquote key opens it over the game; commands
// are the QA console's (the same table as headless), their output scrolls
// above the input line. Up and Down walk the history; Escape or backquote
// closes it.
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/render/UiBatch.h"
#include "app/render/UiRenderer.h"
#include "app/ui/UiKey.h"

namespace desktop {

class ConsoleOverlay {
 public:
  explicit ConsoleOverlay(console::Context& ctx);
  bool isOpen() const { return open_; }
  void setOpen(bool open);
  // Returns whether the event was the console's (keyboard while open).
  bool handle(const UiKeyEvent& e);
  void draw(UiBatch& batch, Fonts& fonts, int width, int height, double time);
  void print(const std::string& text);
  bool busy() const { return busy_; }

 private:
  void submit();
  console::Context& ctx_;
  console::Console console_;
  bool open_ = false;
  bool busy_ = false;
  bool swallowText_ = false;  // the backquote that opened it also arrives as text
  std::string input_;
  std::deque<std::string> lines_;
  std::vector<std::string> history_;
  int historyAt_ = -1;
};

}  // namespace desktop
