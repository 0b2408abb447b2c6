#pragma once
// The run records of one engine: the store of best times and ghosts, and
// the recorder that samples the running level on every physics step (after
// the physics has moved it, when the service is installed after the
// physics). Install it with the save file's path; a service made on first
// use (tests) keeps its records in memory.
#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/record/RecordStore.h"
#include "platform/record/RunRecorder.h"

namespace sky {

class RecordService final : public EngineSystem {
 public:
  explicit RecordService(std::unique_ptr<RecordStore> store);

  static RecordService& of(Engine& engine);
  static RecordService& current() { return of(Engine::current()); }
  // Records in the SQLite file at `saveFile` (the preferences' file); when
  // the preferences moved a damaged file aside (`damagedFile`), the records
  // it still holds are read back from it.
  static RecordService& install(Engine& engine, const std::filesystem::path& saveFile,
                                const std::filesystem::path& damagedFile = {});

  RecordStore& store() { return *store_; }
  RunRecorder& recorder() { return recorder_; }

  void fixedStep(float dt) override;

 private:
  std::unique_ptr<RecordStore> store_;
  RunRecorder recorder_;
};

}  // namespace sky
