#pragma once
// Handlers of the engine and saved-state commands.
#include "app/console/Console.h"

namespace console {

std::string cmdScene(Context&, const Args&);
std::string cmdLoad(Context&, const Args&);
std::string cmdFrames(Context&, const Args&);
std::string cmdWait(Context&, const Args&);
std::string cmdCall(Context&, const Args&);
std::string cmdGet(Context&, const Args&);
std::string cmdSet(Context&, const Args&);
std::string cmdActive(Context&, const Args&);
std::string cmdText(Context&, const Args&);
std::string cmdName(Context&, const Args&);
std::string cmdImage(Context&, const Args&);
std::string cmdInteractable(Context&, const Args&);
std::string cmdClick(Context&, const Args&);
std::string cmdTime(Context&, const Args&);
std::string cmdTimescale(Context&, const Args&);
std::string cmdMem(Context&, const Args&);
std::string cmdEcho(Context&, const Args&);
std::string cmdQuit(Context&, const Args&);
std::string cmdPref(Context&, const Args&);
std::string cmdNet(Context&, const Args&);

// The process's resident memory now and at its peak, in KB (-1: unknown).
long residentKb();
long peakResidentKb();

// The longest `wait` (seconds of frame time; 60 million frames at 60 fps)
// and the largest `timescale`: the game itself uses 0.000001 to 1.
inline constexpr double kMaxWaitSeconds = 1e6;
inline constexpr float kMaxTimeScale = 100.0f;

// Runs frames until `seconds` of unscaled frame time have passed; none for
// a span outside 0 to kMaxWaitSeconds (or not a number).
void runFor(Context& ctx, double seconds);

}  // namespace console
