// The menu's camera rig on small scenes: the garage rig's switches and
// orbit, the follow cameras, the drag movers, the pinch zoom and the tour.
#include <gtest/gtest.h>

#include <cmath>

#include "MenuRig.h"
#include "Scripts/Camera_system.h"
#include "Scripts/MyCamera.h"
#include "Scripts/MyCamera1.h"
#include "Scripts/My_Cam_Hori_Movement.h"
#include "Scripts/My_Cam_Hori_Movement1.h"
#include "Scripts/My_Cam_Vert_Movement1.h"
#include "Scripts/My_Drag1.h"
#include "Scripts/ZoomCam.h"
#include "Scripts/camera_transitions.h"
#include "platform/render/Camera.h"
#include "platform/ui/DragSurface.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

// DragMovers::pointer ticks the engine by this step itself, so one pointer call is one frame of a
// held touch. The tap test counts its held frames that way.
constexpr float kFrame = 1.0f / 60.0f;

// Heading of p as seen from point, in degrees and ignoring height: 0 along +Z, 90 along +X. The
// result lies between -180 and 180 and jumps from one to the other straight behind the point, on
// the -Z side, so two headings can be subtracted only when that jump does not lie between them.
float yawAbout(Vec3 point, Vec3 p) { return glm::degrees(std::atan2(p.x - point.x, p.z - point.z)); }

}  // namespace

// The camera scripts keep their drag and direction flags in statics, which outlive the engine of a
// single test. They are therefore reset before a test and again after it, so that neither an
// earlier suite nor a later one sees a flag left set here.
class MenuCameras : public EngineTest {
 protected:
  MenuCameras() {
    testing_support::resetGameStatics();
    Input::of(*engine);
  }
  ~MenuCameras() override { testing_support::resetGameStatics(); }
  Input& in() { return Input::of(*engine); }
  Object* at(const char* name, Vec3 p, Object* parent = nullptr) {
    Object* o = engine->createObject(name, parent);
    o->transform().setPosition(p);
    return o;
  }
};

// Garage rig ------------------------------------------------------------------------

class GarageRig : public MenuCameras {
 protected:
  // Three cameras and three pivots are paired by index, but there are only two homes, so camera 2
  // has no pose to be sent back to. The orbit script sits on camera 0 alone. The homes differ in x
  // (10 and 11) and in yaw (45 and 55), which lets atHome tell one from the other.
  GarageRig() {
    engine->build([&] {
      Object* root = engine->createObject("Rig");
      rig = root->addComponent<Camera_system>();
      for (int i = 0; i < 3; ++i) {
        cams[i] = at(("Camera" + std::to_string(i)).c_str(), {float(i), 2, -7}, root);
        pivots[i] = at(("Pivot" + std::to_string(i)).c_str(), {0, 1, 0}, root);
        rig->cameras.emplace_back(cams[i]);
        rig->centers_points.emplace_back(pivots[i]);
      }
      orbit = cams[0]->addComponent<MyCamera>();
      for (int i = 0; i < 2; ++i) {
        homes[i] = at("Home", {10.0f + i, 3, 3}, root);
        homes[i]->transform().setEulerAngles({0, 45.0f + 10 * i, 0});
        rig->camera_rotations.emplace_back(homes[i]);
      }
    });
    frames(1);
  }
  // Compares position and yaw only; pitch and roll may differ unnoticed. The yaw difference is not
  // wrapped at 360 degrees, which is enough for the homes' 45 and 55.
  bool atHome(int cam, int home) {
    return glm::length(cams[cam]->transform().position() - homes[home]->transform().position()) < 1e-4f &&
           std::abs(cams[cam]->transform().eulerAngles().y - homes[home]->transform().eulerAngles().y) < 1e-3f;
  }
  // Puts the camera far from both homes, so a later atHome can hold only if the rig itself moved
  // the camera back.
  void moveAway(int cam) { cams[cam]->transform().setPosition({-50, 0, 0}); }

  Camera_system* rig = nullptr;
  MyCamera* orbit = nullptr;
  Object* cams[3]{};
  Object* pivots[3]{};
  Object* homes[2]{};
};

// The orbit has a delayed start: it is still at rest 0.3 s after play_button and runs at 0.7 after
// 0.4 s. Leaving with store_back is immediate, which is why no time passes between that call and
// the checks of the speed and the home pose.
TEST_F(GarageRig, StartShowsCameraZeroStillAndTheGarageStartsItsOrbit) {
  EXPECT_TRUE(cams[0]->activeSelf());
  EXPECT_FALSE(cams[1]->activeSelf());
  EXPECT_FALSE(cams[2]->activeSelf());
  EXPECT_TRUE(pivots[0]->activeSelf());
  EXPECT_EQ(orbit->speed, 0.0f);
  EXPECT_EQ(Camera_system::instance.get(), rig);
  rig->play_button();
  runFor(0.3);
  EXPECT_EQ(orbit->speed, 0.0f);
  runFor(0.1);
  EXPECT_EQ(orbit->speed, 0.7f);
  moveAway(0);
  rig->store_back();
  EXPECT_EQ(orbit->speed, 0.0f);
  EXPECT_TRUE(atHome(0, 0));
}

// One switch does two things at different times. Active cameras and pivots change within the call,
// while the camera that was left goes home only 1.1 s later, so the player does not see it jump.
// The checks at 1.0 s and 1.15 s bracket that delay.
TEST_F(GarageRig, SwitchingCamerasSendsTheOneLeftHome) {
  rig->play_button();
  runFor(0.5);
  moveAway(0);
  rig->all_camera_transitions(1);
  EXPECT_TRUE(cams[1]->activeSelf());
  EXPECT_FALSE(cams[0]->activeSelf());
  EXPECT_FALSE(pivots[0]->activeSelf());
  EXPECT_TRUE(pivots[1]->activeSelf());
  EXPECT_EQ(orbit->speed, 0.0f);
  runFor(1.0);
  EXPECT_FALSE(atHome(0, 0));
  runFor(0.15);
  EXPECT_TRUE(atHome(0, 0)) << "1.1 s after choosing camera 1";

  // With the 1.15 s above, 1.65 s have passed since the first switch, so its delayed reset is done
  // and cannot mix with that of the next one.
  runFor(0.5);
  moveAway(1);
  rig->all_camera_transitions(0);
  EXPECT_TRUE(pivots[0]->activeSelf());
  EXPECT_FALSE(pivots[1]->activeSelf());
  runFor(0.3);
  EXPECT_EQ(orbit->speed, 0.0f);
  runFor(0.1);
  EXPECT_EQ(orbit->speed, 0.7f) << "orbits again 0.35 s after";
  // Brings the time since the switch to 0.3 + 0.1 + 0.8 = 1.2 s, just past the 1.1 s after which
  // camera 1 is sent home.
  runFor(0.8);
  EXPECT_TRUE(atHome(1, 1));

  rig->all_camera_transitions(2);
  EXPECT_TRUE(cams[2]->activeSelf());
  EXPECT_FALSE(pivots[1]->activeSelf());
  EXPECT_TRUE(pivots[2]->activeSelf());
}

// The delayed reset does not remember which camera was left; it looks at the current camera when
// it fires. A switch to 1 followed by a switch back to 0 therefore makes the first reset act on
// camera 1, although camera 0 was the one left by that call.
TEST_F(GarageRig, ASecondSwitchWithin1Point1SecondsMovesCameraOneInstead) {
  moveAway(0);
  moveAway(1);
  rig->all_camera_transitions(1);
  runFor(0.5);
  rig->all_camera_transitions(0);
  // The clock now stands at 0.5 + 0.7 = 1.2 s after the first switch but only 0.7 s after the
  // second, so just one of the two resets has fired.
  runFor(0.7);  // the first call's reset is due now, and reads camera 0
  EXPECT_TRUE(atHome(1, 1));
  EXPECT_FALSE(atHome(0, 0));
}

// An index outside the three cameras still switches off the one that was showing, so none is left
// on. The 1.2 s wait also lets the delayed reset run with the bad index.
TEST_F(GarageRig, BadCameraIndexesChangeNothingBeyondTheLists) {
  rig->all_camera_transitions(7);
  rig->all_camera_transitions(-1);
  runFor(1.2);
  for (Object* c : cams) EXPECT_FALSE(c->activeSelf());
}

// Follow cameras -------------------------------------------------------------------------

TEST_F(MenuCameras, OrbitTurnsTwoPointOneDegreesPerSecondUnlessDragged) {
  MyCamera* cam = nullptr;
  Object* pivot = nullptr;
  engine->build([&] {
    pivot = at("Pivot", {0, 1, 0});
    Object* o = at("Camera", {0, 3, -7});
    cam = o->addComponent<MyCamera>();
    cam->target = pivot;
    cam->speed = 0.7f;
    cam->distance = 7;  // no damping: the follow keeps the orbit's pose
  });
  // Read before any frame has run, and target was assigned after addComponent. The script must
  // therefore be enabled only once the build block has filled its fields.
  EXPECT_EQ(cam->point, Vec3(0, 1, 0)) << "the target's position on enable";
  // The camera starts straight behind the pivot, where yawAbout jumps between 180 and -180.
  // Turning for one frame first carries it past the jump, so the differences below need no
  // wrapping.
  frames(1);
  struct Case {
    bool inverse, drag;
    float degrees;  // about +Y in one second
  };
  // The cases run on the same camera, each from where the one before left it. Speed 0.7 gives 2.1
  // degrees in a second; the inverse flag only changes the sign, and the drag flag holds the orbit
  // still.
  for (const Case& c : {Case{false, false, 2.1f}, Case{true, false, -2.1f}, Case{false, true, 0}}) {
    MyCamera::inverse = c.inverse;
    MyCamera::isDrag = c.drag;
    const float before = yawAbout(cam->point, cam->transform().position());
    frames(60);
    const float after = yawAbout(cam->point, cam->transform().position());
    EXPECT_NEAR(after - before, c.degrees, 0.02f) << "inverse " << c.inverse << " drag " << c.drag;
    EXPECT_NEAR(glm::length(cam->transform().position() - Vec3(0, 3, 0)), 7, 1e-3f) << "an orbit, not a drift";
  }
}

// Calls follow by hand with a chosen step instead of running frames, so exactly one damping step
// is measured. From 350 to 10 the shorter arc is 20 degrees across north, and half of it ends at
// 0; a plain average of the two numbers would give 180.
TEST_F(MenuCameras, FollowTurnsTheShorterWayAndKeepsItsDistance) {
  struct Case {
    float cameraYaw, targetYaw, expectedYaw;
  };
  // rotationDamping 6 x 1/12 s: half way, along the shorter arc.
  for (const Case& c : {Case{0, 90, 45}, Case{350, 10, 0}, Case{10, 350, 0}, Case{90, 90, 90}}) {
    SCOPED_TRACE(testing::Message() << c.cameraYaw << " -> " << c.targetYaw);
    Object* target = at("Pivot", {5, 2, 5});
    target->transform().setEulerAngles({0, c.targetYaw, 0});
    Object* o = at("Camera", {0, 0, 0});
    auto* cam = o->addComponent<MyCamera1>();
    cam->target = target;
    cam->distance = 6;
    cam->height = 2;
    cam->rotationDamping = 6;
    cam->heightDamping = 6;
    o->transform().setEulerAngles({0, c.cameraYaw, 0});
    // Directly below the target, so the distance of 6 checked later cannot be left over from the
    // start: follow has to place the camera anew from its yaw and distance.
    o->transform().setPosition({5, 0, 5});
    cam->follow(1.0f / 12);
    const Vec3 p = o->transform().position();
    const float yaw = yawAbout({5, 2, 5}, p) + 180;  // the camera sits behind the yaw it faces
    // The remainder folds the difference into -180 to 180, so a yaw computed as 360 matches an
    // expected 0.
    EXPECT_NEAR(std::remainder(yaw - c.expectedYaw, 360.0f), 0, 0.05f);
    EXPECT_NEAR(glm::length(Vec2(p.x - 5, p.z - 5)), 6, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f) << "half way from 0 to 2 + 2";
    const Vec3 toTarget = glm::normalize(Vec3(5, 2, 5) - p);
    EXPECT_GT(glm::dot(o->transform().forward(), toTarget), 0.9999f) << "looks at the target";
    cam->target = nullptr;
    o->transform().setPosition({1, 1, 1});
    cam->follow(0.1f);
    EXPECT_EQ(o->transform().position(), Vec3(1, 1, 1)) << "nothing without a target";
  }
}

// Drag movers -------------------------------------------------------------------------------

class DragMovers : public MenuCameras {
 protected:
  // The surface forwards its drag callbacks to My_Drag1 by method name, while the two movers share
  // one pivot: one turns it, the other raises it. The pivot starts at height 1, inside the limits
  // 0.5 and 2, so it has room to move both ways.
  DragMovers() {
    engine->build([&] {
      pivot = at("Pivot", {0, 1, 0});
      Object* surfaceObj = engine->createObject("Surface");
      surface = surfaceObj->addComponent<DragSurface>();
      auto* drag = surfaceObj->addComponent<My_Drag1>();
      surface->onDrag.push_back({Ref<Component>(drag), "OnDrag", {}});
      surface->onEndDrag.push_back({Ref<Component>(drag), "OnEndDrag", {}});
      hori = surfaceObj->addComponent<My_Cam_Hori_Movement1>();
      hori->target = pivot;
      hori->rotationSpeed = 2;
      hori->lerpSpeed = 6;
      vert = surfaceObj->addComponent<My_Cam_Vert_Movement1>();
      vert->target = pivot;
      vert->moveSpeed = 0.1f;
      vert->cameraBottomLimit = 0.5f;
      vert->cameraTopLimit = 2;
    });
    frames(1);
  }
  float yaw() { return pivot->transform().eulerAngles().y; }
  // One frame with the pointer at `x, y` (moving it there).
  void pointer(float x, float y, TouchPhase phase = TouchPhase::Moved) {
    // The order matters: the touch position is stored first, then the surface reports the drag,
    // and the tick comes last, so the movers see both in the same frame. Only moves go to the
    // surface here; a test calls beginDrag and endDrag itself.
    in().touchEvent(Input::kMouseFinger, {x, y}, phase);
    if (phase == TouchPhase::Moved) surface->drag({x, y});
    engine->tick(kFrame);
  }

  Object* pivot = nullptr;
  DragSurface* surface = nullptr;
  My_Cam_Hori_Movement1* hori = nullptr;
  My_Cam_Vert_Movement1* vert = nullptr;
};

// A press counts as a tap for its first three frames. Movement made in that time is dropped, not
// saved up: after 30 pixels in all, the fourth frame turns the pivot by its own 10 pixels alone.
TEST_F(DragMovers, ATapNeverTurnsButAHeldDragDoes) {
  surface->beginDrag({100, 100});
  pointer(100, 100, TouchPhase::Began);
  pointer(110, 100);
  pointer(120, 100);  // the third frame held: still a tap
  EXPECT_NEAR(yaw(), 0, 1e-4f);
  EXPECT_FALSE(MyCamera1::isDrag);
  pointer(130, 100);
  EXPECT_TRUE(MyCamera1::isDrag);
  EXPECT_FLOAT_EQ(hori->speed, 10 * in().pointerAxisScale);
  EXPECT_FLOAT_EQ(hori->xAxis, hori->speed);
  EXPECT_NEAR(yaw(), 2 * hori->speed, 1e-3f) << "rotationSpeed x speed degrees";
  // Let go: the turn coasts to a stop and the drag flag clears.
  surface->endDrag();
  // The pointer ends where it last was, so this frame adds no movement and the speed that remains
  // is what coasting has left of the old one.
  pointer(130, 100, TouchPhase::Ended);
  EXPECT_FALSE(MyCamera1::isDrag);
  EXPECT_FALSE(My_Drag1::isdrag);
  // Back to zero, so the next press has to outlast the tap frames again.
  EXPECT_EQ(hori->holdTimer, 0);
  const float coasting = hori->speed;
  EXPECT_GT(coasting, 0);
  EXPECT_LT(coasting, 10 * in().pointerAxisScale);
  frames(120);
  EXPECT_NEAR(hori->speed, 0, 1e-4f);
}

// The first sweep covers 400 pixels and the second, starting where it ended, 800 the other way.
// Both go further than the limits allow, so the exact 2 and 0.5 come from clamping.
TEST_F(DragMovers, VerticalDragRaisesThePivotWithinItsLimits) {
  surface->beginDrag({100, 100});
  pointer(100, 100, TouchPhase::Began);
  for (int i = 1; i <= 40; ++i) pointer(100, 100.0f - 10 * i);  // finger down: pivot up
  EXPECT_FLOAT_EQ(pivot->transform().position().y, 2) << "the top limit";
  EXPECT_GT(vert->yaxis, 0);
  for (int i = 1; i <= 80; ++i) pointer(100, -300.0f + 10 * i);
  EXPECT_FLOAT_EQ(pivot->transform().position().y, 0.5f) << "the bottom limit";
  EXPECT_EQ(pivot->transform().position().x, 0);
}

// A second finger stops both movers at once, and lastTouch keeps the higher count after that
// finger is gone. The finger that remains must not pick the drag up again, or the camera would
// jump at the end of a pinch. Only a frame with no finger down clears the block.
TEST_F(DragMovers, AfterTwoFingersNoDragActsUntilEveryFingerIsLifted) {
  surface->beginDrag({100, 100});
  pointer(100, 100, TouchPhase::Began);
  for (int i = 1; i <= 5; ++i) pointer(100.0f + 10 * i, 100);
  ASSERT_GT(hori->speed, 0);
  in().touchEvent(7, {500, 500}, TouchPhase::Began);
  pointer(170, 100);
  EXPECT_EQ(hori->speed, 0);
  EXPECT_EQ(vert->speed, 0);
  EXPECT_EQ(hori->lastTouch, 2);
  in().touchEvent(7, {500, 500}, TouchPhase::Ended);
  pointer(180, 100);
  const float held = yaw();
  for (int i = 0; i < 10; ++i) pointer(190.0f + 10 * i, 100);  // one finger left, dragging
  EXPECT_EQ(hori->speed, 0);
  EXPECT_NEAR(yaw(), held, 1e-4f) << "stopped until no finger touches";
  surface->endDrag();
  pointer(290, 100, TouchPhase::Ended);
  // A frame with nothing touching the screen, in which lastTouch can fall back to 0.
  frames(1);
  EXPECT_EQ(hori->lastTouch, 0);
  surface->beginDrag({100, 100});
  pointer(100, 100, TouchPhase::Began);
  for (int i = 1; i <= 5; ++i) pointer(100.0f + 10 * i, 100);
  EXPECT_GT(hori->speed, 0) << "a new drag works again";
}

TEST_F(MenuCameras, OlderHorizontalMoverPointsTheOrbitTheWayOfTheLastDrag) {
  My_Cam_Hori_Movement* mover = nullptr;
  engine->build([&] { mover = engine->createObject("Mover")->addComponent<My_Cam_Hori_Movement>(); });
  frames(1);
  // Zero follows a negative value on purpose: a drag with no sideways movement sets the orbit back
  // to its normal direction and does not keep the last one.
  for (float x : {-0.5f, 0.0f, 2.0f, -3.0f}) {
    mover->xAxis = x;
    frames(1);
    EXPECT_EQ(MyCamera::inverse, x < 0) << x;
  }
}

TEST_F(MenuCameras, PinchZoomStaysWithinItsLimits) {
  struct Case {
    bool ortho;
    float start;
    float spread;  // finger distance change per frame, pixels
    int frames;
    float expected;
  };
  // The lens value changes by half a unit per pixel, against the spread, and is then clamped. Ten
  // frames of -20 would give 45 + 100 = 145, cut to 60; ten of +20 would give -55, held at 30. For
  // the orthographic size, -2 pixels give 5 + 1 = 6.
  const Case cases[] = {
      {false, 45, -10, 1, 50},   // closing fingers 10 px: +10 x 0.5
      {false, 45, -20, 10, 60},  // the top limit
      {false, 45, 20, 10, 30},   // the bottom limit
      {true, 5, 20, 10, 0.1f},   // an orthographic size stays above 0.1
      {true, 5, -2, 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.ortho ? "ortho " : "perspective ") << c.spread);
    ZoomCam* zoom = nullptr;
    Camera* cam = nullptr;
    engine->build([&] {
      Object* o = engine->createObject("Cam");
      cam = o->addComponent<Camera>();
      cam->orthographic = c.ortho;
      cam->fieldOfView = c.start;
      cam->orthographicSize = c.start;
      zoom = o->addComponent<ZoomCam>();
      zoom->camera = cam;
    });
    in().releaseAll();
    frames(1);
    float gap = 400;
    in().touchEvent(1, {500 - gap / 2, 300}, TouchPhase::Began);
    in().touchEvent(2, {500 + gap / 2, 300}, TouchPhase::Began);
    frames(1);  // the fingers land: no movement yet
    for (int i = 0; i < c.frames; ++i) {
      // Each finger takes half of the change, so the pair stays centred on x = 500. Even after ten
      // closing frames the gap is still 200 pixels, and the fingers never cross.
      gap += c.spread;
      in().touchEvent(1, {500 - gap / 2, 300}, TouchPhase::Moved);
      in().touchEvent(2, {500 + gap / 2, 300}, TouchPhase::Moved);
      frames(1);
    }
    EXPECT_NEAR(c.ortho ? cam->orthographicSize : cam->fieldOfView, c.expected, 1e-3f);
    in().touchEvent(2, {500 + gap / 2, 300}, TouchPhase::Ended);
    frames(1);
    const float after = c.ortho ? cam->orthographicSize : cam->fieldOfView;
    in().touchEvent(1, {100, 300}, TouchPhase::Moved);
    frames(1);
    EXPECT_EQ(c.ortho ? cam->orthographicSize : cam->fieldOfView, after) << "one finger does not zoom";
    in().releaseAll();
    // Removes this case's camera before the next one is built; otherwise two zoom scripts would
    // read the same fingers.
    engine->destroy(&zoom->object());
    frames(1);
  }
}

// Camera tour -----------------------------------------------------------------------------------

class Tour : public MenuCameras {
 protected:
  Tour() {
    engine->build([&] {
      tour = engine->createObject("Tour")->addComponent<camera_transitions>();
      main = engine->createObject("Main");
      blank = engine->createObject("Blank");
      tour->Main_camera = main;
      tour->blank_screen = blank;
      for (int i = 0; i < 4; ++i) tour->cameras.emplace_back(cams[i] = engine->createObject("Tour" + std::to_string(i)));
      for (int i = 0; i < 2; ++i)
        tour->custom_cameras.emplace_back(custom[i] = engine->createObject("Custom" + std::to_string(i)));
    });
    frames(1);
  }
  // Which tour camera is on (-1 none, -2 more than one).
  int tourCamera() {
    // Once a second active camera is found the result is -2, and it stays -2 for further ones, so
    // an overlap can never look like a valid index.
    int on = -1;
    for (int i = 0; i < 4; ++i)
      if (cams[i]->activeSelf()) on = on == -1 ? i : -2;
    return on;
  }

  camera_transitions* tour = nullptr;
  Object* main = nullptr;
  Object* blank = nullptr;
  Object* cams[4]{};
  Object* custom[2]{};
};

// Step times count from the start call, and runFor gets the difference to the step before. A
// change of camera happens behind the blank screen: blank at 11 s, camera 1 at 12 s, clear again
// by 13.55 s. The last two rows lie 42 s apart and both find camera 0, which shows the loop
// repeating.
TEST_F(Tour, LoopsEvery42SecondsBehindTheBlankScreen) {
  EXPECT_FALSE(blank->activeSelf());
  EXPECT_EQ(tourCamera(), -1);
  tour->camera_transitions_start();
  struct Step {
    double at;
    bool blank;
    int camera;
  };
  const Step steps[] = {{0.0, true, -1},  {0.95, true, -1}, {1.05, true, 0},  {2.45, true, 0},  {2.55, false, 0},
                        {10.95, false, 0}, {11.05, true, 0}, {12.05, true, 1},  {13.55, false, 1}, {20.05, true, 1},
                        {21.05, true, 2}, {31.05, true, 2}, {32.05, true, 3},  {42.05, true, 3},  {43.05, true, 0},
                        {85.05, true, 0}};
  double t = 0;
  for (const Step& s : steps) {
    runFor(s.at - t);
    t = s.at;
    EXPECT_EQ(blank->activeSelf(), s.blank) << "at " << s.at;
    EXPECT_EQ(tourCamera(), s.camera) << "at " << s.at;
    if (s.camera >= 0) {
      EXPECT_FALSE(main->activeSelf()) << "at " << s.at;
    }
  }
  tour->cancel_allinvoke();
  EXPECT_TRUE(main->activeSelf());
  EXPECT_EQ(tourCamera(), -1);
  // Longer than a whole 42 s loop, so any step that survived the cancel would have turned a camera
  // on by now.
  runFor(50);
  EXPECT_EQ(tourCamera(), -1) << "nothing left pending";
}

// Camera 1 is due 12 s after a start. At 16.5 s the first tour would have passed that point, while
// the restarted one is only 11.5 s old and must still show camera 0.
TEST_F(Tour, StartingAgainRestartsRatherThanRunningTwoTours) {
  tour->camera_transitions_start();
  runFor(5);
  tour->camera_transitions_start();
  runFor(11.5);  // 16.5 s after the first start: a second tour would be on camera 1 by now
  EXPECT_EQ(tourCamera(), 0);
  runFor(1);
  EXPECT_EQ(tourCamera(), 1) << "12 s after the restart";
}

// The custom camera is chosen first and shown by the transition, which blanks the screen at once
// and swaps cameras about 1 s later. Going back takes the same second. The tour itself resumes
// only after 10 s, and stopping it while the screen is still blank must keep its first camera from
// appearing.
TEST_F(Tour, CustomizationTourSwapsTheMenuCameraBehindTheBlankScreen) {
  tour->custom_cam(1);
  tour->camera_custom_transition();
  EXPECT_TRUE(blank->activeSelf());
  runFor(1.05);
  EXPECT_FALSE(main->activeSelf());
  EXPECT_FALSE(custom[0]->activeSelf());
  EXPECT_TRUE(custom[1]->activeSelf());
  runFor(1.5);
  EXPECT_FALSE(blank->activeSelf());
  tour->back_camera_custom_transition();
  runFor(1.05);
  EXPECT_TRUE(main->activeSelf());
  EXPECT_FALSE(custom[1]->activeSelf());
  tour->banks_screen(1);
  EXPECT_TRUE(blank->activeSelf());
  tour->banks_screen(0);
  EXPECT_FALSE(blank->activeSelf());
  tour->camera_transitions_after_customization_back();
  runFor(9.95);
  EXPECT_FALSE(blank->activeSelf());
  runFor(0.1);
  EXPECT_TRUE(blank->activeSelf()) << "the tour again 10 s after";
  tour->stop_transtions();
  runFor(3);
  EXPECT_EQ(tourCamera(), -1);
}
