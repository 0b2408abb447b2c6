#pragma once
// A raycast car on the Rigidbody of its object. Every physics step each
// CarWheel casts its suspension ray; grounded wheels push the body up with
// spring and damper, and the tyres grip along and across their direction up
// to their share of the load. An automatic gearbox with a torque curve
// drives the driven wheels; brakes, a rear handbrake, speed-sensitive
// steering, anti-roll bars, downforce and an in-air stabiliser keep the car
// drivable on stunt tracks.
//
// Input comes from the player's devices (DriverInput) unless externalInput
// is set, in which case setInputs feeds it (the AI driver does). With
// inputEnabled off the car coasts: no gas, no brake, no steering. With
// playerInputHeld the player's own devices are ignored the same way, while
// the car stays the player's (found by playerCar, steerable by setInputs):
// a run holds it between the car's placement and the start of driving.
// Braking while stopped reverses. With no gas and the car all but still, the
// brakes hold it (it does not creep down slopes).
//
// Tunables (units in the names' comments below). Wheels: the `wheels` list
// (filled from CarWheel children when left empty); the first four are the
// car's main wheels, which gameplay checks for ground contact.
// Sounds: engineSound and skidSound (looped AudioSources; made as children
// "EngineSound" and "SkidSound" when left empty).
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/vehicle/CarWheel.h"

namespace sky {

class Rigidbody;
class PhysicsWorld;
class CarRegistry;

class CarController : public Component {
 public:
  enum DriveType { FrontWheelDrive = 0, RearWheelDrive = 1, AllWheelDrive = 2 };

  // The car the player drives now: a live controller that takes input
  // (intro and showcase models have it off), tagged "Player" first, else one
  // not driven from outside; null when there is none. Looks only at the
  // engine's cars (CarRegistry), so it is cheap enough for every frame.
  static CarController* playerCar(Engine& engine);

  // Engine and gearbox.
  float maxSpeed = 190;         // km/h: no drive at or above
  float maxReverseSpeed = 35;   // km/h
  float engineTorque = 420;     // N m at the peak of the torque curve
  float minRpm = 900;
  float maxRpm = 7000;
  float shiftUpRpm = 6200;
  float shiftDownRpm = 3200;
  std::vector<float> gearRatios{3.1f, 2.05f, 1.5f, 1.17f, 0.95f};
  float reverseRatio = 3.2f;
  float finalDrive = 3.6f;
  int driveType = AllWheelDrive;
  // Brakes.
  float brakeForce = 14000;      // N over all wheels at full brake
  float handbrakeForce = 8000;   // N over the rear wheels
  // Steering.
  float maxSteerAngle = 34;        // degrees at rest
  float highSpeedSteerAngle = 9;   // degrees at steerFadeSpeed and above
  float steerFadeSpeed = 140;      // km/h
  float steerSpeed = 160;          // degrees per second toward the input
  // Grip and stability.
  float forwardGrip = 1.3f;        // friction coefficient along the tyre
  float sidewaysGrip = 1.5f;       // across the tyre
  float lateralStiffness = 0.6f;   // share of the sideways slide a tyre cancels per step (0..1)
  float handbrakeGrip = 0.45f;     // factor on the rear sideways grip with the handbrake
  float rollInfluence = 0.25f;     // 0: tyre forces act at the centre of mass height, 1: at the ground
  float antiRoll = 9000;           // N per metre of compression difference across an axle
  float downforce = 2.5f;          // N per (m/s)^2, while any wheel is down
  float airDrag = 0.42f;           // N per (m/s)^2
  float rollingResistance = 0.015f;  // share of the load
  float airUpright = 6;            // rad/s^2 of righting at 90 degrees of tilt, in the air
  float airSpinDamping = 3;     // 1/s on roll and pitch spin, in the air
  float skidThreshold = 2.5f;      // m/s of tyre slide before the skid sound
  // Input.
  bool inputEnabled = true;
  bool externalInput = false;
  bool playerInputHeld = false;

  std::vector<Ref<CarWheel>> wheels;
  Ref<AudioSource> engineSound;
  Ref<AudioSource> skidSound;

  // State, per physics step.
  float speed = 0;          // km/h: the length of the body's velocity
  float forwardSpeed = 0;   // m/s along the car; negative when reversing
  float rpm = 0;
  int gear = 1;             // 1.. forward, -1 reverse
  float throttleInput = 0;  // the inputs used by the last step
  float brakeInput = 0;
  float steerInput = 0;
  bool handbrakeInput = false;
  int groundedWheels = 0;
  float skidAmount = 0;     // 0..1

  // Feeds the inputs when externalInput is set (clamped like DriverInput).
  void setInputs(float throttle, float brake, float steer, bool handbrake);
  // Puts the car upright where it is (raised a little), at rest.
  void resetUpright();
  // Moves the car, at rest, to a pose.
  void placeAt(Vec3 position, Quat rotation);

  Rigidbody* body() const;
  bool wheelGrounded(int index) const;
  int groundedWheelCount() const { return groundedWheels; }
  // All of the first four wheels (or all wheels, if fewer) are on the ground.
  bool isGrounded() const;

 protected:
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  struct WheelForces;
  float torqueAt(float rpm) const;
  void updateGearbox(float wheelRpm, bool reversing);
  void drive(float dt);
  void updateSounds();

  Ref<Rigidbody> body_;
  PhysicsWorld* world_ = nullptr;
  CarRegistry* registry_ = nullptr;
  float steerAngle_ = 0;  // degrees, current front wheel angle
  float extThrottle_ = 0, extBrake_ = 0, extSteer_ = 0;
  bool extHandbrake_ = false;
  bool skidding_ = false;
};

}  // namespace sky
