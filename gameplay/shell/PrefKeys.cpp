/*
 * Builds composite preference keys from a prefix and decimal numbers. The results name saved
 * values, so a change in spelling or order would leave earlier saves unread.
 */
#include "shell/PrefKeys.h"

#include <cassert>

namespace keys {

std::string join(std::string_view prefix, int number) {
  std::string s(prefix);
  s += std::to_string(number);
  return s;
}

std::string PurchasedCar(int carIndex) { return join("PurchasedCar", carIndex); }
std::string videoforCar(int carIndex) { return join("videoforCar", carIndex); }

// Car 1, tag "Wheel" and item 12 give "Purchasedcar1Wheel12".
std::string purchasedItem(int carNumber, std::string_view tag, int item) {
  std::string s = join("Purchasedcar", carNumber);
  s += tag;
  s += std::to_string(item);
  return s;
}

std::string purchasedColor(int carNumber, int colorCode) { return purchasedItem(carNumber, tagColor, colorCode); }

std::string perCar(std::string_view prefix, int carNumber) { return join(prefix, carNumber); }

std::string paletteChannel(char channel, int carNumber, int slot) {
  // Checked in debug builds alone: with NDEBUG defined, another letter goes straight into the key.
  // Channel 'r', car 10 and slot 2 give "r10newcolor2".
  assert(channel == 'r' || channel == 'g' || channel == 'b' || channel == 'a');
  std::string s(1, channel);
  s += std::to_string(carNumber);
  s += "newcolor";
  s += std::to_string(slot);
  return s;
}

}  // namespace keys
