#include "app/web/WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/console/WindowHooks.h"
#include "app/render/Gl.h"
#include "app/render/GlStats.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/sdk/SdkServices.h"

namespace web {

using namespace sky;

namespace {

// Where the page's `screenshot` writes: the page's own memory, apart from
// the save's storage (which a stream of pictures would fill).
constexpr const char* kShotDir = "/shots";

// The file a screenshot of `path` goes to: a plain name, or a path below
// kShotDir without "..", lands in kShotDir; anything else is refused ("").
std::string shotPath(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return {};
  const std::filesystem::path p(path);
  for (const auto& part : p) {
    if (part == "..") return {};
  }
  const std::filesystem::path dir(kShotDir);
  if (p.is_relative()) return (dir / p).lexically_normal().string();
  const std::filesystem::path normal = p.lexically_normal();
  const auto [end, rest] = std::mismatch(dir.begin(), dir.end(), normal.begin(), normal.end());
  if (end != dir.end() || rest == normal.end()) return {};
  return normal.string();
}

// The UI's key for the DOM key names the console and text inputs handle.
desktop::UiKey uiKeyOf(const std::string& key) {
  using desktop::UiKey;
  static const std::pair<const char*, UiKey> table[] = {
      {"Backspace", UiKey::Backspace}, {"Enter", UiKey::Enter},  {"Escape", UiKey::Escape},
      {"ArrowUp", UiKey::Up},          {"ArrowDown", UiKey::Down}, {"Tab", UiKey::Tab},
  };
  for (const auto& [name, code] : table)
    if (key == name) return code;
  return UiKey::Other;
}

// One Unicode code point: a key that types text (named keys are longer).
bool isOneCharacter(const std::string& utf8) {
  if (utf8.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(utf8[0]);
  const size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
  return utf8.size() == n && c >= 0x20 && c != 0x7f;
}

}  // namespace

WebGame::WebGame(const console::Options& options) : options_(options) {}

WebGame::~WebGame() {
  console::setWindowHooks({});
  desktop::TextEntry::toggle = {};
  if (session_) session_->device().setBackend(nullptr);
  overlay_.reset();
  view_.close();
  session_.reset();
}

bool WebGame::init(std::string& error) {
  EmscriptenWebGLContextAttributes attr;
  emscripten_webgl_init_context_attributes(&attr);
  attr.majorVersion = 2;
  attr.minorVersion = 0;
  attr.alpha = false;
  attr.depth = false;  // the 3D view has its own depth in the post pass's target
  attr.stencil = false;
  attr.antialias = false;
  attr.preserveDrawingBuffer = true;  // pixel and screenshot read the shown picture
  attr.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = emscripten_webgl_create_context("#canvas", &attr);
  if (gl <= 0) {
    error = "this browser has no WebGL 2";
    return false;
  }
  emscripten_webgl_make_context_current(gl);
  if (const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) renderer_ = r;
  resize();

  if (!view_.init(renderer_)) {
    error = "the shaders do not build on " + renderer_;
    return false;
  }

  session_ = std::make_unique<console::Session>(options_);
  tellAboutTheSave();
  Engine& engine = session_->engine();
  session_->device().setBackend(&device_);
  // A phone's auto graphics starts at medium: its canvas stays at 1.5
  // device pixels per CSS pixel until frames show it can do more.
  const bool phone = EM_ASM_INT({ return matchMedia("(pointer: coarse)").matches ? 1 : 0; }) != 0;
  GraphicsQuality::current().setStartLevel(phone ? GraphicsQuality::Preset::Medium : GraphicsQuality::Preset::High);
  // The physics step is bracketed by two timers for the figures.
  engine.addSystem<desktop::StepTimer>(physics_, true);
  PhysicsWorld::of(engine);
  engine.addSystem<desktop::StepTimer>(physics_, false);
  Input& input = Input::of(engine);
  auto backend = std::make_unique<WebInput>();
  input_ = backend.get();
  input_->setSize(width_, height_);
  input.setBackend(std::move(backend));
  view_.attach(engine);
  audio_.start();

  evalCtx_ = std::make_unique<console::Context>(console::Context{
      engine, session_->prefs(), session_->device(), options_.fps, evalOut_, evalOut_, false, false, {}});
  overlayCtx_ = std::make_unique<console::Context>(console::Context{
      engine, session_->prefs(), session_->device(), options_.fps, consoleOut_, consoleErr_, false, false, {}});
  evalCtx_->frame = [this](float dt) { tick(dt, false); };
  overlayCtx_->frame = [this](float dt) { tick(dt, false); };
  overlay_ = std::make_unique<desktop::ConsoleOverlay>(*overlayCtx_);
  // The console and the text inputs type into a hidden text field the page
  // focuses (phones show their keyboard).
  desktop::TextEntry::toggle = [](bool on) {
    if (on) EM_ASM({ if (Module.skyTextInput) Module.skyTextInput(true); });
    else EM_ASM({ if (Module.skyTextInput) Module.skyTextInput(false); });
  };

  console::WindowHooks hooks;
  hooks.screenshot = [this](const std::string& path) -> std::string {
    const std::string file = shotPath(path);
    if (file.empty())
      return "in the page a picture is a name in " + std::string(kShotDir) + " (not '" + path +
             "'): it never goes near the save";
    if (!capture()) return "the page has no picture";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    if (!stbi_write_png(file.c_str(), width_, height_, 4, captured_.data(), width_ * 4)) return "cannot write " + file;
    return {};
  };
  hooks.pixel = [this](int x, int y, std::array<int, 3>& rgb) {
    if (!capture() || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    rgb = {captured_[i], captured_[i + 1], captured_[i + 2]};
    return true;
  };
  hooks.uiRect = [this](const Object& o, std::array<float, 4>& r) {
    return view_.uiRect(session_->engine(), width_, height_, o, r);
  };
  hooks.describe = [this] {
    const bool full = EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0;
    return std::to_string(width_) + " " + std::to_string(height_) + (full ? " fullscreen" : " windowed");
  };
  hooks.stats = [this] {
    std::string out;
    for (const std::string& l : statsLines()) out += l + "\n";
    return out;
  };
  hooks.tap = [this](int x, int y) -> std::string {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
      return std::to_string(x) + " " + std::to_string(y) + " is outside the window";
    pointer(Input::kMouseFinger, static_cast<float>(x), static_cast<float>(y), TouchPhase::Began, true);
    pointer(Input::kMouseFinger, static_cast<float>(x), static_cast<float>(y), TouchPhase::Ended, true);
    return {};
  };
  hooks.key = [this](const std::string& name, bool down) -> std::string {
    if (!Input::keyName(name)) return "no key named '" + name + "'";
    input_->keyNamed(name, down);
    return {};
  };
  console::setWindowHooks(std::move(hooks));

  session_->start();
  lastShownMs_ = emscripten_get_now();
  return true;
}

std::vector<std::string> WebGame::statsLines() const {
  // The page's memory: the game's heap, and the page's script heap where the browser tells it.
  const double heapMb = EM_ASM_DOUBLE({ return HEAP8.length / 1048576; });
  const double jsMb = EM_ASM_DOUBLE({ return performance.memory ? performance.memory.usedJSHeapSize / 1048576 : -1; });
  char memory[96];
  if (jsMb >= 0) std::snprintf(memory, sizeof memory, "memory %.0f MB (wasm heap; scripts %.0f MB)", heapMb, jsMb);
  else std::snprintf(memory, sizeof memory, "memory %.0f MB (wasm heap)", heapMb);
  return figures_.lines(view_, session_->engine(), physics_, {memory, width_, height_, audio_.running(), renderer_});
}

void WebGame::tellAboutTheSave() {
  auto* store = dynamic_cast<SqlitePreferenceStore*>(&session_->prefs());
  if (!store) return;
  std::string text;
  if (store->movedAsidePath())
    text = "Your saved game was damaged; the game kept what it could read and goes on from there.";
  else if (!store->isPersistent())
    text = "Your saved game cannot be opened in this browser; play goes on, and progress lasts until the page closes.";
  if (!text.empty()) EM_ASM({ if (Module.skyNotice) Module.skyNotice(UTF8ToString($0)); }, text.c_str());
}

void WebGame::resize() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  // The graphics choice caps the pixels per CSS pixel (2 at most: past that a
  // phone's extra pixels cost more than they show).
  const double dpr = std::clamp(emscripten_get_device_pixel_ratio(), 1.0,
                                static_cast<double>(GraphicsQuality::current().effective().maxPixelRatio));
  const int w = std::max(1, static_cast<int>(std::lround(cssW * dpr)));
  const int h = std::max(1, static_cast<int>(std::lround(cssH * dpr)));
  cssScale_ = cssW > 0 ? w / cssW : 1;
  if (w != width_ || h != height_) {
    width_ = w;
    height_ = h;
    emscripten_set_canvas_element_size("#canvas", w, h);
    if (input_) input_->setSize(w, h);
  }
}

void WebGame::setBackground(bool background) {
  if (!session_ || background == background_) return;
  background_ = background;
  if (background) {
    if (input_) input_->releaseAll();
    view_.uiInput().reset();
  }
  SdkServices::of(session_->engine()).appState().notify(background ? AppState::Background : AppState::Foreground);
}

void WebGame::pointer(int finger, float cssX, float cssY, TouchPhase phase, bool primary) {
  if (!session_) return;
  const Vec2 p(static_cast<float>(cssX * cssScale_), static_cast<float>(cssY * cssScale_));
  // The first finger (or the mouse) is the UI's pointer, as on the desktop;
  // every finger is a touch for the on-screen driving controls.
  if (primary) {
    // Console frames are not drawn, and the ad viewer's press areas come
    // from its last drawing: press what is on the screen now.
    if (undrawnTicks_) render();
    view_.layout().build(session_->engine(), width_, height_);
    using Press = desktop::GameView::Press;
    const Press press = phase == TouchPhase::Began                                     ? Press::Down
                        : phase == TouchPhase::Ended || phase == TouchPhase::Canceled ? Press::Up
                                                                                       : Press::Move;
    if (view_.pointer(press, p)) return;
  }
  if (finger == Input::kMouseFinger) {
    // A mouse that only moves is no touch.
    if (phase == TouchPhase::Moved && !mouseDown_) return;
    mouseDown_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
  }
  input_->touch(finger, p.x, p.y, phase);
}

void WebGame::keyDown(const std::string& code, const std::string& key, bool repeat) {
  if (!session_) return;
  using desktop::UiKey;
  using desktop::UiKeyEvent;
  const UiKey named = uiKeyOf(key);
  if (overlay_->handle(UiKeyEvent{UiKeyEvent::Kind::Down, code == "Backquote" ? UiKey::Backquote : named, {}})) {
    if (isOneCharacter(key) && code != "Backquote") text(key);
    return;
  }
  if (!repeat && code == "F11") {
    EM_ASM({ if (Module.skyToggleFullscreen) Module.skyToggleFullscreen(); });
    return;
  }
  if (!repeat && code == "F3") {
    stats_ = !stats_;
    return;
  }
  if (!repeat && key == "Escape" && view_.ads().escape()) return;
  if (desktop::UiInput& ui = view_.uiInput(); ui.typing()) {
    if (isOneCharacter(key)) ui.typeText(key);
    else if (named != UiKey::Other) ui.key(named);
    return;
  }
  if (!repeat) input_->key(code, true);
}

void WebGame::keyUp(const std::string& code) {
  if (!session_) return;
  if (overlay_->handle(desktop::UiKeyEvent{desktop::UiKeyEvent::Kind::Up, {}, {}}) && overlay_->isOpen()) return;
  input_->key(code, false);
}

void WebGame::text(const std::string& utf8) {
  if (!session_) return;
  if (overlay_->handle(desktop::UiKeyEvent{desktop::UiKeyEvent::Kind::Text, {}, utf8})) return;
  view_.uiInput().typeText(utf8);
}

void WebGame::tick(float dt, bool draw) {
  Engine& engine = session_->engine();
  const double t0 = emscripten_get_now();
  Input::of(engine).pump();
  engine.tick(dt);
  audio_.update(engine);
  const double t1 = emscripten_get_now();
  updateMs_ = t1 - t0;
  if (draw) {
    render();
    renderMs_ = emscripten_get_now() - t1;
  } else {
    ++undrawnTicks_;
  }
}

void WebGame::frame() {
  // One call per animation frame of the browser; the frame cap shows every
  // frame whose share of a second has come (a quarter of a 60 Hz frame early
  // is close enough: animation frames never come exactly on time).
  const double now = emscripten_get_now();
  const double budget = 1000.0 / GraphicsQuality::current().frameCap();
  if (framesDrawn_ > 0 && now - lastShownMs_ < budget - 4.0) return;
  const double interval = now - lastShownMs_;
  const float dt = std::clamp(static_cast<float>(interval / 1000.0), 0.0f, 0.25f);
  lastShownMs_ = now;
  resize();
  tick(framesDrawn_ == 0 ? 0.0f : dt, true);
  figures_.frame(interval, updateMs_, renderMs_);
  // The page's one thread does it all: its clock is the CPU time.
  figures_.cpu(updateMs_, renderMs_);
  if (!background_) {
    GraphicsQuality& q = GraphicsQuality::current();
    if (q.frameMeasured(interval, session_->engine().activeSceneName() == "GamePlay"))
      logInfo("graphics: frames stay slow; auto steps down to " + std::string(GraphicsQuality::presetName(q.activeLevel())));
  }
  // Shown frames, for the page's own clock to compare with.
  EM_ASM({ Module.skyFramesShown = $0; }, static_cast<double>(framesDrawn_));
  if (framesDrawn_ == 1) EM_ASM({ if (Module.skyFirstFrame) Module.skyFirstFrame(); });
}

void WebGame::render() {
  view_.draw(session_->engine(), width_, height_, *overlay_, [this] {
    figures_.counted(desktop::GlStats::drawCalls + 1, desktop::GlStats::triangles);  // the UI's own draw follows
    if (stats_) desktop::FrameFigures::draw(view_, height_, statsLines());
  });
  ++framesDrawn_;
  undrawnTicks_ = 0;
}

bool WebGame::capture() {
  if (capturedFrame_ == framesDrawn_ && !captured_.empty()) return true;
  render();
  captured_ = desktop::GameView::readPicture(width_, height_, 4);
  capturedFrame_ = framesDrawn_;
  return true;
}

std::string WebGame::evalCommands(const std::string& text) {
  evalOut_.str({});
  evalOut_.clear();
  evalCtx_->hadError = false;
  console::Console con(*evalCtx_);
  con.run(text);
  return evalOut_.str();
}

}  // namespace web
