/*
 * Writes a run as sealed bytes and reads it back: the magic, the version, seven numbers, the car
 * track, then a mover count and the movers. decode() reads the fields in exactly the order
 * encode() writes them, so the two must change together. A refused input leaves the object at its
 * defaults.
 */
#include "platform/record/RunRecording.h"

#include "platform/record/ByteReader.h"
#include "platform/record/ByteWriter.h"

namespace sky {
namespace {

const char* magicOf(RunRecording::Kind k) { return k == RunRecording::Kind::Ghost ? "SKYG" : "SKYR"; }
const char* nameOf(RunRecording::Kind k) { return k == RunRecording::Kind::Ghost ? "ghost" : "replay"; }
constexpr std::uint64_t kMostMovers = 4096;
// 1073741824 still fits an int, so the cast in number() cannot overflow.
constexpr std::uint64_t kLargestNumber = 1u << 30;

}  // namespace

std::vector<std::uint8_t> RunRecording::encode(Kind kind) const {
  ByteWriter w;
  w.raw(magicOf(kind));
  w.varint(kVersion);
  w.varint(static_cast<std::uint64_t>(mode));
  w.varint(static_cast<std::uint64_t>(level));
  w.varint(static_cast<std::uint64_t>(car));
  w.varint(static_cast<std::uint64_t>(finishMs));
  w.varint(static_cast<std::uint64_t>(respawns));
  w.varint(static_cast<std::uint64_t>(sky));
  w.varint(static_cast<std::uint64_t>(stepMicros));
  carTrack.write(w);
  // A ghost writes a count of 0, so both kinds share one layout and decode() needs no branch for
  // them.
  w.varint(kind == Kind::Replay ? movers.size() : 0);
  if (kind == Kind::Replay)
    for (const Mover& m : movers) {
      w.text(m.path);
      m.track.write(w);
    }
  w.seal();
  return w.take();
}

std::string RunRecording::decode(const std::vector<std::uint8_t>& input, Kind kind) {
  *this = RunRecording{};
  const std::string what = nameOf(kind);
  std::vector<std::uint8_t> bytes = input;
  {
    ByteReader head(bytes);
    if (!head.expect(magicOf(kind), 4)) return "not a SkyStunt " + what + " file";
    // The version is judged before the checksum, so a file of another version gets the message
    // about its version.
    const std::uint64_t version = head.varint();
    if (!head.ok()) return "the " + what + " is damaged (cut short)";
    if (version != static_cast<std::uint64_t>(kVersion))
      return what + " format version " + std::to_string(version) + "; this game reads version " +
             std::to_string(kVersion);
  }
  if (!ByteReader::unseal(bytes)) return "the " + what + " is damaged (its checksum does not match)";
  ByteReader r(bytes);
  r.expect(magicOf(kind), 4);
  r.varint();
  auto number = [&] { return static_cast<int>(r.count(kLargestNumber)); };
  mode = number();
  level = number();
  car = number();
  finishMs = number();
  respawns = number();
  sky = number();
  stepMicros = number();
  // A step of 0 would make seconds() 0 however long the track is.
  if (r.ok() && stepMicros == 0) r.fail();
  if (r.ok()) carTrack.read(r);
  const std::uint64_t n = r.count(kMostMovers);
  for (std::uint64_t i = 0; i < n && r.ok(); ++i) {
    Mover m;
    m.path = r.text();
    if (r.ok() && m.track.read(r)) movers.push_back(std::move(m));
  }
  // Bytes left over after the last mover are refused just like missing ones.
  if (!r.ok() || !r.atEnd() || carTrack.empty()) {
    *this = RunRecording{};
    return "the " + what + " is damaged (its contents do not read back)";
  }
  return {};
}

}  // namespace sky
