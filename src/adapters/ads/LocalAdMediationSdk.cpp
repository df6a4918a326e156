/*
 * Plays the mediation SDK inside the process, with the settings deciding what loads, fails, pays
 * and rewards. State is kept in one slot per pair of format and ad unit. Load fills a slot after a
 * delay; Show moves a full-screen ad from its slot into showing_, of which there is one at a time,
 * and CloseShownAd ends it. Banners and MRECs stay in their slots and just have a shown flag.
 * Outcomes reach the caller through the events of the format.
 */
#include "adapters/ads/LocalAdMediationSdk.h"

#include <fmt/format.h>

#include "adapters/ads/LocalAdOverlay.h"
#include "adapters/ads/LocalAdTimer.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace adapters {

namespace {

const char* FormatName(MediationFormat format) {
    switch (format) {
        case MediationFormat::Banner:
            return "Banner";
        case MediationFormat::MRec:
            return "MRec";
        case MediationFormat::Interstitial:
            return "Interstitial";
        case MediationFormat::Rewarded:
            return "Rewarded";
    }
    return "Banner";
}

}  // namespace

std::string_view AdViewPositionName(AdViewPosition position) {
    // Listed in the order of the enum's numbers, so 7 gives "BottomCenter"; a change to either
    // must be made in both.
    static constexpr std::string_view names[] = {"TopLeft",     "TopCenter",  "TopRight",
                                                 "Centered",    "CenterLeft", "CenterRight",
                                                 "BottomLeft",  "BottomCenter", "BottomRight"};
    const int n = static_cast<int>(position);
    return n >= 0 && n < 9 ? names[n] : std::string_view();
}

// The overlay may be null; showing and closing then work the same, without a picture.
LocalAdMediationSdk::LocalAdMediationSdk(engine::Engine& engine, LocalMediationSettings settings,
                                         std::shared_ptr<LocalAdOverlay> overlay)
    : engine_(engine), settings_(std::move(settings)), overlay_(std::move(overlay)) {}

// The delayed actions capture this object by raw pointer and must not run once it is gone; life_
// goes to the timer along with each of them.
void LocalAdMediationSdk::Later(double seconds, std::function<void()> action) {
    RunAfterRealSeconds(engine_, seconds, life_, std::move(action));
}

void LocalAdMediationSdk::SetHasUserConsent(bool consent) {
    hasUserConsent_ = consent;
    Call(fmt::format("SetHasUserConsent {}", consent));
}

void LocalAdMediationSdk::Initialize() {
    Call("Initialize");
    // A call during a start or after a successful one changes nothing. After a failed start both
    // flags are false, so Initialize can be tried again.
    if (initialized_ || initializing_)
        return;
    initializing_ = true;
    Later(settings_.InitializeSeconds, [this] {
        initializing_ = false;
        // Set before the event is raised, so a listener that asks for the state gets the new one.
        initialized_ = settings_.InitializeSucceeds;
        initializedEvent_.Raise(MediationSdkConfiguration{initialized_, settings_.CountryCode});
    });
}

std::vector<MediatedNetwork> LocalAdMediationSdk::AvailableMediatedNetworks() const {
    std::vector<MediatedNetwork> out;
    for (const std::string& name : settings_.Networks)
        out.push_back({name, initialized_ ? MediatedNetwork::Status::InitializedSuccess
                                            : MediatedNetwork::Status::NotInitialized});
    return out;
}

void LocalAdMediationSdk::SetUserId(const std::string& userId) {
    userId_ = userId;
    Call("SetUserId " + userId);
}

void LocalAdMediationSdk::ShowMediationDebugger() {
    Call("ShowMediationDebugger");
}

LocalAdMediationSdk::Slot& LocalAdMediationSdk::SlotOf(MediationFormat format, const std::string& adUnit) {
    // Creates an empty slot on first use. The const queries go through FindSlot instead, so asking
    // about an unknown ad unit adds nothing.
    return slots_[{format, adUnit}];
}

const LocalAdMediationSdk::Slot* LocalAdMediationSdk::FindSlot(MediationFormat format,
                                                              const std::string& adUnit) const {
    const auto it = slots_.find({format, adUnit});
    return it == slots_.end() ? nullptr : &it->second;
}

bool LocalAdMediationSdk::Ready(MediationFormat format, const std::string& adUnit) const {
    const Slot* slot = FindSlot(format, adUnit);
    // Looks at the held ad alone, so an ad from an earlier load still counts while a new load is
    // running.
    return slot && slot->loaded.has_value();
}

bool LocalAdMediationSdk::ViewShown(MediationFormat format, const std::string& adUnit) const {
    const Slot* slot = FindSlot(format, adUnit);
    return slot && slot->shown;
}

bool LocalAdMediationSdk::Loading(MediationFormat format, const std::string& adUnit) const {
    const Slot* slot = FindSlot(format, adUnit);
    return slot && slot->loading;
}

std::optional<std::string> LocalAdMediationSdk::ExtraParameter(MediationFormat format, const std::string& adUnit,
                                                               const std::string& key) const {
    const Slot* slot = FindSlot(format, adUnit);
    if (!slot)
        return std::nullopt;
    const auto it = slot->extras.find(key);
    return it == slot->extras.end() ? std::nullopt : std::optional<std::string>(it->second);
}

MediationAdInfo LocalAdMediationSdk::MakeInfo(const std::string& adUnit) {
    MediationAdInfo info;
    info.networkName = settings_.NetworkName;
    info.networkPlacement = "local-" + adUnit;
    // Show draws from the same counter, so creative numbers can skip: a load as creative-1 and a
    // show that takes 2 make the next load creative-3.
    info.creativeIdentifier = fmt::format("creative-{}", ++serial_);
    info.revenue = settings_.Revenue;
    info.adUnitIdentifier = adUnit;
    info.waterfallName = "local";
    return info;
}

void LocalAdMediationSdk::Load(MediationFormat format, const std::string& adUnit) {
    Call(fmt::format("Load{} {}", FormatName(format), adUnit));
    SlotOf(format, adUnit).loading = true;
    Later(settings_.LoadSeconds, [this, format, adUnit] {
        // Looked up again by key, since the answer comes after the delay and not within the call.
        Slot& slot = SlotOf(format, adUnit);
        slot.loading = false;
        // A rate of 1 or more always fills and one of 0 or less never does, both without drawing a
        // random number. A rate of 0.25 fills when the draw is below 0.25.
        const bool fills = settings_.FillRate >= 1 || (settings_.FillRate > 0 && engine_.Random().Value() < settings_.FillRate);
        // A failed load leaves an ad from an earlier load in the slot.
        if (!fills) {
            Events(format).LoadFailed.Raise(adUnit, MediationErrorInfo{"NoFill", 204, "No fill", "local: no fill"});
            return;
        }
        slot.loaded = MakeInfo(adUnit);
        // Copied because a listener to Loaded may show the ad at once, which empties the slot.
        const MediationAdInfo info = *slot.loaded;
        Events(format).Loaded.Raise(adUnit, info);
        // A banner or MREC that is already visible earns as its ad arrives. Full-screen ads are
        // paid for in Show.
        if (slot.shown)
            Events(format).RevenuePaid.Raise(adUnit, info);
    });
}

// Answers at once, without the timer. It does not cancel a load under way, whose answer still
// comes and, if it fills, replaces this ad. The ad unit id inside info is overwritten with the
// argument.
void LocalAdMediationSdk::MarkLoaded(MediationFormat format, const std::string& adUnit, MediationAdInfo info) {
    Slot& slot = SlotOf(format, adUnit);
    slot.loading = false;
    info.adUnitIdentifier = adUnit;
    slot.loaded = info;
    Events(format).Loaded.Raise(adUnit, info);
}

void LocalAdMediationSdk::Show(MediationFormat format, const std::string& adUnit, const std::string& placement) {
    Call(fmt::format("Show{} {} {}", FormatName(format), adUnit, placement));
    Slot& slot = SlotOf(format, adUnit);
    // Fails when another full-screen ad is open, when nothing is loaded, or when a failure was
    // asked for. That request is used up by any failure, whatever its cause. A loaded ad stays in
    // its slot and can be shown later.
    if (showing_ || !slot.loaded || failNextDisplay_) {
        failNextDisplay_ = false;
        const MediationAdInfo info = slot.loaded.value_or(MediationAdInfo{});
        Later(0, [this, format, adUnit, info] {
            Events(format).DisplayFailed.Raise(
                adUnit, MediationErrorInfo{"DisplayFailed", -1, "The ad could not be shown", ""}, info);
        });
        return;
    }
    MediationAdInfo info = *slot.loaded;
    // One load pays for one show: the ad unit is not ready again until its next load.
    slot.loaded.reset();
    info.placement = placement;
    // Ties the delayed actions below to this showing. If ad 5 is closed early and ad 6 opens, the
    // timer of ad 5 finds serial 6 and leaves the new ad alone.
    const uint64_t serial = ++serial_;
    showing_ = Showing{format, adUnit, info, serial};
    if (overlay_)
        overlay_->ShowFullScreenAd(fmt::format("{} ad by {}\n{}", FormatName(format), info.networkName, placement));
    Later(0, [this, serial] {
        if (showing_ && showing_->serial == serial)
            Events(showing_->format).RevenuePaid.Raise(showing_->adUnit, showing_->info);
    });
    // A negative time leaves the ad open until CloseShownAd is called.
    if (settings_.ShowSeconds >= 0) {
        Later(settings_.ShowSeconds, [this, serial] {
            if (showing_ && showing_->serial == serial)
                CloseShownAd(settings_.GrantReward);
        });
    }
}

void LocalAdMediationSdk::CloseShownAd(bool reward) {
    if (!showing_)
        return;
    // Copied and cleared before any event goes out, so a listener can show the next ad from within
    // its callback.
    const Showing shown = *showing_;
    showing_.reset();
    if (overlay_)
        overlay_->Hide();
    // The reward comes before Hidden, so a listener to Hidden already knows whether it was earned.
    // For an interstitial the reward argument has no effect.
    if (shown.format == MediationFormat::Rewarded && reward)
        Events(shown.format).RewardReceived.Raise(shown.adUnit, shown.info);
    Events(shown.format).Hidden.Raise(shown.adUnit, shown.info);
}

void LocalAdMediationSdk::CreateBanner(const std::string& adUnit, AdViewPosition position) {
    Call(fmt::format("CreateBanner {} {}", adUnit, AdViewPositionName(position)));
    Slot& slot = SlotOf(MediationFormat::Banner, adUnit);
    slot.created = true;
    slot.position = position;
    // Creating the view also starts its first load, so no separate LoadBanner is needed; it stays
    // hidden until ShowBanner.
    Load(MediationFormat::Banner, adUnit);
}

void LocalAdMediationSdk::SetBannerBackgroundColor(const std::string& adUnit, Rgba color) {
    // The colour is passed to Call and not kept in the slot.
    Call(fmt::format("SetBannerBackgroundColor {} {},{},{},{}", adUnit, color.r, color.g, color.b, color.a));
}

void LocalAdMediationSdk::StopBannerAutoRefresh(const std::string& adUnit) {
    Call("StopBannerAutoRefresh " + adUnit);
    SlotOf(MediationFormat::Banner, adUnit).autoRefresh = false;
}

void LocalAdMediationSdk::LoadBanner(const std::string& adUnit) {
    Load(MediationFormat::Banner, adUnit);
}

void LocalAdMediationSdk::ShowBanner(const std::string& adUnit) {
    Call("ShowBanner " + adUnit);
    SlotOf(MediationFormat::Banner, adUnit).shown = true;
}

void LocalAdMediationSdk::HideBanner(const std::string& adUnit) {
    Call("HideBanner " + adUnit);
    // Hiding keeps the loaded ad. Loads that finish while the view is hidden raise Loaded but no
    // RevenuePaid.
    SlotOf(MediationFormat::Banner, adUnit).shown = false;
}

void LocalAdMediationSdk::CreateMRec(const std::string& adUnit, AdViewPosition position) {
    Call(fmt::format("CreateMRec {} {}", adUnit, AdViewPositionName(position)));
    Slot& slot = SlotOf(MediationFormat::MRec, adUnit);
    slot.created = true;
    slot.position = position;
    Load(MediationFormat::MRec, adUnit);
}

void LocalAdMediationSdk::ShowMRec(const std::string& adUnit) {
    Call("ShowMRec " + adUnit);
    SlotOf(MediationFormat::MRec, adUnit).shown = true;
}

void LocalAdMediationSdk::HideMRec(const std::string& adUnit) {
    Call("HideMRec " + adUnit);
    SlotOf(MediationFormat::MRec, adUnit).shown = false;
}

void LocalAdMediationSdk::SetLocalExtraParameter(MediationFormat format, const std::string& adUnit,
                                                 const std::string& key, const std::string& value) {
    Call(fmt::format("SetLocalExtraParameter {} {} {}", FormatName(format), adUnit, key));
    // A later value for the same key replaces the earlier one. The line passed to Call names the
    // key but leaves out the value.
    SlotOf(format, adUnit).extras[key] = value;
}

}  // namespace adapters
