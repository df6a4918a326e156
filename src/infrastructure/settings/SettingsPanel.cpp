/*
 * Binds three switches and two buttons to the saved general settings and the device services.
 * Inject looks up the services, OnEnable shows the saved flags and subscribes to the switches,
 * Start wires the buttons, and OnDisable drops the subscriptions. A flipped switch goes through
 * its subscription into the save first and then to the matching service. A service that was not
 * found is skipped, and the save is still written.
 */
#include "infrastructure/settings/SettingsPanel.h"

#include <utility>

#include "adapters/device/Haptics.h"
#include "adapters/device/WebBrowser.h"
#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/audio/AudioManager.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/settings/PrivacySettings.h"

namespace game {

namespace {

// Fetched at each use instead of kept, so a handler writes to the record the storage holds at that
// moment. The record must exist before the panel is enabled.
GeneralData& General() {
    return *SaveLoadService::Storage().GeneralData;
}

// Shows the saved state, then follows the switch while the subscription lives.
template <typename Handler>
engine::Subscription Follow(const engine::Handle<ImageSwitcher>& handle, bool saved, Handler handler) {
    ImageSwitcher* switcher = handle.Get();
    // An unset handle yields an empty subscription, so the other switches work without this one.
    if (!switcher)
        return {};
    switcher->Switch(saved);
    return switcher->Switched.Subscribe(std::move(handler));
}

}  // namespace

void SettingsPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _audioManager = resolver.TryResolve<AudioManager>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
    browser_ = resolver.TryResolve<adapters::IWebBrowser>();
    // The address is copied, so Privacy does not need the settings object later. Without
    // registered settings it stays empty, and Privacy then only logs a warning.
    if (const auto* privacy = resolver.TryResolve<PrivacySettings>())
        termsOfServiceUrl_ = privacy->TermsOfServiceUrl;
}

void SettingsPanel::OnEnable() {
    const GeneralData& general = General();
    // The handlers capture a handle instead of the raw pointer and test it at each call, so a call
    // that finds no panel does nothing.
    const engine::Handle<SettingsPanel> self(this);
    vibroSwitched_ = Follow(VibroSwitcher, general.VibroEnable, [self](bool on) {
        if (SettingsPanel* p = self.Get())
            p->OnVibroSwitched(on);
    });
    soundSwitched_ = Follow(SoundSwitcher, general.SoundEnable, [self](bool on) {
        if (SettingsPanel* p = self.Get())
            p->OnSoundSwitched(on);
    });
    musicSwitched_ = Follow(MusicSwitcher, general.MusicEnable, [self](bool on) {
        if (SettingsPanel* p = self.Get())
            p->OnMusicSwitched(on);
    });
    WindowsWithContent::OnEnable();
}

void SettingsPanel::Start() {
    // Once: wired at every enable, a window switched off and on again would act twice per tap.
    const engine::Handle<SettingsPanel> self(this);
    if (engine::Button* close = CloseButton.Get())
        AudioExtensions::ClickWithSound(*close, [self] {
            if (SettingsPanel* p = self.Get())
                p->Close();
        });
    if (engine::Button* privacy = PrivacyButton.Get())
        AudioExtensions::ClickWithSound(*privacy, [self] {
            if (SettingsPanel* p = self.Get())
                p->Privacy();
        });
}

void SettingsPanel::OnDisable() {
    // The next OnEnable reads the flags again and subscribes afresh.
    vibroSwitched_.Reset();
    soundSwitched_.Reset();
    musicSwitched_.Reset();
    WindowsWithContent::OnDisable();
}

void SettingsPanel::OnVibroSwitched(bool enable) {
    General().VibroEnable = enable;
    if (haptics_)
        haptics_->SetEnabled(enable);
}

void SettingsPanel::OnSoundSwitched(bool enable) {
    // Stored before the audio call, which is given no value of its own.
    General().SoundEnable = enable;
    if (_audioManager)
        _audioManager->EnableSounds();
}

void SettingsPanel::OnMusicSwitched(bool enable) {
    General().MusicEnable = enable;
    if (_audioManager)
        _audioManager->EnableMusic();
}

void SettingsPanel::Privacy() {
    if (!browser_ || termsOfServiceUrl_.empty()) {
        engine::Console::LogWarning(
            "SettingsPanel: no browser or no terms-of-service address; nothing opens");
        return;
    }
    browser_->OpenUrl(termsOfServiceUrl_);
}

}  // namespace game
