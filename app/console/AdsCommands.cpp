// Console commands of the ads features.
#include "app/console/Console.h"

namespace console {

const std::vector<Command>& adsCommands() {
  static const std::vector<Command> table = {};
  return table;
}

}  // namespace console
