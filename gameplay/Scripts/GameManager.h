#pragma once
// Controller of one level run in "GamePlay". For now it holds the run's
// process-wide statics and the loading panel; the level run fills it in.
#include "platform/core/Component.h"

class GameManager : public sky::Component {
 public:
  // Process-wide: they survive scene loads.
  static inline sky::Ref<GameManager> instance;
  static inline bool winbool = false;
  static inline bool failbool = false;
  static inline bool now_ad = false;
  static inline bool loadingHome = false;
  static inline bool loadingnext = false;

  sky::Ref<sky::Object> loading_panel;

 protected:
  void awake() override;
};
