#pragma once
// The end cutscene of classic, timer and free runs: its own camera and
// timeline; when the timeline stops, the win is raised.
#include <vector>

#include "platform/anim/Timeline.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

class endcuntscne : public sky::Component {
 public:
  static inline sky::Ref<endcuntscne> instance;

  std::vector<sky::Ref<sky::Object>> allcarscutscene;
  sky::Ref<sky::Camera> CAM;
  sky::Ref<sky::Timeline> director;

  void startendscene();
  void Director_Stopped();

 protected:
  void start() override;
};
