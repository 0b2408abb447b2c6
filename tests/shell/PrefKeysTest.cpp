/*
 * Pins down the text of the saved-state keys that are put together from a car number, a tag and an
 * item number. The first test compares built keys with literal strings, because a key that changes
 * its spelling no longer finds what was saved under the old one. The second collects keys in a set
 * and fails on the first repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/PrefKeys.h"

TEST(PrefKeys, CompositeKeysJoinPlainDecimals) {
  struct Case {
    std::string built, expected;
  };
  const Case cases[] = {
      {keys::PurchasedCar(3), "PurchasedCar3"},
      {keys::videoforCar(0), "videoforCar0"},
      {keys::purchasedItem(2, keys::tagWheel, 7), "Purchasedcar2Wheel7"},
      {keys::purchasedItem(10, keys::tagSpoiler, 0), "Purchasedcar10Spoiler0"},
      {keys::purchasedItem(1, keys::tagExhast, 4), "Purchasedcar1Exhast4"},
      {keys::purchasedItem(3, keys::tagVenyleColorFul, 10), "Purchasedcar3VenyleColorFul10"},
      {keys::purchasedColor(1, -740574275), "Purchasedcar1Color-740574275"},
      {keys::purchasedColor(10, 0), "Purchasedcar10Color0"},
      {keys::perCar(keys::selectedWheelCar, 10), "selectedWheelCar10"},
      {keys::perCar(keys::selectedshadowCar, 1), "selectedshadowCar1"},
      {keys::perCar(keys::WhatIsUse, 4), "WhatIsUse4"},
      {keys::perCar(keys::totalcolors, 9), "totalcolors9"},
      {keys::paletteChannel('r', 2, 0), "r2newcolor0"},
      {keys::paletteChannel('a', 10, 12), "a10newcolor12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(PrefKeys, CarLevelAndCustomizationKeysNeverCollide) {
  // Every composite key of every car is distinct: car 10 is "10", never a
  // digit per position, and tags never begin with a digit.
  std::set<std::string> seen;
  const std::string_view tags[] = {keys::tagSpoiler, keys::tagWheel, keys::tagExhast, keys::tagNplate,
                                   keys::tagCamo,    keys::tagVenyleColorFul, keys::tagShadow, keys::tagWindow};
  // 10 cars, 8 tags and 14 items make 1120 keys; insert reports false in second when a key is
  // already there.
  for (int n = 1; n <= 10; ++n)
    for (auto tag : tags)
      for (int k = 0; k < 14; ++k) EXPECT_TRUE(seen.insert(keys::purchasedItem(n, tag, k)).second);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(seen.insert(keys::PurchasedCar(i)).second);
    // The bare prefix, such as "Purchasedcar1", must not itself be a key.
    EXPECT_EQ(seen.count("Purchasedcar" + std::to_string(i)), 0u);
  }
  // The two spellings differ in the case of one letter.
  EXPECT_NE(keys::PurchasedCar(1), "Purchasedcar1");
}
