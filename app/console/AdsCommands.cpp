// Console commands of the ad, consent and analytics stand-ins: read the ad
// stack's state, steer what the stand-ins do next, play the app's
// foreground/background switch and list the analytics events sent.
// The network itself is steered by `net` (the services listen to the device).
#include <cmath>
#include <ostream>

#include "ads/All_AdsManager.h"
#include "ads/BannerAdFamily.h"
#include "ads/FullScreenAdFamily.h"
#include "app/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldTraits.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/FullScreenAd.h"
#include "platform/sdk/SdkServices.h"

namespace console {

using namespace sky;

namespace {

// Text for the error message only. parseAdFormat decides what is accepted, so a format added there
// has to be added here as well.
constexpr const char* kFormats = "banner|rect|adaptive|interstitial|rewarded|rewardedinterstitial|appopen";

// Reads argument `i` as an ad format into `out`. An empty return means success; otherwise it is
// the message for the user, which quotes the argument if there was one. The size test comes first
// because a[i] must exist before it is parsed.
std::string formatArg(const Args& a, std::size_t i, AdFormat& out) {
  if (a.size() <= i || !parseAdFormat(a[i], out))
    return "ads: FORMAT must be one of " + std::string(kFormats) + (a.size() > i ? ", not '" + a[i] + "'" : "");
  return {};
}

// Every bound number, flag and text of `c`, one "Type.field value" (or
// "Type::static value") a line, in the order the type binds them.
void printScalars(std::ostream& out, Component& c) {
  for (const FieldInfo& f : c.typeInfo().fields()) {
    // Only these four kinds are printed; a field of another kind is passed over silently.
    if (f.kind != FieldKind::Int && f.kind != FieldKind::Float && f.kind != FieldKind::Bool &&
        f.kind != FieldKind::String)
      continue;
    out << c.typeName() << (f.isStatic ? "::" : ".") << f.name << ' ' << f.box(&c).text() << '\n';
  }
}

// Prints the manager's and its ad families' state first, then the SDK's. Like the other handlers
// here it writes results to ctx.out and returns an empty string for success, or error or usage
// text when it refuses.
std::string adsStatus(Context& ctx) {
  // Without a manager the command still succeeds, but it stops after this one line and leaves out
  // the SDK's state too.
  All_AdsManager* all = All_AdsManager::Instance.get();
  if (!all) {
    ctx.out << "All_AdsManager::Instance none\n";
    return {};
  }
  // The ad families sit as components on the manager's own object. Components of other types are
  // skipped, and each family gets its held-ad line before its fields.
  for (const auto& c : all->object().components()) {
    std::string held;
    if (auto* banner = dynamic_cast<BannerAdFamily*>(c.get())) held = banner->heldAdLine();
    else if (auto* full = dynamic_cast<FullScreenAdFamily*>(c.get())) held = full->heldAdLine();
    else continue;
    ctx.out << c->typeName() << '.' << held << '\n';
    printScalars(ctx.out, *c);
  }
  printScalars(ctx.out, *all);
  // This flag has three states: "none" while no value has been set, then true or false. It must be
  // tested before it is dereferenced.
  const auto& init = All_AdsManager::_isInitialized;
  ctx.out << "All_AdsManager::_isInitialized " << (init ? (*init ? "true" : "false") : "none") << '\n';
  // Read through load() and printed as the bare enum number.
  ctx.out << "All_AdsManager.dependencyStatus " << static_cast<int>(all->dependencyStatus.load()) << '\n';
  ctx.out << "All_AdsManager.previousReachability " << reachabilityName(all->previousReachability) << '\n';
  SdkServices& sdk = SdkServices::of(ctx.engine);
  ctx.out << "sdk.initializeCalls " << sdk.ads().initializeCalls() << '\n';
  ctx.out << "sdk.initialized " << (sdk.ads().initialized() ? "true" : "false") << '\n';
  // Indexed by the enum's value, so the order must match InitOutcome, and a new outcome needs a
  // name here.
  static const char* const initNames[] = {"ok", "fail", "throw"};
  ctx.out << "sdk.nextInit " << initNames[static_cast<int>(sdk.ads().nextInit())] << '\n';
  std::string queued;
  for (ShowOutcome o : sdk.headlessViewer().queued())
    queued += (queued.empty() ? "" : ",") + std::string(showOutcomeName(o));
  // An empty queue prints as "earn"; otherwise the queued outcomes appear in order, as in
  // "close,click".
  ctx.out << "viewer.next " << (queued.empty() ? "earn" : queued) << '\n';
  ctx.out << "analytics.checks " << sdk.analytics().checksStarted() << '\n';
  ctx.out << "analytics.collection " << (sdk.analytics().analyticsCollectionEnabled() ? "true" : "false") << '\n';
  return {};
}

// Lists the visible banner views, then the presented full-screen ad if there is one. Banner lines
// also carry a position. "none" is printed only when both are absent, so the output is never
// empty.
std::string adsVisible(Context& ctx) {
  AdSdk& ads = SdkServices::of(ctx.engine).ads();
  bool any = false;
  for (const auto& view : ads.visibleBanners()) {
    ctx.out << adFormatName(view->size().format) << ' ' << view->unitId() << ' ' << adPositionName(view->position())
            << '\n';
    any = true;
  }
  if (auto ad = ads.presentedAd()) {
    ctx.out << adFormatName(ad->format()) << ' ' << ad->unitId() << '\n';
    any = true;
  }
  if (!any) ctx.out << "none\n";
  return {};
}

// Chooses the branch by the second word. The settings are written to the SDK's per-format config
// or its next-start outcome, and a refused command changes nothing, because each value is checked
// before it is stored. An unknown word, or extra arguments after status or visible, falls through
// to the full usage text.
std::string cmdAds(Context& ctx, const Args& a) {
  const char* usage =
      "usage: ads status | ads visible | ads fill FORMAT on|off | ads latency FORMAT SECONDS | "
      "ads fail FORMAT load|show|none | ads init ok|fail|throw | ads next earn|close|click";
  if (a.size() < 2) return usage;
  const std::string& sub = a[1];
  AdSdk& ads = SdkServices::of(ctx.engine).ads();
  AdFormat format{};
  if (sub == "status" && a.size() == 2) return adsStatus(ctx);
  if (sub == "visible" && a.size() == 2) return adsVisible(ctx);
  if (sub == "fill") {
    // The format is checked before the argument count, so "ads fill" alone answers with the list
    // of formats, while "ads fill banner" answers with this form's usage.
    if (auto e = formatArg(a, 2, format); !e.empty()) return e;
    if (a.size() != 4 || !(a[3] == "on" || a[3] == "off")) return "usage: ads fill FORMAT on|off";
    ads.config(format).fill = a[3] == "on";
    return {};
  }
  if (sub == "latency") {
    if (auto e = formatArg(a, 2, format); !e.empty()) return e;
    float seconds = 0;
    // The count is tested first so that a[3] exists. The isfinite test is needed for NaN, which is
    // neither below 0 nor above 3600 and would pass both range tests.
    if (a.size() != 4 || !parseFloat(a[3], seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > 3600)
      return "usage: ads latency FORMAT SECONDS (0 to 3600)";
    ads.config(format).latencySeconds = seconds;
    return {};
  }
  if (sub == "fail") {
    if (auto e = formatArg(a, 2, format); !e.empty()) return e;
    if (a.size() != 4) return "usage: ads fail FORMAT load|show|none";
    // A format holds one failure setting at a time: "load" replaces an earlier "show", and "none"
    // clears either.
    if (a[3] == "load") ads.config(format).failure = AdFailure::Load;
    else if (a[3] == "none") ads.config(format).failure = AdFailure::None;
    else if (a[3] == "show" && !isBannerFormat(format)) ads.config(format).failure = AdFailure::Show;
    else if (a[3] == "show") return "ads fail: banner views are never shown full screen; use load or none";
    else return "usage: ads fail FORMAT load|show|none";
    return {};
  }
  if (sub == "init") {
    if (a.size() != 3) return "usage: ads init ok|fail|throw";
    if (a[2] == "ok") ads.setNextInit(InitOutcome::Ok);
    else if (a[2] == "fail") ads.setNextInit(InitOutcome::Fail);
    else if (a[2] == "throw") ads.setNextInit(InitOutcome::Throw);
    else return "usage: ads init ok|fail|throw";
    return {};
  }
  if (sub == "next") {
    if (a.size() != 3) return "usage: ads next earn|close|click";
    HeadlessAdViewer& viewer = SdkServices::of(ctx.engine).headlessViewer();
    // Outcomes are queued only while the headless viewer is the one the SDK uses. With another
    // viewer in place, a queued outcome would wait there without deciding the ad being shown.
    if (ads.viewer() != &viewer) return "ads next: ads are shown in the window; the player decides";
    // Each call adds to the queue, so "ads next close" followed by "ads next earn" sets up two ads
    // in a row.
    if (a[2] == "earn") viewer.queueOutcome(ShowOutcome::Earn);
    else if (a[2] == "close") viewer.queueOutcome(ShowOutcome::Close);
    else if (a[2] == "click") viewer.queueOutcome(ShowOutcome::Click);
    else return "usage: ads next earn|close|click";
    return {};
  }
  return usage;
}

// Without an argument it prints the state; with one it passes the new state to the notifier,
// without first comparing it with the current one.
std::string cmdApp(Context& ctx, const Args& a) {
  AppStateNotifier& app = SdkServices::of(ctx.engine).appState();
  if (a.size() == 1) {
    ctx.out << (app.state() == AppState::Background ? "background" : "foreground") << '\n';
    return {};
  }
  if (a.size() == 2 && a[1] == "background") app.notify(AppState::Background);
  else if (a.size() == 2 && a[1] == "foreground") app.notify(AppState::Foreground);
  else return "usage: app [background|foreground]";
  return {};
}

// Without an argument it prints one event per line and leaves the list as it is; "clear" empties
// the list and prints nothing.
std::string cmdEvents(Context& ctx, const Args& a) {
  AnalyticsSdk& analytics = SdkServices::of(ctx.engine).analytics();
  if (a.size() == 1) {
    for (const AnalyticsEvent& e : analytics.events()) ctx.out << e.toJsonLine() << '\n';
    return {};
  }
  if (a.size() == 2 && a[1] == "clear") {
    analytics.clearEvents();
    return {};
  }
  return "usage: events [clear]";
}

std::string cmdConsent(Context& ctx, const Args& a) {
  ConsentSdk& consent = SdkServices::of(ctx.engine).consent();
  if (a.size() == 2 && a[1] == "status") {
    ctx.out << consentStatusName(consent.consentStatus()) << '\n';
    return {};
  }
  ConsentStatus status{};
  // "unknown" can be printed as a status but not set, so it is turned away before parsing and ends
  // in the usage text, as does a word that does not parse.
  if (a.size() == 3 && a[1] == "status" && a[2] != "unknown" && parseConsentStatus(a[2], status)) {
    consent.setStatus(status);
    return {};
  }
  ConsentFailure failure{};
  // The parser fills `failure` only for use after it has succeeded; the zero value above is never
  // passed on.
  if (a.size() == 3 && a[1] == "fail" && parseConsentFailure(a[2], failure)) {
    consent.setFailure(failure);
    return {};
  }
  return "usage: consent status [required|not-required|obtained] | consent fail update|load|show|none";
}

}  // namespace

// The table is built on the first call and then shared. A new form of a command needs a row here
// for the help and a branch in its handler, since the rows that share a name also share one
// handler.
const std::vector<Command>& adsCommands() {
  // One row per form of a command, for --help; the first row's handler
  // serves them all.
  static const std::vector<Command> table = {
      {"ads", "ads status", "print each ad manager's state, the ad flags and the SDK's", cmdAds},
      {"ads", "ads visible", "print the banner views and full-screen ads on screen", cmdAds},
      {"ads", "ads fill FORMAT on|off",
       "whether FORMAT's loads find an ad; FORMAT: banner rect adaptive interstitial rewarded "
       "rewardedinterstitial appopen",
       cmdAds},
      {"ads", "ads latency FORMAT SECONDS", "how long FORMAT's loads take (unscaled seconds)", cmdAds},
      {"ads", "ads fail FORMAT load|show|none", "make FORMAT's loads or shows fail, or stop failing", cmdAds},
      {"ads", "ads init ok|fail|throw", "what the next start-up of the ad SDK does", cmdAds},
      {"ads", "ads next earn|close|click", "what the player does with the next full-screen ad (queued)", cmdAds},
      {"app", "app [background|foreground]", "print or change whether the app is in the foreground", cmdApp},
      {"events", "events [clear]", "print (or forget) this run's analytics events as JSON lines", cmdEvents},
      {"consent", "consent status [required|not-required|obtained]", "print or set the consent status", cmdConsent},
      {"consent", "consent fail update|load|show|none", "make a step of the consent flow fail", cmdConsent},
  };
  return table;
}

}  // namespace console
