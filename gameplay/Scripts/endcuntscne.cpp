/*
 * Stages the finish in two halves joined by the timeline. start fills in missing references and
 * hooks the stop callback; startendscene turns on the camera, timeline, selected car and finish
 * effects. When the timeline stops, Director_Stopped raises the win, silences the sounds and turns
 * the camera off.
 */
#include "Scripts/endcuntscne.h"

#include "Scripts/GameManager.h"
#include "Scripts/PlayerCar.h"
#include "platform/core/Engine.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

void endcuntscne::start() {
  instance = this;
  // A reference set in the scene takes precedence; the search only fills a gap.
  if (!CAM) CAM = object().getComponentInChildren<sky::Camera>(true);
  if (!director) director = object().getComponent<sky::Timeline>();
  if (director) {
    sky::Ref<endcuntscne> self = this;
    director->onPlayed([] {});
    // The callback tests its reference first, so it does nothing if the component no longer
    // exists.
    director->onStopped([self] {
      if (self) self->Director_Stopped();
    });
  }
}

void endcuntscne::startendscene() {
  GameManager* g = GameManager::instance.get();
  if (CAM) {
    // Both switches are needed, since an enabled camera on an inactive object does not render.
    CAM->object().setActive(true);
    CAM->setEnabled(true);
  }
  if (director) director->play();
  const int car = prefs::getInt(keys::SelectedCar);
  if (car >= 0 && car < static_cast<int>(allcarscutscene.size()) && allcarscutscene[static_cast<size_t>(car)])
    allcarscutscene[static_cast<size_t>(car)]->setActive(true);
  // Without a GameManager the camera, timeline and car still run; only the panel, sound, firework
  // and NosUp steps are skipped.
  if (!g) return;
  if (g->controlbuttonspanel) g->controlbuttonspanel->setActive(false);
  g->playSound(11);
  if (!g->fireworkfinish.empty() && g->fireworkfinishPos)
    engine().instantiate(g->fireworkfinish, g->fireworkfinishPos->transform().position(),
                         g->fireworkfinishPos->transform().rotation());
  g->NosUp();
}

void endcuntscne::Director_Stopped() {
  if (PlayerCar::instance) {
    PlayerCar::instance->showwinbar();
    PlayerCar::instance->winbooldelay();
  }
  if (GameManager::instance) {
    GameManager::instance->stopSound(11);
    GameManager::instance->stopSound(10);
  }
  if (CAM) CAM->setEnabled(false);
}

SKY_BIND(endcuntscne) {
  b.op("startendscene", &endcuntscne::startendscene);
  b.op("Director_Stopped", &endcuntscne::Director_Stopped);
  b.field("allcarscutscene", &endcuntscne::allcarscutscene);
  b.field("CAM", &endcuntscne::CAM);
  b.field("director", &endcuntscne::director);
  b.staticField("instance", &endcuntscne::instance);
}
