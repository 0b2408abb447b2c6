/*
 * Finds or creates the record service of an engine and passes its physics steps on to the
 * recorder.
 */
#include "platform/record/RecordService.h"

#include "platform/record/MemoryRecordStore.h"
#include "platform/record/SqliteRecordStore.h"

namespace sky {

RecordService::RecordService(std::unique_ptr<RecordStore> store) : store_(std::move(store)) {}

RecordService& RecordService::of(Engine& engine) {
  if (auto* s = engine.system<RecordService>()) return *s;
  return engine.addSystem<RecordService>(std::make_unique<MemoryRecordStore>());
}

RecordService& RecordService::install(Engine& engine, const std::filesystem::path& saveFile,
                                      const std::filesystem::path& damagedFile) {
  // A service that already exists is returned and both paths are ignored, so this has to run
  // before the first of(), which would settle on the in-memory store.
  if (auto* s = engine.system<RecordService>()) return *s;
  auto store = std::make_unique<SqliteRecordStore>(saveFile);
  if (!damagedFile.empty()) store->salvageFrom(damagedFile);
  return engine.addSystem<RecordService>(std::move(store));
}

void RecordService::fixedStep(float) { recorder_.sample(); }

}  // namespace sky
