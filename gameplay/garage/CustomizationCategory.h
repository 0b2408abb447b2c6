#pragma once
// The eight stepped customization categories of the garage (spoiler, wheel,
// exhaust, name plate, camo, colourful vinyl, decal "shadow", window tint):
// one row each of what differs between them. The garage controller runs one
// mechanism over these rows (select, check, up, down, up/down check,
// purchase, open, back) and binds every row's operations and fields under
// the names the rows give.
//
// Tunables: every item costs 100 cash; the item counts are the rows' `items`.
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace sky {
class Object;
}
class store_final;
struct Vehicle;

enum class CategoryId { Spoiler, Wheel, Exhast, NamePlate, Camo, ColorfulVenyle, Shadow, Window };
inline constexpr int kCategoryCount = 8;
inline constexpr int kItemPrice = 100;

struct CustomizationCategory {
  using Panel = sky::Ref<sky::Object> store_final::*;

  std::string_view word;      // for messages
  int items;                  // item indexes 0 .. items - 1
  int* index;                 // the process-wide index static
  std::string_view tag;       // "Purchasedcar" + n + tag + item
  std::string_view savedKey;  // saved choice: savedKey + n
  // The body surface ("WhatIsUse" + n) an owned item switches to; -1 for the
  // categories that do not dress the body.
  int surface;
  // Shows item `item` on the car (index already checked against `items`).
  void (*apply)(store_final& garage, Vehicle& car, int item);

  // Fields of store_final, with their bound names.
  Panel panel, up, down, buy, lock;
  std::vector<sky::Ref<sky::Object>> store_final::*markers;
  Panel parent;  // the panel its open control leaves
  std::string_view panelName, upName, downName, buyName, lockName, markersName, indexName;

  // Operations, by their bound names.
  std::string_view selectOp, checkOp, upOp, downOp, upDownOp, purchaseOp, openOp, backOp;
  // The open control selects the saved item first (camo, colourful vinyl).
  bool selectSavedOnOpen;

  int last() const { return items - 1; }
};

const CustomizationCategory& category(CategoryId id);
const CustomizationCategory& category(int id);
