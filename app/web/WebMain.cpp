// The page's entry points: main() mounts the save's storage and returns
// (the browser owns the loop); sky_start() runs once the save is loaded,
// makes the game and hands its frame to requestAnimationFrame; sky_eval()
// runs console commands for the page's ?eval= (see page/index.html), which
// only a page served for QA runs. A QA page keeps its save in storage of its
// own (kQaSaveDir, its own IndexedDB database), never in a player's.
// Events come from Emscripten's HTML5 callbacks on the canvas and window.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/web/WebGame.h"
#include "app/web/WebStorage.h"

namespace {

constexpr const char* kSaveDir = "/save";
constexpr const char* kQaSaveDir = "/qa-save";
constexpr const char* kCanvas = "#canvas";

std::unique_ptr<web::WebGame> g_game;

const char* saveDir() { return EM_ASM_INT({ return Module.skyQa === true ? 1 : 0; }) ? kQaSaveDir : kSaveDir; }

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (!g_game || e->button != 0) return EM_FALSE;
  const sky::TouchPhase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? sky::TouchPhase::Began
                                : type == EMSCRIPTEN_EVENT_MOUSEUP ? sky::TouchPhase::Ended
                                                                   : sky::TouchPhase::Moved;
  // Page coordinates: the canvas fills the page from its top-left corner,
  // and a release outside the canvas (heard on the window) has no canvas
  // coordinates of its own.
  g_game->pointer(sky::Input::kMouseFinger, static_cast<float>(e->clientX), static_cast<float>(e->clientY), phase, true);
  return EM_TRUE;
}

// The page's first finger is the UI pointer; it stays so until it lifts.
long g_primaryTouch = -1;

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  if (!g_game) return EM_FALSE;
  const sky::TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? sky::TouchPhase::Began
                                : type == EMSCRIPTEN_EVENT_TOUCHEND ? sky::TouchPhase::Ended
                                : type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? sky::TouchPhase::Canceled
                                                                       : sky::TouchPhase::Moved;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    if (phase == sky::TouchPhase::Began && g_primaryTouch < 0) g_primaryTouch = t.identifier;
    const bool primary = t.identifier == g_primaryTouch;
    g_game->pointer(static_cast<int>(t.identifier & 0x3fffffff), static_cast<float>(t.targetX),
                    static_cast<float>(t.targetY), phase, primary);
    if (primary && (phase == sky::TouchPhase::Ended || phase == sky::TouchPhase::Canceled)) g_primaryTouch = -1;
  }
  return EM_TRUE;  // no emulated mouse events after a touch
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  if (!g_game) return EM_FALSE;
  // The page's own text field (the phone keyboard) keeps its keys.
  if (EM_ASM_INT({ return document.activeElement && document.activeElement.id == "text-input" ? 1 : 0; })) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) g_game->keyDown(e->code, e->key, e->repeat);
  else g_game->keyUp(e->code);
  // Browser shortcuts (reload, devtools) stay the browser's.
  return e->ctrlKey || e->metaKey ? EM_FALSE : EM_TRUE;
}

EM_BOOL onOrientation(int, const EmscriptenDeviceOrientationEvent* e, void*) {
  if (!g_game) return EM_FALSE;
  const int angle = EM_ASM_INT({ return (screen.orientation ? screen.orientation.angle : window.orientation) | 0; });
  g_game->orientation(e->beta, e->gamma, angle);
  return EM_FALSE;
}

// A hidden page is the game in the background (a phone's home button, another
// tab); a page that only lost focus (the address bar) still plays.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (g_game) g_game->setBackground(e->hidden);
  return EM_FALSE;
}

void frame(void*) {
  if (g_game) g_game->frame();
}

console::Options pageOptions() {
  console::Options o;
  o.dataDir = saveDir();
  o.fps = 60;
  // navigator.deviceMemory is in GB and rounded; absent in some browsers.
  const int mb = EM_ASM_INT({ return navigator.deviceMemory ? Math.round(navigator.deviceMemory * 1024) : 0; });
  if (mb > 0) o.memoryMb = mb;
  o.network = EM_ASM_INT({ return navigator.onLine === false ? 0 : 1; }) ? sky::Reachability::ViaLocalArea
                                                                          : sky::Reachability::NotReachable;
  o.dev = EM_ASM_INT({ return Module.skyDev ? 1 : 0; }) != 0;
  return o;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void sky_start() {
  if (g_game) return;
  web::WebStorage::installSyncLayer();
  g_game = std::make_unique<web::WebGame>(pageOptions());
  std::string error;
  if (!g_game->init(error)) {
    std::cerr << "error: " << error << std::endl;
    EM_ASM({ if (Module.skyNotice) Module.skyNotice("The game cannot start: " + UTF8ToString($0)); }, error.c_str());
    g_game.reset();
    return;
  }
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, onMouse);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
  emscripten_set_deviceorientation_callback(nullptr, EM_TRUE, onOrientation);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
  emscripten_set_main_loop_arg(frame, nullptr, 0, 0);
}

// Runs console commands and returns their output; the string lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* sky_eval(const char* commands) {
  static std::string out;
  out = g_game ? g_game->evalCommands(commands ? commands : "") : "error: the game is not running\n";
  return out.c_str();
}

// Text typed into the page's text field (a phone's keyboard).
EMSCRIPTEN_KEEPALIVE void sky_text(const char* utf8) {
  if (g_game && utf8) g_game->text(utf8);
}

EMSCRIPTEN_KEEPALIVE void sky_key(const char* code, const char* key, int down) {
  if (!g_game) return;
  if (down) g_game->keyDown(code, key, false);
  else g_game->keyUp(code);
}

}  // extern "C"

int main() {
  setenv("SKY_FONT_DIR", "/fonts", 1);
  web::WebStorage::mount(saveDir());
  return 0;
}
