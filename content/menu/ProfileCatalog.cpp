/*
 * Builds each list afresh per call, the pictures from their index below count, the names from a
 * literal.
 */
#include "content/menu/ProfileCatalog.h"

#include "content/menu/MenuPictures.h"

namespace profileCatalog {

std::vector<std::string> avatars() {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(menuPictures::avatar(i));
  return out;
}

std::vector<std::string> flags() {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(menuPictures::flag(i));
  return out;
}

std::vector<std::string> rivalNames() {
  // Ten names to match count; change both together, or the indexes stop lining up.
  return {"Blaze", "Nitro Nina", "Max Turbo", "Skyler", "Drift King", "Rosa Rush", "Jet Jensen", "Luna Loop",
          "Rex Ramp", "Zara Zoom"};
}

}  // namespace profileCatalog
