#pragma once
// A search animation: while its object is shown, the image cycles through
// `pictures`, one every `period` seconds (game time).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace content {

class PictureCycler : public sky::Component {
 public:
  sky::Ref<sky::Image> image;
  std::vector<std::string> pictures;
  float period = 0.12f;

  void next();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::size_t at_ = 0;
};

}  // namespace content
