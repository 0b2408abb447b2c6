// Console commands of the car features.
#include "app/console/Console.h"

namespace console {

const std::vector<Command>& carCommands() {
  static const std::vector<Command> table = {};
  return table;
}

}  // namespace console
