/*
 * Connects the tree's advertising plug-in to the scene: onReady() hands it a listener whose
 * callbacks emit this node's signals or toggle `House_Ad`, onExitTree() takes that listener away,
 * and `close_interstitial` passes the request back to the plug-in.
 */
#include "engine/scene/AdsCarrier.hpp"

#include "engine/scene/SceneTree.hpp"
#include "engine/services/Ads.hpp"

namespace vantor {

const KindInfo& AdsCarrier::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Ads";
        k.base = &Node::kindInfo();
        k.methods = {
            {"close_interstitial",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 static_cast<AdsCarrier&>(n).closeInterstitial();
                 return Value{};
             }},
        };
        k.signals = {{"consent_info_updated", 0},
                     {"consent_info_update_failed", 2},
                     {"interstitial_closed", 0}};
        k.make = [] { return std::make_unique<AdsCarrier>(); };
        return k;
    }();
    return info;
}

void AdsCarrier::onReady() {
    AdsPlugin* ads = tree()->ads();
    // Hidden before the test for a plug-in, so the overlay does not stay up in a tree without ads.
    if (Node* overlay = find("House_Ad")) overlay->hide();
    if (!ads) return;
    // The callbacks keep a NodeRef, not `this`, and look the node up on each call, so a report
    // that outlives the node does nothing.
    NodeRef self = ref();
    AdsPlugin::Listener l;
    l.adsMayBeRequested = [self] {
        if (Node* n = self.get()) n->emit("consent_info_updated");
    };
    l.consentFailed = [self](int code, std::string text) {
        if (Node* n = self.get()) {
            Value args[2] = {Value(code), Value(std::move(text))};
            n->emit("consent_info_update_failed", args);
        }
    };
    l.interstitialClosed = [self] {
        if (Node* n = self.get()) n->emit("interstitial_closed");
    };
    l.showOverlay = [self](bool visible) {
        if (Node* n = self.get())
            if (Node* overlay = n->find("House_Ad")) overlay->setVisible(visible);
    };
    ads->setListener(std::move(l));
}

void AdsCarrier::onExitTree() {
    // An empty listener replaces the callbacks set in onReady().
    if (tree() && tree()->ads()) tree()->ads()->setListener({});
}

void AdsCarrier::closeInterstitial() {
    if (tree() && tree()->ads()) tree()->ads()->closeInterstitial();
}

} // namespace vantor
