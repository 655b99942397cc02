#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// How the built-in simulated plug-in behaves, chosen by `--ads`.
enum class AdsMode { Present, Absent, ConsentFails, NoFill, Scripted };

/// "present", "absent", "consent-fails", "no-fill", "scripted".
std::optional<AdsMode> adsModeFromName(std::string_view name);
std::string_view adsModeName(AdsMode mode);
/// "present, absent, ...": for an error that lists the valid names.
std::string adsModeNames();

/// The advertising plug-in as the shell sees it: a consent step, one
/// interstitial, and reports that come back at times of their own.
class AdsPlugin {
  public:
    struct Listener {
        std::function<void()> adsMayBeRequested; // carries a consent status the shell ignores
        std::function<void(int code, std::string text)> consentFailed;
        std::function<void()> interstitialClosed;
        /// The house ad should appear (true) / disappear (false).
        std::function<void(bool visible)> showOverlay;
    };

    virtual ~AdsPlugin() = default;

    void setListener(Listener l) { m_listener = std::move(l); }
    /// Observer of every call into the plug-in ("refresh_consent", "start",
    /// "load", "show", "reset"), for the runner's {"ev":"ads","op":...} lines.
    void setCallObserver(std::function<void(std::string_view op)> observer) {
        m_observer = std::move(observer);
    }

    virtual void refreshConsent() = 0;
    /// True where the plug-in is present.
    virtual bool start() = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;
    virtual void resetConsent() = 0;
    /// Advances the plug-in's own clock; delayed reports are delivered from
    /// here (called once per frame by the engine).
    virtual void update(double dt) = 0;

    // Test and script hooks (the runner's `ads consent-ok|consent-fail|close`):
    // deliver a report now.
    virtual void deliverConsentOk() = 0;
    virtual void deliverConsentFail() = 0;
    /// Also what the house ad's close button calls.
    virtual void closeInterstitial() = 0;

  protected:
    void observe(std::string_view op) const {
        if (m_observer) m_observer(op);
    }
    const Listener& listener() const { return m_listener; }

  private:
    Listener m_listener;
    std::function<void(std::string_view)> m_observer;
};

/// How long the simulated plug-in takes, in seconds of its own clock.
struct SimulatedAdsTimings {
    double consentDelay = 0.6; ///< refresh to its report (the consent form's round trip)
    double loadDelay = 0.3;    ///< load to loaded (or to the failed load in no-fill)
};

/// The error the simulated consent refresh reports when it fails.
inline constexpr int kSimulatedConsentErrorCode = 3;

/// The built-in plug-in: house ads instead of a network, behaving by mode.
std::unique_ptr<AdsPlugin> makeSimulatedAds(AdsMode mode, SimulatedAdsTimings timings = {});

} // namespace vantor
