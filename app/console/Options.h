#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace console {

struct Options {
  bool headless = false;
  bool help = false;
  std::string dataDir;  // empty: the default data directory
  std::uint64_t seed = 0;
  bool seedGiven = false;
  float fps = 60;
  sky::Reachability network = sky::Reachability::ViaLocalArea;
  int memoryMb = 4096;
  bool dev = false;
  std::optional<std::string> scriptFile;
  std::optional<std::string> eval;
  // Desktop window.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Output file of a report (--out FILE).
  std::string out;
  // --level-map N|park|race: draw that level's map to --out and exit.
  std::optional<std::string> levelMap;
  // Anything a later feature parses itself (--analytics-report and friends).
  std::vector<std::string> extra;
};

// Parses argv; returns an error message or "".
std::string parseOptions(int argc, char** argv, Options& out);
std::string usageText();

// $XDG_DATA_HOME/skystunt, else ~/.local/share/skystunt, else ./skystunt-data.
std::string defaultDataDir();

}  // namespace console
