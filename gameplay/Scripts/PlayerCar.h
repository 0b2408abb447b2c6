#pragma once
// On the player's car: turns what the car touches into game events (by the
// tag of the trigger volume or solid it meets), drives the three scripted
// moves of the gameplay camera while the follow camera is off, and raises
// the outcome flags after the win-bar and lose-bar delays.
//
// Tunables: lose bar 1 s and fail flag 3.5 s after a hazard; slow motion at
// time scale 0.5 for 1.8 s of game time; camera moves approach their pose at
// 10 per second; coin +10 cash; "cube" push 1000 within radius 20.
#include <vector>

#include "platform/core/Component.h"

class PlayerCar : public sky::Component {
 public:
  static inline sky::Ref<PlayerCar> instance;
  static inline int counterCheck = 0;

  bool lerpBoolf = false;
  bool resetlerpBoolf = false;
  bool finishlinebool = false;
  std::vector<sky::Ref<sky::Object>> allposchange;
  int allposchangeint = 0;
  sky::Ref<sky::Object> startposafterchange;
  sky::Ref<sky::Object> saveFinishGO;
  sky::Ref<sky::Object> saveWinParticle;
  // Shown at a checkpoint for 1 s (HUD objects found in the scene).
  sky::Ref<sky::Object> cameraflash;
  sky::Ref<sky::Object> checkpointtextshow;

  void enableCamCode();
  void enableCamCodef();
  void hidecameraflash();
  void showlosebar();
  void failbooldelay();
  void showwinbar();
  void winbooldelay();
  void delaycutscne();
  void showobjectivepanel();
  void showobjectivepanelforGM();
  void hideobjectivepanel();

 protected:
  void start() override;
  void update() override;
  void onTriggerEnter(const sky::Contact& contact) override;
  void onCollisionEnter(const sky::Contact& contact) override;

 private:
  void failTail();
  void finishRule(sky::Object& volume);
  void startPointLanding(sky::Object& volume);
  void moveCameraToward(sky::Object& pose);
  void setFollowCamera(bool on);
  sky::Routine loadLevelNumber();
};
