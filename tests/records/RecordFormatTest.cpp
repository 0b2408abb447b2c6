// The recorded run's formats: a pose track stays within 5 cm and 1 degree of
// what was sampled, whatever the motion, and stays small; a ghost or replay
// file of another version, cut short or damaged is refused with a message.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "platform/record/Base64.h"
#include "platform/record/ByteReader.h"
#include "platform/record/ByteWriter.h"
#include "platform/record/PoseTrack.h"
#include "platform/record/RunRecording.h"

using namespace sky;

namespace {

constexpr float kDt = 0.02f;  // s per physics step

std::vector<Pose> sampled(int steps, const std::function<Pose(float)>& at) {
  std::vector<Pose> s;
  for (int i = 0; i < steps; ++i) s.push_back(at(i * kDt));
  return s;
}

Quat yaw(float deg) { return glm::angleAxis(glm::radians(deg), Vec3(0, 1, 0)); }
Quat roll(float deg) { return glm::angleAxis(glm::radians(deg), Vec3(0, 0, 1)); }

struct Motion {
  const char* name;
  std::function<Pose(float)> at;
};

// A minute of each: parked, a straight at 30 m/s, a slalom, a kicker's
// parabola with a barrel roll, a spinning obstacle, and a respawn (a
// teleport back 80 m) halfway.
const std::vector<Motion>& motions() {
  static const std::vector<Motion> all = {
      {"parked", [](float) { return Pose{{3, 50, 7}, yaw(30)}; }},
      {"straight", [](float t) { return Pose{{0, 50, 30 * t}, yaw(0)}; }},
      {"slalom",
       [](float t) {
         return Pose{{6 * std::sin(t * 1.7f), 50, 25 * t}, yaw(25 * std::cos(t * 1.7f))};
       }},
      {"jumps",
       [](float t) {
         const float phase = std::fmod(t, 3.0f);
         const float y = 50 + 12 * phase - 4.9f * phase * phase;
         return Pose{{0, y, 28 * t}, roll(phase * 120) * yaw(10 * std::sin(t))};
       }},
      {"spinner", [](float t) { return Pose{{10, 52, 100}, yaw(400 * t)}; }},
      {"respawn",
       [](float t) {
         const float z = t < 30 ? 30 * t : 30 * t - 80;
         return Pose{{0, 50, z}, yaw(t < 30 ? 0 : 5)};
       }},
  };
  return all;
}

TEST(PoseTrack, EveryStepStaysWithinFiveCentimetresAndOneDegree) {
  for (const Motion& m : motions()) {
    SCOPED_TRACE(m.name);
    const auto samples = sampled(3000, m.at);
    const PoseTrack track = PoseTrack::fromSamples(samples);
    // Through bytes, as the save and the files hold it.
    ByteWriter w;
    track.write(w);
    ByteReader r(w.bytes());
    PoseTrack back;
    ASSERT_TRUE(back.read(r));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.steps(), 3000);
    const PoseTrack::Error e = back.errorAgainst(samples);
    EXPECT_LE(e.position, 0.05f);
    EXPECT_LE(e.rotationDeg, 1.0f);
    // A minute of driving fits the ghost budget with room.
    EXPECT_LE(w.bytes().size(), 6000u) << w.bytes().size() << " bytes";
  }
}

TEST(PoseTrack, BetweenStepsItBlendsAndOutsideItHolds) {
  const auto samples = sampled(100, [](float t) { return Pose{{0, 0, 10 * t}, yaw(0)}; });
  const PoseTrack track = PoseTrack::fromSamples(samples);
  EXPECT_NEAR(track.at(10.5).position.z, 10 * 10.5f * kDt, 0.01f);
  EXPECT_NEAR(track.at(-5).position.z, 0, 0.01f);
  EXPECT_NEAR(track.at(1000).position.z, 10 * 99 * kDt, 0.01f);
  EXPECT_TRUE(PoseTrack::fromSamples({}).empty());
}

RunRecording aRun() {
  RunRecording r;
  r.mode = 2;
  r.level = 41;
  r.car = 6;
  r.finishMs = 61240;
  r.respawns = 2;
  r.sky = 1;
  r.carTrack = PoseTrack::fromSamples(sampled(500, motions()[3].at));
  r.movers.push_back({"3/0", PoseTrack::fromSamples(sampled(500, motions()[4].at))});
  return r;
}

TEST(RunRecording, AReplayAndAGhostReadBackAsWritten) {
  const RunRecording r = aRun();
  RunRecording replay;
  ASSERT_EQ(replay.decode(r.encode(RunRecording::Kind::Replay), RunRecording::Kind::Replay), "");
  EXPECT_EQ(replay.mode, 2);
  EXPECT_EQ(replay.level, 41);
  EXPECT_EQ(replay.car, 6);
  EXPECT_EQ(replay.finishMs, 61240);
  EXPECT_EQ(replay.respawns, 2);
  EXPECT_EQ(replay.sky, 1);
  ASSERT_EQ(replay.movers.size(), 1u);
  EXPECT_EQ(replay.movers[0].path, "3/0");
  EXPECT_EQ(replay.carTrack.keyCount(), r.carTrack.keyCount());
  // A ghost is the car alone.
  RunRecording ghost;
  ASSERT_EQ(ghost.decode(r.encode(RunRecording::Kind::Ghost), RunRecording::Kind::Ghost), "");
  EXPECT_TRUE(ghost.movers.empty());
  // The two kinds are not taken for each other.
  EXPECT_NE(ghost.decode(r.encode(RunRecording::Kind::Replay), RunRecording::Kind::Ghost), "");
}

TEST(RunRecording, AnotherVersionOrADamagedFileIsRefusedWithItsReason) {
  const std::vector<std::uint8_t> good = aRun().encode(RunRecording::Kind::Replay);
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"another version", [](auto& b) { b[4] = 7; }, "replay format version 7; this game reads version 1"},
      {"not a replay", [](auto& b) { b[0] = 'X'; }, "not a SkyStunt replay file"},
      {"empty", [](auto& b) { b.clear(); }, "not a SkyStunt replay file"},
      {"cut short", [](auto& b) { b.resize(b.size() / 2); }, "checksum does not match"},
      {"one bit flipped", [](auto& b) { b[b.size() / 2] ^= 0x10; }, "checksum does not match"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes = good;
    c.spoil(bytes);
    RunRecording r;
    const std::string why = r.decode(bytes, RunRecording::Kind::Replay);
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
    EXPECT_TRUE(r.carTrack.empty());
  }
}

// Contents that pass the checksum but do not make sense (a file written by
// something else, sealed again) are refused, never trusted.
TEST(RunRecording, SealedNonsenseNeverCrashesTheReader) {
  std::mt19937 rng(28);
  const std::vector<std::uint8_t> good = aRun().encode(RunRecording::Kind::Replay);
  for (int i = 0; i < 2000; ++i) {
    std::vector<std::uint8_t> body(good.begin(), good.end() - 4);
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int k = 0; k < edits; ++k) body[5 + rng() % (body.size() - 5)] = static_cast<std::uint8_t>(rng());
    if (rng() % 4 == 0) body.resize(5 + rng() % (body.size() - 5));
    ByteWriter w;
    w.raw(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    w.seal();
    RunRecording r;
    const std::string why = r.decode(w.bytes(), RunRecording::Kind::Replay);
    if (!why.empty()) {
      EXPECT_TRUE(r.carTrack.empty());
    }
  }
}

TEST(Base64, DecodesWhatTheShellWritesAndRefusesTheRest) {
  EXPECT_EQ(decodeBase64("U0tZRw=="), (std::vector<std::uint8_t>{'S', 'K', 'Y', 'G'}));
  EXPECT_EQ(decodeBase64("U0tZR1I="), (std::vector<std::uint8_t>{'S', 'K', 'Y', 'G', 'R'}));
  EXPECT_EQ(decodeBase64(""), std::vector<std::uint8_t>{});
  EXPECT_FALSE(decodeBase64("U0tZ!w=="));
  EXPECT_FALSE(decodeBase64("U0t"));
  EXPECT_FALSE(decodeBase64("U=tZ"));
}

}  // namespace
