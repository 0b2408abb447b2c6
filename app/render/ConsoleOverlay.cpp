/*
 * Keeps a text console over the game: key events edit one input line, and Enter hands it to the
 * console object, whose text ends up in a bounded list of lines that draw() paints from the newest
 * upwards. The output travels through the context's two streams, which are read and emptied after
 * each command. Opening and closing also turns text entry on and off, so setOpen() is the one way
 * to change the state. While a command runs, handle() ignores keys, because a command may itself
 * run frames.
 */
#include "app/render/ConsoleOverlay.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
constexpr size_t kMaxLines = 300;
}

ConsoleOverlay::ConsoleOverlay(console::Context& ctx) : ctx_(ctx), console_(ctx) {
  print("SkyStunt console - type help for the commands, ` to close");
}

void ConsoleOverlay::setOpen(bool open) {
  open_ = open;
  if (open) {
    TextEntry::set(true);
    swallowText_ = true;
  } else {
    TextEntry::set(false);
  }
}

// Splits at newlines. A final newline adds no blank line, so "a\n" gives one line, but "a\n\nb"
// keeps its gap and an empty text still gives one empty line.
void ConsoleOverlay::print(const std::string& text) {
  size_t start = 0;
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!(nl == std::string::npos && line.empty() && start > 0)) lines_.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  while (lines_.size() > kMaxLines) lines_.pop_front();
}

void ConsoleOverlay::submit() {
  const std::string cmd = input_;
  input_.clear();
  historyAt_ = -1;
  if (cmd.empty()) return;
  history_.push_back(cmd);
  print("> " + cmd);
  if (cmd == "help") {
    print(console::helpText());
    return;
  }
  // The output can be read back only if the context writes to string streams. With another stream
  // type the cast gives null and nothing is echoed here.
  auto* out = dynamic_cast<std::ostringstream*>(&ctx_.out);
  auto* err = dynamic_cast<std::ostringstream*>(&ctx_.err);
  busy_ = true;  // a command that runs frames must not feed keys back to us
  console_.run(cmd);
  busy_ = false;
  if (out) {
    print(out->str());
    // Emptied once shown, or the next command would print this output again.
    out->str({});
  }
  if (err) {
    print(err->str());
    err->str({});
  }
}

bool ConsoleOverlay::handle(const UiKeyEvent& e) {
  if (busy_) return open_;
  if (e.kind == UiKeyEvent::Kind::Down && e.key == UiKey::Backquote) {
    setOpen(!open_);
    return true;
  }
  if (!open_) return false;
  if (e.kind == UiKeyEvent::Kind::Text) {
    // Only the first text event after opening can be the opening key's own. Any key press clears
    // the flag too, so a backquote typed later is kept.
    if (swallowText_) {
      swallowText_ = false;
      if (e.text == "`") return true;
    }
    input_ += e.text;
    return true;
  }
  if (e.kind == UiKeyEvent::Kind::Down) {
    swallowText_ = false;
    switch (e.key) {
      case UiKey::Escape: setOpen(false); break;
      case UiKey::Enter: submit(); break;
      case UiKey::Backspace:
        while (!input_.empty()) {
          const unsigned char c = static_cast<unsigned char>(input_.back());
          input_.pop_back();
          // Removes one whole UTF-8 character: bytes of the form 10xxxxxx are continuations, so
          // for C3 A9 the loop drops A9, goes on, drops C3 and stops.
          if ((c & 0xC0) != 0x80) break;
        }
        break;
      case UiKey::Up:
        if (!history_.empty()) {
          // The first Up takes the newest command, later ones go back and stay at the oldest.
          historyAt_ = historyAt_ < 0 ? static_cast<int>(history_.size()) - 1 : std::max(historyAt_ - 1, 0);
          input_ = history_[historyAt_];
        }
        break;
      case UiKey::Down:
        if (historyAt_ >= 0) {
          ++historyAt_;
          if (historyAt_ >= static_cast<int>(history_.size())) {
            historyAt_ = -1;
            input_.clear();
          } else {
            input_ = history_[historyAt_];
          }
        }
        break;
      default: break;
    }
    return true;
  }
  return e.kind == UiKeyEvent::Kind::Up || e.kind == UiKeyEvent::Kind::Editing;
}

void ConsoleOverlay::draw(UiBatch& batch, Fonts& fonts, int width, int height, double time) {
  if (!open_) return;
  const Affine2 screen{1, 0, 0, -1, 0, 0};  // pixels, y down, boxes given y-up as -y
  const float h = std::round(height * 0.45f);
  batch.shape(screen, sky::Vec2(0, -h), sky::Vec2(static_cast<float>(width), h), sky::Color{0.02f, 0.03f, 0.06f, 0.88f},
              Shape::Solid);
  batch.shape(screen, sky::Vec2(0, -h - 2), sky::Vec2(static_cast<float>(width), 2), sky::Color{1, 0.6f, 0.1f, 1},
              Shape::Solid);
  // One 45th of the window's height, at least 12: 720 pixels give size 16.
  const int px = std::max(12, static_cast<int>(std::lround(height / 45.0)));
  const float lh = fonts.atlas.lineHeight(fonts.mono, px);
  float y = h - lh * 1.4f;
  auto line = [&](const std::string& s, float at, sky::Color c) {
    const TextLayout lay = fonts.atlas.layout(fonts.mono, s, px, 0, Align::Left);
    for (const PlacedGlyph& g : lay.glyphs)
      batch.glyph(screen, sky::Vec2(10 + g.x0, -(at + g.y1)), sky::Vec2(10 + g.x1, -(at + g.y0)), g.u0, g.v0, g.u1, g.v1, c);
  };
  const std::string prompt = "> " + input_ + (std::fmod(time, 1.0) < 0.5 ? "_" : " ");
  line(prompt, y, sky::Color{1, 0.85f, 0.4f, 1});
  y -= lh * 1.2f;
  for (auto it = lines_.rbegin(); it != lines_.rend() && y > -lh; ++it) {
    const bool error = it->rfind("error:", 0) == 0;
    line(*it, y, error ? sky::Color{1, 0.45f, 0.4f, 1} : sky::Color{0.85f, 0.9f, 0.95f, 1});
    y -= lh;
  }
}

}  // namespace desktop
