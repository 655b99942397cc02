#include "engine/services/Ads.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace vantor;

namespace {

constexpr double kDt = 1.0 / 60.0; // the headless runner's frame

/// Drives a plug-in frame by frame as the engine does, and writes down every
/// report with the time it came, plus any report that arrived from inside a
/// call into the plug-in (which the shell must never see).
class AdsHarness {
  public:
    explicit AdsHarness(AdsMode mode, std::function<void(AdsHarness&)> onMayRequest = {},
                        std::function<void(AdsHarness&)> onClosed = {})
        : ads(makeSimulatedAds(mode)) {
        AdsPlugin::Listener l;
        l.adsMayBeRequested = [this, onMayRequest] {
            report("may_request");
            if (onMayRequest) onMayRequest(*this);
        };
        l.consentFailed = [this](int code, std::string text) {
            EXPECT_FALSE(text.empty());
            report("consent_failed " + std::to_string(code));
        };
        l.interstitialClosed = [this, onClosed] {
            report("closed");
            if (onClosed) onClosed(*this);
        };
        l.showOverlay = [this](bool visible) { report(visible ? "overlay_on" : "overlay_off"); };
        ads->setListener(std::move(l));
        ads->setCallObserver([this](std::string_view op) { ops.emplace_back(op); });
    }

    /// A call from the shell: no report may come back from inside it.
    template <class F> auto call(F f) {
        struct Inside {
            int& depth;
            explicit Inside(int& d) : depth(d) { ++depth; }
            ~Inside() { --depth; }
        } inside(m_inCall);
        return f(*ads);
    }

    /// Runs whole frames until the clock reaches `t`.
    void runUntil(double t) {
        while (m_frame < std::lround(t * 60)) {
            ++m_frame; // reports from this update carry the time it advances to
            ads->update(kDt);
        }
    }

    void note(const std::string& what) { log.push_back(stamp() + " " + what); }

    std::unique_ptr<AdsPlugin> ads;
    std::vector<std::string> log;
    std::vector<std::string> ops;
    std::vector<std::string> reentrant;

  private:
    std::string stamp() const {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(m_frame) / 60.0);
        return buf;
    }
    void report(const std::string& what) {
        if (m_inCall > 0) reentrant.push_back(what);
        note(what);
    }

    long m_frame = 0;
    int m_inCall = 0;
};

struct Step {
    double at;
    const char* action;
};

// One run through everything the shell and the script can do.
const Step kScript[] = {
    {0.0, "refresh"}, {0.0, "start"},   {1.0, "load"},  {1.1, "loaded?"},      {1.5, "loaded?"},
    {1.5, "show"},    {1.5, "loaded?"}, {2.0, "close"}, {2.5, "consent-fail"}, {3.0, "consent-ok"},
    {3.0, "reset"},   {3.5, "show"},    {4.0, "close"},
};

void perform(AdsHarness& h, const std::string& a) {
    if (a == "refresh")
        h.call([](AdsPlugin& p) { p.refreshConsent(); });
    else if (a == "start")
        h.note(std::string("start -> ") +
               (h.call([](AdsPlugin& p) { return p.start(); }) ? "true" : "false"));
    else if (a == "load")
        h.call([](AdsPlugin& p) { p.loadInterstitial(); });
    else if (a == "loaded?")
        h.note(std::string("loaded -> ") + (h.ads->isInterstitialLoaded() ? "true" : "false"));
    else if (a == "show")
        h.call([](AdsPlugin& p) { p.showInterstitial(); });
    else if (a == "reset")
        h.call([](AdsPlugin& p) { p.resetConsent(); });
    // The script hooks deliver at once by design, so they are not shell calls.
    else if (a == "consent-ok")
        h.ads->deliverConsentOk();
    else if (a == "consent-fail")
        h.ads->deliverConsentFail();
    else if (a == "close")
        h.ads->closeInterstitial();
    else
        FAIL() << "unknown step " << a;
}

struct ModeCase {
    const char* name;
    AdsMode mode;
    std::vector<std::string> expected;
};

} // namespace

TEST(SimulatedAds, EachModeReportsWhatItShouldWhenItShould) {
    const ModeCase cases[] = {
        {"present",
         AdsMode::Present,
         {"0.00 start -> true", "0.60 may_request", "1.10 loaded -> false", "1.50 loaded -> true",
          "1.50 loaded -> false", "1.52 overlay_on", "2.00 overlay_off", "2.00 closed",
          "2.50 consent_failed 3", "3.00 may_request"}},
        {"absent",
         AdsMode::Absent,
         {"0.00 start -> false", "1.10 loaded -> false", "1.50 loaded -> false",
          "1.50 loaded -> false"}},
        {"consent-fails",
         AdsMode::ConsentFails,
         {"0.00 start -> true", "0.60 consent_failed 3", "1.10 loaded -> false",
          "1.50 loaded -> true", "1.50 loaded -> false", "1.52 overlay_on", "2.00 overlay_off",
          "2.00 closed", "2.50 consent_failed 3", "3.00 may_request"}},
        {"no-fill",
         AdsMode::NoFill,
         {"0.00 start -> true", "0.60 may_request", "1.10 loaded -> false", "1.50 loaded -> false",
          "1.50 loaded -> false", "2.50 consent_failed 3", "3.00 may_request"}},
        {"scripted",
         AdsMode::Scripted,
         {"0.00 start -> true", "1.10 loaded -> true", "1.50 loaded -> true",
          "1.50 loaded -> false", "1.52 overlay_on", "2.00 overlay_off", "2.00 closed",
          "2.50 consent_failed 3", "3.00 may_request"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsHarness h(c.mode);
        for (const auto& step : kScript) {
            h.runUntil(step.at);
            perform(h, step.action);
        }
        h.runUntil(6.0); // nothing may still be on its way
        EXPECT_EQ(h.log, c.expected);
        EXPECT_TRUE(h.reentrant.empty()) << "report delivered inside a call: " << h.reentrant[0];
        // Every call is seen, in every mode: the shell did make it.
        EXPECT_EQ(h.ops, (std::vector<std::string>{"refresh_consent", "start", "load", "show",
                                                   "reset", "show"}));
    }
}

// The shell loads in answer to "ads may be requested" and refreshes consent
// once the interstitial has closed; both happen inside a report's handler.
TEST(SimulatedAds, HandlersMayCallBackInLikeTheShellDoes) {
    AdsHarness h(
        AdsMode::Present, [](AdsHarness& self) { self.ads->loadInterstitial(); },
        [](AdsHarness& self) { self.ads->refreshConsent(); });
    h.call([](AdsPlugin& p) { p.refreshConsent(); });
    h.runUntil(0.85);
    EXPECT_FALSE(h.ads->isInterstitialLoaded()) << "the load started at 0.6 takes 0.3 s";
    h.runUntil(0.9);
    EXPECT_TRUE(h.ads->isInterstitialLoaded());
    h.call([](AdsPlugin& p) { p.showInterstitial(); });
    h.runUntil(1.0);
    h.ads->closeInterstitial();
    h.runUntil(2.0);
    EXPECT_EQ(h.log,
              (std::vector<std::string>{"0.60 may_request", "0.92 overlay_on", "1.00 overlay_off",
                                        "1.00 closed", "1.60 may_request"}));
    EXPECT_EQ(h.ops, (std::vector<std::string>{"refresh_consent", "load", "show", "refresh_consent",
                                               "load"}));
    EXPECT_TRUE(h.ads->isInterstitialLoaded()) << "the second load has come in";
}

TEST(SimulatedAds, TheInterstitialClosesOnceAndOnlyWhenShown) {
    AdsHarness h(AdsMode::Scripted);
    h.ads->closeInterstitial();                         // nothing showing yet
    h.call([](AdsPlugin& p) { p.showInterstitial(); }); // nothing loaded: ignored
    h.runUntil(0.5);
    EXPECT_TRUE(h.log.empty());

    // Closed in the same frame as shown: the house ad never appears.
    h.call([](AdsPlugin& p) { p.loadInterstitial(); });
    h.call([](AdsPlugin& p) { p.showInterstitial(); });
    h.ads->closeInterstitial();
    h.ads->closeInterstitial();
    h.runUntil(1.0);
    EXPECT_EQ(h.log, (std::vector<std::string>{"0.50 closed"}));
}

TEST(SimulatedAds, ModeNamesConvertBothWays) {
    for (AdsMode m : {AdsMode::Present, AdsMode::Absent, AdsMode::ConsentFails, AdsMode::NoFill,
                      AdsMode::Scripted})
        EXPECT_EQ(adsModeFromName(adsModeName(m)), m);
    EXPECT_EQ(adsModeFromName("consent-fails"), AdsMode::ConsentFails);
    EXPECT_FALSE(adsModeFromName("Present").has_value());
    EXPECT_FALSE(adsModeFromName("").has_value());
    EXPECT_EQ(adsModeNames(), "present, absent, consent-fails, no-fill, scripted");
}
