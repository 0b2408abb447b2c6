/*
 * Runs one game session in an SDL window, either in real time or driven by a console script.
 * init() opens the window, then the renderer, then the session, and installs the hooks through
 * which console commands reach the window. frame() is the single step both modes share: events,
 * game tick, audio, drawing, swap. Real and scripted input both pass through handle(), which
 * offers an event to one consumer after another. framesDrawn_ ties render() to capture(), so that
 * screenshots and pixel reads of the same picture share one readback.
 */
#include "app/desktop/DesktopGame.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/console/CoreCommands.h"
#include "app/console/UiCheck.h"
#include "app/render/FrameFigures.h"
#include "app/render/GlStats.h"
#include "app/ui/UiTextCheck.h"
#include "app/console/WindowHooks.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/sdk/SdkServices.h"

namespace desktop {

using namespace sky;

DesktopGame::DesktopGame(const console::Options& options) : options_(options) {}

DesktopGame::~DesktopGame() {
  // The hooks, the checker and the text toggle are held outside this object, and several of them
  // capture `this`; they are cleared first so that none can run on a half-destroyed game.
  console::setWindowHooks({});
  console::setUiChecker({});
  TextEntry::toggle = {};
  // There is no session when init() failed at the window or the shaders. The backend is a member
  // of this object, so the device must let go of it here.
  if (session_) session_->device().setBackend(nullptr);
  // GL objects go while the context is alive; the session (and its engine)
  // before the window.
  overlay_.reset();
  view_.close();
  session_.reset();
}

// On failure returns false with the reason in `error`; the session may not exist then, and run()
// goes no further.
bool DesktopGame::init(std::string& error) {
  const bool scripted = options_.scriptFile || options_.eval;
  // A script wants its frames as fast as they can be drawn.
  if (!window_.open("Sky Stunt", options_.width, options_.height, options_.fullscreen, !scripted, error)) return false;

  if (!view_.init(window_.renderer())) {
    error = "the OpenGL shaders do not build on " + window_.renderer();
    return false;
  }

  session_ = std::make_unique<console::Session>(options_);
  Engine& engine = session_->engine();
  session_->device().setBackend(&device_);
  // The physics step is bracketed by two timers for the F3 overlay.
  engine.addSystem<StepTimer>(physics_, true);
  // This call has to stay between the two timers, since its place is what puts the physics inside
  // the measured span.
  PhysicsWorld::of(engine);
  engine.addSystem<StepTimer>(physics_, false);
  Input& input = Input::of(engine);
  auto backend = std::make_unique<SdlInput>();
  // The plain pointer is taken before the move, which leaves `backend` empty. From then on the
  // engine's Input owns the object.
  input_ = backend.get();
  input.setBackend(std::move(backend));
  view_.attach(engine);
  audio_.start();

  // Both contexts work on the same engine, preferences and device. They differ in output: a script
  // prints to the process's streams, the overlay to its own string buffers.
  scriptCtx_ = std::make_unique<console::Context>(console::Context{
      engine, session_->prefs(), session_->device(), options_.fps, std::cout, std::cerr, false, false, {}});
  overlayCtx_ = std::make_unique<console::Context>(console::Context{
      engine, session_->prefs(), session_->device(), options_.fps, consoleOut_, consoleErr_, false, false, {}});
  // Console commands that advance the game come through here, so their frames are pumped, drawn
  // and timed like those of the main loop.
  auto frameFn = [this](float dt) { frame(dt); };
  scriptCtx_->frame = frameFn;
  overlayCtx_->frame = frameFn;
  overlay_ = std::make_unique<ConsoleOverlay>(*overlayCtx_);
  // The console and the text inputs type through SDL's text entry.
  TextEntry::toggle = [](bool on) {
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
  };

  console::WindowHooks hooks;
  hooks.screenshot = [this](const std::string& path) { return screenshot(path); };
  // capture() runs first because it sets the size that the bounds are checked against. Three bytes
  // a pixel, row by row: in a picture 1280 wide, pixel (10, 2) starts at byte (2 * 1280 + 10) * 3
  // = 7710.
  hooks.pixel = [this](int x, int y, std::array<int, 3>& rgb) {
    if (!capture() || x < 0 || y < 0 || x >= capturedW_ || y >= capturedH_) return false;
    const size_t i = (static_cast<size_t>(y) * capturedW_ + x) * 3;
    rgb = {captured_[i], captured_[i + 1], captured_[i + 2]};
    return true;
  };
  hooks.uiRect = [this](const Object& o, std::array<float, 4>& r) {
    return view_.uiRect(session_->engine(), window_.width(), window_.height(), o, r);
  };
  hooks.describe = [this] {
    return std::to_string(window_.width()) + " " + std::to_string(window_.height()) +
           (window_.fullscreen() ? " fullscreen" : " windowed");
  };
  hooks.stats = [this] {
    std::string out;
    for (const std::string& l : statsLines()) out += l + "\n";
    return out;
  };
  // Takes drawable pixels and returns an empty string on success, otherwise the reason. The events
  // go straight into handle() without waiting for a frame, so press and release both happen within
  // this call.
  hooks.tap = [this](int x, int y) -> std::string {
    // Window coordinates: the drawable may be larger than the window (HiDPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_.sdl(), &ww, &wh);
    const int W = std::max(window_.width(), 1), H = std::max(window_.height(), 1);
    if (x < 0 || y < 0 || x >= W || y >= H) return std::to_string(x) + " " + std::to_string(y) + " is outside the window";
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window_.sdl());
    // The reverse of the scaling in handle(): with a drawable 2560 wide in a window of 1280, x 600
    // becomes 300 here and 600 again there.
    e.motion.x = x * ww / W;
    e.motion.y = y * wh / H;
    handle(e);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event b{};
      b.type = type;
      b.button.windowID = e.motion.windowID;
      b.button.button = SDL_BUTTON_LEFT;
      b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      b.button.clicks = 1;
      b.button.x = e.motion.x;
      b.button.y = e.motion.y;
      handle(b);
    }
    return {};
  };
  // Sends one half of a key stroke, so a script has to send the release itself. Returns an empty
  // string on success, otherwise the reason.
  hooks.key = [this](const std::string& name, bool down) -> std::string {
    SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
    // The game's own name of the console key (SDL calls it "`").
    if (sc == SDL_SCANCODE_UNKNOWN && name == "Backquote") sc = SDL_SCANCODE_GRAVE;
    if (sc == SDL_SCANCODE_UNKNOWN) return "no key named '" + name + "'";
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window_.sdl());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
    handle(e);
    return {};
  };
  console::setWindowHooks(std::move(hooks));
  // No size given: the window's size now (0 x 0 stands for it).
  console::setUiChecker({[this](int w, int h) {
                           if (w <= 0 || h <= 0) w = window_.width(), h = window_.height();
                           return checkUiText(session_->engine(), view_.fonts(), w, h);
                         },
                         [this](int w, int h, float minPixels) {
                           if (w <= 0 || h <= 0) w = window_.width(), h = window_.height();
                           return checkTouchTargets(session_->engine(), w, h, minPixels);
                         },
                         0, 0});

  // Started last, when input, audio, hooks and overlay are in place. The clock is set afterwards
  // so that the time start() takes does not count in the first frame's interval.
  session_->start();
  lastFrame_ = std::chrono::steady_clock::now();
  return true;
}

void DesktopGame::setBackground(bool background) {
  // Only real changes pass, so a repeated focus event does not notify the game twice.
  if (background == background_) return;
  background_ = background;
  if (background) {
    // Key releases go to another window once the focus is lost; without this a held key would stay
    // down.
    if (input_) input_->releaseAll();
    view_.uiInput().reset();
  }
  SdkServices::of(session_->engine()).appState().notify(background ? AppState::Background : AppState::Foreground);
}

// The order of the tests is the order of priority, and a consumer that takes an event ends its
// journey: quit and window events, console overlay, function keys, ad, text input, pointer, and
// last the game's own input.
void DesktopGame::handle(const SDL_Event& e) {
  const int W = window_.width(), H = window_.height();
  if (e.type == SDL_QUIT) {
    quit_ = true;
    // Both consoles get the flag, so that a quit reaches whichever of them is running commands.
    scriptCtx_->quit = overlayCtx_->quit = true;
    return;
  }
  if (e.type == SDL_WINDOWEVENT) {
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setBackground(true);
    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setBackground(false);
    return;
  }
  const UiKeyEvent key = SdlInput::uiKeyEvent(e);
  // Comes before the function keys, so a key the overlay takes never toggles the figures or the
  // fullscreen mode.
  if (overlay_->handle(key)) return;
  // Auto-repeat is left out, or holding F3 would flicker the figures on and off.
  if (e.type == SDL_KEYDOWN && !e.key.repeat) {
    if (e.key.keysym.scancode == SDL_SCANCODE_F3) {
      stats_ = !stats_;
      return;
    }
    if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
      window_.toggleFullscreen();
      return;
    }
    // Escape closes an ad first; when the ads do not take it, it goes on to the consumers below.
    if (e.key.keysym.sym == SDLK_ESCAPE && view_.ads().escape()) return;
  }
  // A typed-into text input owns the keyboard.
  UiInput& ui = view_.uiInput();
  if (e.type == SDL_TEXTINPUT && ui.typeText(e.text.text)) return;
  if (e.type == SDL_KEYDOWN && ui.typing() && ui.key(key.key)) return;
  // The release is dropped while typing, so the game does not see the end of a stroke that went
  // into the text.
  if (e.type == SDL_KEYUP && ui.typing()) return;
  // The pointer: a full-screen ad takes it all; banners and widgets take
  // presses on them. The mouse is also the game's one touch, so on-screen
  // driving controls see it whatever the widgets did.
  const bool mouse = (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.button == SDL_BUTTON_LEFT;
  if (mouse || e.type == SDL_MOUSEMOTION) {
    const Vec2 px = e.type == SDL_MOUSEMOTION ? Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))
                                              : Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    // SDL reports window coordinates; the drawable may be larger (HiDPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_.sdl(), &ww, &wh);
    // With a window 1280 wide and a drawable of 2560, x 300 becomes 600. The divisor is kept at 1
    // or more.
    const Vec2 p(px.x * W / std::max(ww, 1), px.y * H / std::max(wh, 1));
    const GameView::Press press = e.type == SDL_MOUSEBUTTONDOWN ? GameView::Press::Down
                                  : e.type == SDL_MOUSEBUTTONUP   ? GameView::Press::Up
                                                                  : GameView::Press::Move;
    if (view_.pointer(press, p)) return;
  }
  if (input_) input_->handle(e, W, H);
}

void DesktopGame::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

// Input comes before the tick, so the game sees it in the same frame. The wall-clock times split
// at t1 into events with game work, and audio with drawing; the CPU figures leave the audio out.
void DesktopGame::frame(float dt) {
  Engine& engine = session_->engine();
  const auto t0 = std::chrono::steady_clock::now();
  const double c0 = FrameFigures::threadCpuMs();
  pumpEvents();
  Input::of(engine).pump();
  engine.tick(dt);
  const auto t1 = std::chrono::steady_clock::now();
  const double c1 = FrameFigures::threadCpuMs();
  audio_.update(engine);
  const double c2 = FrameFigures::threadCpuMs();
  render();
  const double c3 = FrameFigures::threadCpuMs();
  const auto t2 = std::chrono::steady_clock::now();
  window_.swap();
  const auto t3 = std::chrono::steady_clock::now();
  auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  // Measured from swap to swap, so it also holds the wait for the display and any sleep in run().
  const double interval = ms(lastFrame_, t3);
  figures_.frame(interval, ms(t0, t1), ms(t1, t2));
  figures_.cpu(c1 - c0, c3 - c2);
  lastFrame_ = t3;
  // A script's frames come as fast as they can: they teach auto nothing.
  if (!(options_.scriptFile || options_.eval))
    learnFrameRate(interval, engine.activeSceneName() == "GamePlay");
  if (engine.quitRequested() || session_->device().quitRequested()) {
    quit_ = true;
    scriptCtx_->quit = overlayCtx_->quit = true;
  }
}

void DesktopGame::render() {
  const int W = std::max(window_.width(), 1), H = std::max(window_.height(), 1);
  view_.draw(session_->engine(), W, H, *overlay_, [this, H] {
    // The figures are handed over inside the callback, before the UI's draw, hence the one added:
    // 120 calls so far are recorded as 121.
    figures_.counted(GlStats::drawCalls + 1, GlStats::triangles);  // the UI's own draw follows
    if (stats_) FrameFigures::draw(view_, H, statsLines());
  });
  // Counts pictures rather than game steps: capture() raises it too when it draws again.
  ++framesDrawn_;
}

std::vector<std::string> DesktopGame::statsLines() const {
  char memory[80];
  std::snprintf(memory, sizeof memory, "memory %ld MB (peak %ld MB)", console::residentKb() / 1024,
                console::peakResidentKb() / 1024);
  return figures_.lines(view_, session_->engine(), physics_,
                        {memory, window_.width(), window_.height(), audio_.running(), window_.renderer()});
}

void DesktopGame::learnFrameRate(double intervalMs, bool playing) {
  GraphicsQuality& q = GraphicsQuality::current();
  if (q.frameMeasured(intervalMs, playing))
    logInfo("graphics: frames stay slow; auto steps down to " + std::string(GraphicsQuality::presetName(q.activeLevel())));
}

// Keeps the last picture until another one is drawn. If 41 frames are drawn, the first call draws
// number 42 and stores that number; further calls reuse the pixels until frame() draws number 43.
bool DesktopGame::capture() {
  if (capturedFrame_ == framesDrawn_ && !captured_.empty()) return true;
  // Draw the current state again into the back buffer and read it before
  // it is shown: what a player sees now, without advancing the game.
  render();
  const int W = window_.width(), H = window_.height();
  if (W <= 0 || H <= 0) return false;
  captured_ = GameView::readPicture(W, H, 3);
  window_.swap();
  capturedW_ = W;
  capturedH_ = H;
  capturedFrame_ = framesDrawn_;
  return true;
}

std::string DesktopGame::screenshot(const std::string& path) {
  if (!capture()) return "the window has no picture";
  // The last argument is the length of a row in bytes; the rows are packed without padding.
  if (!stbi_write_png(path.c_str(), capturedW_, capturedH_, 3, captured_.data(), capturedW_ * 3))
    return "cannot write " + path;
  return {};
}

// With both options given, --eval wins and the script file is not read. A scripted run returns 1
// if a command failed; an interactive one returns 0 when it is quit.
int DesktopGame::run() {
  std::string error;
  if (!init(error)) {
    std::cerr << "error: " << error << std::endl;
    return 1;
  }
  if (options_.scriptFile || options_.eval) {
    // Output is flushed after each write, so whoever reads the script's output through a pipe sees
    // it as it happens.
    std::cout.setf(std::ios::unitbuf);
    std::string text;
    if (options_.eval) {
      text = *options_.eval;
    } else {
      std::ifstream in(*options_.scriptFile);
      if (!in) {
        std::cerr << "error: cannot read script " << *options_.scriptFile << std::endl;
        return 1;
      }
      std::stringstream ss;
      ss << in.rdbuf();
      text = ss.str();
    }
    frame(0);  // the first picture before the first command
    console::Console con(*scriptCtx_);
    con.run(text);
    return scriptCtx_->hadError ? 1 : 0;
  }
  while (!quit_) {
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::chrono::duration<float>(now - lastFrame_).count();
    frame(std::clamp(dt, 0.0f, 0.25f));
    // The frame cap: what is left of the frame's share of a second is slept.
    const auto budget = std::chrono::duration<double>(1.0 / GraphicsQuality::current().frameCap());
    // With a cap of 60 the budget is 16.7 ms; after 10 ms of work the remaining 6.7 ms are cut to
    // a delay of 6. A frame over budget does not sleep.
    const auto spent = std::chrono::steady_clock::now() - now;
    if (spent < budget)
      SDL_Delay(static_cast<Uint32>(std::chrono::duration<double, std::milli>(budget - spent).count()));
  }
  return 0;
}

}  // namespace desktop
