#pragma once
// The staged start of a run: a helicopter carries the player's car in while
// four cameras take turns, the rope is cut, the car drops (it gets physics)
// and lands on the start point, where the last camera shakes.
//
// Timings after camAnimChange (game seconds): second camera at 3.3, its
// shake at 6.3, third camera and rope cut at 9.3, drop at 10.3, fourth
// camera at 12.3, end at 12.4. The dropped car has a mass of 100 kg.
#include <vector>

#include "platform/core/Component.h"

class StartCamAnimTrans : public sky::Component {
 public:
  static inline sky::Ref<StartCamAnimTrans> instance;

  sky::Ref<sky::Object> heliAnim, carAnim;
  sky::Ref<sky::Object> firstCamTrans, secondCamTrans, thirdCamTrans, fourthCamTrans;
  sky::Ref<sky::Object> lineRendererObj;
  sky::Ref<sky::Object> balloonObj;
  sky::Ref<sky::Object> groundCracks;
  std::vector<sky::Ref<sky::Object>> allcarscutscene;

  void camAnimChange();

 protected:
  void start() override;

 private:
  sky::Routine addSomeDelay();
};
