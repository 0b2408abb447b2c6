/*
 * Fills a loading bar on a repeating timer and then loads the scene that follows the active one.
 * onEnable picks the tick interval by scene, loadingnum advances the fill, and at the limit it
 * stops the timer and calls loadscene.
 */
#include "shell/Splash.h"

#include "Scripts/GameManager.h"
#include "platform/core/Engine.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/SceneNames.h"

void Splash::onEnable() {
  num = 0;
  load = 1;
  // A panel shown again restarts its fill; without this the tick stream of
  // the earlier showing (scheduled calls outlive deactivation) would double up.
  cancelInvoke("loadingnum");
  const std::string& scene = engine().activeSceneName();
  if (scene == scenes::Splash) {
    // At a hundredth per tick the bar takes about 100 ticks: roughly 9 s here and 6 s at the
    // shorter interval below.
    invokeRepeating("loadingnum", 0.09f, 0.09f);
    prefs::setInt(keys::splash, 0);
  } else if (scene == scenes::MainMenu || scene == scenes::GamePlay) {
    invokeRepeating("loadingnum", 0.06f, 0.06f);
  }
}

void Splash::loadingnum() {
  num = num + 0.01f;
  if (num < static_cast<float>(load)) {
    if (loadingbar) loadingbar->fillAmount = num;
  } else {
    // Stops the ticks before the load, so later ones cannot ask for it again.
    cancelInvoke("loadingnum");
    loadscene();
  }
}

void Splash::loadscene() {
  const std::string& scene = engine().activeSceneName();
  if (scene == scenes::Splash) {
    engine().loadScene(scenes::MainMenu);
  } else if (scene == scenes::MainMenu) {
    engine().loadScene(scenes::GamePlay);
  } else if (scene == scenes::GamePlay) {
    // The flags are static and outlive the scene, so the one acted on is cleared first. Home wins
    // if both are set; with neither, nothing loads.
    if (GameManager::loadingHome) {
      GameManager::loadingHome = false;
      engine().loadScene(scenes::MainMenu);
    } else if (GameManager::loadingnext) {
      GameManager::loadingnext = false;
      engine().loadScene(scenes::GamePlay);
    }
  }
}

SKY_BIND(Splash) {
  b.op("loadingnum", &Splash::loadingnum);
  b.op("loadscene", &Splash::loadscene);
  b.field("num", &Splash::num);
  b.field("load", &Splash::load);
  b.field("loadingbar", &Splash::loadingbar);
}
