#pragma once

#include "engine/scene/Node.hpp"

namespace vantor {

/// The element that carries the advertising plug-in: it turns the
/// plug-in's reports into events (`consent_info_updated`,
/// `consent_info_update_failed(code, text)`, `interstitial_closed`) and
/// shows its child `House_Ad` while an interstitial is up. Its operation
/// `close_interstitial` is what the house ad's close button calls.
class AdsCarrier : public Node {
    VANTOR_KIND()
  public:
    void onReady() override;
    void onExitTree() override;
    void closeInterstitial();
};

} // namespace vantor
