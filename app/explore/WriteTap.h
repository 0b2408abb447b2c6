#pragma once
// A preference store in front of the game's own that tells the journey
// explorer's referee of every write as it happens. The referee checks its
// rules once a frame, and two payments in one frame (a coins video granted
// on the frame the car crosses the finish) would otherwise read as one
// change no rule pays.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace explore {

class WriteTap : public sky::PreferenceStore {
 public:
  using Listener = std::function<void(std::string_view key, const sky::PrefValue& value)>;
  WriteTap(sky::PreferenceStore& inner, Listener listener) : inner_(inner), listener_(std::move(listener)) {}

  sky::PreferenceStore& inner() const { return inner_; }

  const sky::PrefValue* find(std::string_view key) override { return inner_.find(key); }
  void write(std::string_view key, sky::PrefValue value) override;
  std::vector<std::pair<std::string, sky::PrefValue>> all() override { return inner_.all(); }

 private:
  sky::PreferenceStore& inner_;
  Listener listener_;
};

}  // namespace explore
