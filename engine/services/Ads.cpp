/*
 * Simulates an ads plug-in on a clock of its own, with the mode choosing which answers come.
 * Requests put timed reports in a pending list, and update() moves the clock on and hands the due
 * ones to apply(), which calls the listener or sets the loaded flag. An interstitial must be
 * loaded before it is shown, and it counts as showing until closeInterstitial(). The functions at
 * the end turn modes into names and back.
 */
#include "engine/services/Ads.hpp"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace vantor {

namespace {

// Read in both directions, by name and by mode; a mode without a row here could not be chosen by
// name.
constexpr std::array<std::pair<AdsMode, std::string_view>, 5> kModeNames{{
    {AdsMode::Present, "present"},
    {AdsMode::Absent, "absent"},
    {AdsMode::ConsentFails, "consent-fails"},
    {AdsMode::NoFill, "no-fill"},
    {AdsMode::Scripted, "scripted"},
}};

// A frame time summed 36 times need not reach 0.6 exactly; a report due
// within this much of the clock counts as due.
constexpr double kDueSlack = 1e-9;

class SimulatedAds final : public AdsPlugin {
  public:
    SimulatedAds(AdsMode mode, SimulatedAdsTimings timings) : m_mode(mode), m_timings(timings) {}

    void refreshConsent() override {
        observe("refresh_consent");
        switch (m_mode) {
        case AdsMode::Present:
        case AdsMode::NoFill:
            schedule(Kind::ConsentOk, m_timings.consentDelay);
            break;
        case AdsMode::ConsentFails:
            schedule(Kind::ConsentFail, m_timings.consentDelay);
            break;
        case AdsMode::Absent:
        case AdsMode::Scripted:
            break; // scripted consent comes from the hooks only
        }
    }

    bool start() override {
        observe("start");
        return present();
    }

    void loadInterstitial() override {
        observe("load");
        switch (m_mode) {
        case AdsMode::Absent:
            break;
        case AdsMode::Scripted:
            // Loaded at once, without waiting for an update.
            m_loaded = true;
            break;
        case AdsMode::NoFill:
            schedule(Kind::LoadFailed, m_timings.loadDelay);
            break;
        case AdsMode::Present:
        case AdsMode::ConsentFails:
            schedule(Kind::LoadDone, m_timings.loadDelay);
            break;
        }
    }

    bool isInterstitialLoaded() const override { return m_loaded; }

    void showInterstitial() override {
        observe("show");
        // A show that is refused calls no listener, so the caller gets neither an overlay nor a
        // closed report.
        if (!present() || !m_loaded || m_showing) return;
        // A shown interstitial is used up at once; the next one needs a new load.
        m_loaded = false;
        m_showing = true;
        // Even with no delay this goes through the list, so the overlay handler runs in a later
        // update and not inside this call.
        schedule(Kind::OverlayOn, 0.0);
    }

    void resetConsent() override {
        observe("reset");
        // The house ads keep no consent answers, so there is nothing to forget;
        // the next refresh asks again with the same delay either way.
    }

    void update(double dt) override {
        if (!present()) return;
        // A zero or negative step leaves the clock alone, yet reports already due are still
        // delivered.
        if (dt > 0) m_now += dt;
        // Reports scheduled by the handlers of this update wait for the next one.
        const std::uint64_t limit = m_nextSeq;
        // The list is searched afresh for each report, because a handler may add entries or, by
        // closing the interstitial, remove one.
        for (;;) {
            std::size_t best = m_pending.size();
            for (std::size_t i = 0; i < m_pending.size(); ++i) {
                const Pending& p = m_pending[i];
                if (p.seq >= limit || p.due > m_now + kDueSlack) continue;
                // The earliest due time wins. The strict comparison keeps the first entry on a
                // tie, so two reports due at 0.6 come in the order they were scheduled.
                if (best == m_pending.size() || p.due < m_pending[best].due) best = i;
            }
            if (best == m_pending.size()) break;
            const Kind kind = m_pending[best].kind;
            // Taken out before it is applied, since a handler may change the list and make the
            // index stale.
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(best));
            apply(kind);
        }
    }

    void deliverConsentOk() override {
        // The hooks deliver at once, past the clock and the list; a consent report already pending
        // stays there.
        if (present()) apply(Kind::ConsentOk);
    }

    void deliverConsentFail() override {
        if (present()) apply(Kind::ConsentFail);
    }

    void closeInterstitial() override {
        if (!m_showing) return;
        // Cleared before the handlers run, so one that closes again does nothing and one that
        // shows a loaded interstitial is not refused.
        m_showing = false;
        bool overlayWasUp = true;
        for (std::size_t i = 0; i < m_pending.size(); ++i) {
            // One such entry at most can be pending, as a new show is refused until this one is
            // closed.
            if (m_pending[i].kind == Kind::OverlayOn) {
                // Closed before the house ad appeared: it never will.
                m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
                overlayWasUp = false;
                break;
            }
        }
        // The overlay is switched off only if it was switched on, but the closed report below
        // comes either way.
        if (overlayWasUp) {
            if (auto f = listener().showOverlay) f(false);
        }
        if (auto f = listener().interstitialClosed) f();
    }

  private:
    enum class Kind { ConsentOk, ConsentFail, LoadDone, LoadFailed, OverlayOn };
    struct Pending {
        double due;
        std::uint64_t seq;
        Kind kind;
    };

    bool present() const { return m_mode != AdsMode::Absent; }

    void schedule(Kind kind, double delay) {
        // The due time is absolute: a delay of 0.5 asked for at clock 2.0 is due at 2.5. The
        // rising number lets update() tell entries made during its own run.
        m_pending.push_back(Pending{m_now + delay, m_nextSeq++, kind});
    }

    // Handlers are copied before the call: a handler may replace the listener.
    void apply(Kind kind) {
        switch (kind) {
        case Kind::ConsentOk:
            if (auto f = listener().adsMayBeRequested) f();
            break;
        case Kind::ConsentFail:
            if (auto f = listener().consentFailed)
                f(kSimulatedConsentErrorCode, "consent form unavailable (simulated)");
            break;
        case Kind::LoadDone:
            m_loaded = true;
            break;
        case Kind::LoadFailed:
            m_loaded = false;
            break;
        case Kind::OverlayOn:
            if (auto f = listener().showOverlay) f(true);
            break;
        }
    }

    AdsMode m_mode;
    SimulatedAdsTimings m_timings;
    // The sum of the positive steps given to update(), not wall time.
    double m_now = 0;
    std::uint64_t m_nextSeq = 0;
    std::vector<Pending> m_pending;
    bool m_loaded = false;
    // True from an accepted show, before the overlay appears, until the close.
    bool m_showing = false;
};

} // namespace

std::optional<AdsMode> adsModeFromName(std::string_view name) {
    for (const auto& [mode, n] : kModeNames)
        if (n == name) return mode;
    return std::nullopt;
}

std::string_view adsModeName(AdsMode mode) {
    for (const auto& [m, n] : kModeNames)
        if (m == mode) return n;
    return "?";
}

std::string adsModeNames() {
    std::string s;
    for (const auto& entry : kModeNames) {
        if (!s.empty()) s += ", ";
        s += entry.second;
    }
    return s;
}

std::unique_ptr<AdsPlugin> makeSimulatedAds(AdsMode mode, SimulatedAdsTimings timings) {
    return std::make_unique<SimulatedAds>(mode, timings);
}

} // namespace vantor
