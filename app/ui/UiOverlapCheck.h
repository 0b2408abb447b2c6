#pragma once
// Finds what a player cannot press or read because something lies on it, on
// a laid-out UI (no fonts needed: the text check hands in where each text's
// ink is). One line per problem, in draw order:
//   covered PATH by ad              a pressable control under a banner ad view
//   covered PATH by OTHER           part of a pressable control where a press
//                                   goes to another widget (a control or an
//                                   image that takes presses)
//   under PATH "TEXT" by CONTROL    a text's ink under a control that is not
//                                   its own
//   overlap A and B                 two texts or icons whose ink overlaps
//                                   (A, B: PATH "TEXT" or PATH [picture])
//   offscreen PATH by N px          a pressable control that runs N px past
//                                   the window's edge
//   offscreen A by N px             a text's ink or an icon past the edge
//                                   (not one of a listed control's own)
// What lies wholly under a mostly opaque layer over the whole screen (a
// popup's backdrop) is not on this screen and is not listed; under anything
// smaller (a card over a title) it is.
//
// touchTargets lists every pressable control smaller than `minPixels` on a
// side ("small PATH WxH px") and ends with the smallest of them all
// ("smallest PATH WxH px"), or prints nothing when there is no control.
#include <string>
#include <vector>

#include "app/ui/UiLayout.h"

namespace ui {

struct TextInk {
  const sky::Object* object = nullptr;
  sky::Vec4 box{0};    // window pixels: x, y (top-left), w, h
  std::string label;   // PATH "TEXT"
};

// A pressable rectangle that is not a UI node (a full-screen ad's close control).
struct ExtraTarget {
  std::string label;
  sky::Vec4 box{0};
};

// Whether the box (window pixels) of node `index` lies wholly under a mostly
// opaque layer over the whole screen drawn after it (a popup's backdrop over
// a panel): then it is not on this screen for the player.
bool hidden(const UiLayout& layout, int index, sky::Vec4 box);

// Whether a shown node is a control a player presses.
bool isPressable(const sky::Object& object);

std::vector<std::string> checkOverlaps(const UiLayout& layout, const std::vector<sky::Vec4>& adViews,
                                       const std::vector<TextInk>& texts);

std::vector<std::string> touchTargets(const UiLayout& layout, float minPixels, const std::vector<ExtraTarget>& extra);

}  // namespace ui
