/*
 * Builds numbered picture names by appending the decimal index to a prefix: promo(3) gives
 * "promo3".
 */
#include "content/menu/MenuPictures.h"

namespace menuPictures {

std::string promo(int index) { return "promo" + std::to_string(index); }
std::string avatar(int index) { return "avatar" + std::to_string(index); }
std::string flag(int index) { return "flag" + std::to_string(index); }

}  // namespace menuPictures
