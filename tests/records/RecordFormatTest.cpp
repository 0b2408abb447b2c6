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
#include "platform/record/PoseTrackBuilder.h"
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
  // Bytes a minute of it may take: a car's fits the ghost budget with room;
  // an obstacle's its share of a replay's (600 kB a minute over 43 movers).
  std::size_t budget = 6000;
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
      // Obstacles move once a 60 Hz frame and are sampled once a step: their
      // motion comes in uneven jerks.
      {"frame-stepped spinner", [](float t) { return Pose{{-4, 51, 60}, yaw(3.0f * std::floor(t * 60))}; }, 14000},
      {"frame-stepped hammer",
       [](float t) {
         const float f = std::floor(t * 60) / 60;
         return Pose{{5 + std::sin(f * 2), 52, 100}, roll(60 * std::sin(f * 2.5f)) * yaw(20 * f)};
       },
       14000},
      {"tumbling far out",
       [](float t) {
         return Pose{{3000 + 9 * t, 800 - 4 * t * t / 60, -2500},
                     glm::angleAxis(3 * t, glm::normalize(Vec3(1, 2, 0.5f))) * glm::angleAxis(1.3f * t, Vec3(1, 0, 0))};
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
    EXPECT_LE(w.bytes().size(), m.budget) << w.bytes().size() << " bytes";
  }
}

// Motion no test above foresaw: a random walk of speed and spin with jerks,
// stops, half turns in a step, the same rotation handed over with either
// sign, and teleports. Whatever comes, every decoded step stays within the
// builder's own tolerance (inside the 5 cm and 1 degree promised) and no two
// keys are more than the longest gap apart.
TEST(PoseTrack, AnyMotionStaysWithinTheToleranceAndTheLongestGap) {
  std::uniform_real_distribution<float> u(-1, 1);
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    Vec3 at(0, 50, 0), velocity(0, 0, 20), spinAxis(0, 1, 0);
    Quat q = identityQuat();
    float spin = 0;
    std::vector<Pose> samples;
    for (int i = 0; i < 3000; ++i) {
      const unsigned event = rng() % 200;
      if (event == 0) at += Vec3(u(rng), u(rng), u(rng)) * 80.0f;               // teleport
      if (event == 1) velocity = Vec3(0);                                        // stop dead
      if (event == 2) q = glm::angleAxis(3.1f, glm::normalize(Vec3(u(rng), 1, u(rng)))) * q;  // half turn
      if (event < 20) spin = 10 * u(rng), spinAxis = glm::normalize(Vec3(u(rng), u(rng), u(rng)) + Vec3(0, 0.01f, 0));
      if (event < 40) velocity += Vec3(u(rng), u(rng), u(rng)) * 6.0f;
      at += velocity * kDt;
      q = glm::normalize(glm::angleAxis(spin * kDt, spinAxis) * q);
      samples.push_back(Pose{at, rng() % 2 ? q : -q});
    }
    const PoseTrack track = PoseTrack::fromSamples(samples);
    const PoseTrack::Error e = track.errorAgainst(samples);
    EXPECT_LE(e.position, PoseTrack::kPositionTolerance);
    EXPECT_LE(e.rotationDeg, PoseTrack::kRotationToleranceDeg);
    EXPECT_GE(track.keyCount(), static_cast<std::size_t>(3000 / PoseTrack::kMaxGap));
  }
  // A broken physics step (not a number, or far off) costs keys around it,
  // never the rest of the track.
  auto broken = sampled(600, motions()[2].at);
  broken[100].position.x = std::nanf("");
  broken[101].rotation = Quat(std::nanf(""), 0, 0, 0);
  broken[300].position = Vec3(1e9f, -1e9f, 0);
  const PoseTrack mended = PoseTrack::fromSamples(broken);
  for (int i = 0; i < 600; ++i) {
    const Pose at = mended.at(i);
    ASSERT_TRUE(std::isfinite(at.position.x + at.position.y + at.position.z + at.rotation.w)) << i;
    if (i < 99 || (i > 102 && i < 299) || i > 301) {
      EXPECT_LE(glm::distance(at.position, broken[i].position), PoseTrack::kPositionTolerance) << i;
      EXPECT_LE(angleBetweenDeg(at.rotation, broken[i].rotation), PoseTrack::kRotationToleranceDeg) << i;
    }
  }
  // A pose that never moves still keeps a key every longest gap.
  const PoseTrack parked = PoseTrack::fromSamples(sampled(1001, motions()[0].at));
  EXPECT_EQ(parked.keyCount(), 1u + 1000 / PoseTrack::kMaxGap);
}

// The builder gives a track whenever asked, and goes on as if it had not.
TEST(PoseTrack, ATrackTakenMidwayIsTheTrackOfTheSamplesSoFar) {
  const auto samples = sampled(1200, motions()[3].at);
  auto bytesOf = [](const PoseTrack& t) {
    ByteWriter w;
    t.write(w);
    return w.bytes();
  };
  PoseTrackBuilder b;
  for (int i = 0; i < 1200; ++i) {
    b.push(samples[i]);
    if (i == 0 || i == 1 || i == 2 || i == 417 || i == 1199) {
      SCOPED_TRACE(i);
      EXPECT_EQ(bytesOf(b.track()), bytesOf(PoseTrack::fromSamples({samples.begin(), samples.begin() + i + 1})));
    }
  }
}

// However the kept keys are stored (the room reserved at the start, then
// blocks set aside as they fill), the track is the same, in order, at every
// point it is taken, and a reservation after the first push changes nothing.
TEST(PoseTrack, TheKeysReservedOrGrownInBlocksMakeTheSameTrack) {
  const auto samples = sampled(3000, motions()[7].at);
  auto bytesOf = [](const PoseTrack& t) {
    ByteWriter w;
    t.write(w);
    return w.bytes();
  };
  PoseTrackBuilder none, one, roomy;
  one.reserve(1);
  roomy.reserve(100000);
  for (int i = 0; i < 3000; ++i) {
    for (PoseTrackBuilder* b : {&none, &one, &roomy}) b->push(samples[i]);
    if (i == 0) none.reserve(5);  // too late: ignored
    if (i % 250 == 0 || i == 2999) {
      SCOPED_TRACE(i);
      const auto want = bytesOf(PoseTrack::fromSamples({samples.begin(), samples.begin() + i + 1}));
      EXPECT_EQ(bytesOf(none.track()), want);
      EXPECT_EQ(bytesOf(one.track()), want);
      EXPECT_EQ(bytesOf(roomy.track()), want);
    }
  }
  // Enough keys to fill the first blocks and start several more.
  EXPECT_GT(one.track().keyCount(), 1000u);
}

// A track written before the keys were chosen as now reads and plays back as
// it did: the stored format and the decoder are what saved runs rely on.
TEST(PoseTrack, ATrackSavedByAnEarlierBuildPlaysBackAsBefore) {
  const auto bytes = decodeBase64(
      "lgEVAACgnAEAAO4NAL4+DYIIAKgUAKcBACQIogQAwAwAhQIALgf+AgD4CgC1AgAuBvIBALAJALkCACIGlgEAsAkA2QIAGAY2ALAJAOkCAAgGLQ"
      "CwCQDpAgAHBo8BALAJANsCABUG6wEAsAkAuwIAIQf5AgD4CgC5AgArCJsEAMAMAIkCAC8MrQcA4BIAsQEAJQ7XCADwFQCcAQAiCKMEAMAMAIAC"
      "AC4HhQMA+AoAsgIALgb3AQCwCQC4AgAiBpsBALAJANgCABgGOwCwCQDqAgAKBigAsAkA6gIABQVsAOgHAKQCABE=");
  ASSERT_TRUE(bytes);
  ByteReader r(*bytes);
  PoseTrack old;
  ASSERT_TRUE(old.read(r));
  EXPECT_EQ(old.steps(), 150);
  EXPECT_EQ(old.keyCount(), 21u);
  const PoseTrack::Error e = old.errorAgainst(sampled(150, motions()[2].at));
  EXPECT_LE(e.position, PoseTrack::kPositionTolerance);
  EXPECT_LE(e.rotationDeg, PoseTrack::kRotationToleranceDeg);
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

TEST(PoseTrack, BetweenTwoKeysItIsExactlyTheLinearAndSphericalBlend) {
  // Two samples keep two keys; between them the track must give what
  // glm's blends give from the decoded ends, to the bit, whatever the pair:
  // far apart, nearly equal (the linear branch) or on opposite sides of the
  // sphere (the short way round).
  struct Case {
    const char* name;
    Quat from, to;
  };
  const Quat spun = yaw(170) * roll(40);
  for (const Case& c : {Case{"a wide turn", yaw(10), yaw(150) * roll(30)}, Case{"nearly equal", yaw(20), yaw(20.0001f)},
                        Case{"opposite signs", spun, -(spun * yaw(3))}, Case{"equal", roll(5), roll(5)}}) {
    SCOPED_TRACE(c.name);
    const PoseTrack track = PoseTrack::fromSamples({Pose{{1, 2, 3}, c.from}, Pose{{4, -2, 9}, c.to}});
    ASSERT_EQ(track.keyCount(), 2u);
    const Pose a = track.at(0), b = track.at(1);
    for (float t : {0.125f, 0.37f, 0.5f, 0.9f}) {
      const Pose p = track.at(t);
      EXPECT_EQ(p.position, glm::mix(a.position, b.position, t)) << t;
      EXPECT_EQ(p.rotation, glm::normalize(glm::slerp(a.rotation, b.rotation, t))) << t;
    }
  }
}
