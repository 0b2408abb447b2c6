#pragma once
// The ad, consent and analytics stand-ins of one engine, and their pump.
// An engine system: before each frame's updates it joins a finished
// analytics check, runs the replies that are due (loads, start-ups, consent
// steps, the headless viewer's player) and then drains the main-thread
// executor, so every SDK callback runs on the main thread at a known point
// of the frame.
//
// Install it when the engine is made, after its device is set
// (SdkServices::of(engine)); of() adds it on first use too, but adding a
// system from inside another system's callback is not safe, so hosts and
// tests install it up front. It keeps a reference to the engine's device:
// the device must outlive the engine.
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/sdk/AdSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AppStateNotifier.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/HeadlessAdViewer.h"
#include "platform/sdk/MainThreadExecutor.h"
#include "platform/sdk/SdkTimeline.h"

namespace sky {

class SdkServices final : public EngineSystem {
 public:
  explicit SdkServices(Engine& engine);
  ~SdkServices() override;

  static SdkServices& of(Engine& engine);
  static SdkServices& current() { return of(Engine::current()); }
  // Installs the services and sends analytics to `dataDir`/analytics.jsonl.
  static SdkServices& install(Engine& engine, const std::filesystem::path& dataDir);

  AdSdk& ads() { return ads_; }
  ConsentSdk& consent() { return consent_; }
  AnalyticsSdk& analytics() { return analytics_; }
  MainThreadExecutor& executor() { return executor_; }
  AppStateNotifier& appState() { return appState_; }
  HeadlessAdViewer& headlessViewer() { return headlessViewer_; }
  SdkTimeline& timeline() { return timeline_; }

  void beforeUpdate() override;

 private:
  // Declared in the order they are needed; destroyed in reverse, so the
  // analytics worker is joined before the executor it posts to goes away.
  SdkTimeline timeline_;
  MainThreadExecutor executor_;
  AppStateNotifier appState_;
  HeadlessAdViewer headlessViewer_;
  AdSdk ads_;
  ConsentSdk consent_;
  AnalyticsSdk analytics_;
};

}  // namespace sky
