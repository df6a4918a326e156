#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/widgets/ImageSwitcher.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace adapters {
class IHaptics;
class IWebBrowser;
}  // namespace adapters

namespace game {

class AudioManager;

// The player's settings: vibration, sound and music switches written straight into the save, and
// the publisher's terms page. The switches show the saved settings before the window listens to
// them, so opening it writes nothing.
class SettingsPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<engine::Button> PrivacyButton;
    engine::Handle<ImageSwitcher> VibroSwitcher;
    engine::Handle<ImageSwitcher> SoundSwitcher;
    engine::Handle<ImageSwitcher> MusicSwitcher;

    void Inject(const engine::Resolver& resolver) override;

    // Opens the terms of service in the system browser.
    void Privacy();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnVibroSwitched(bool enable);
    void OnSoundSwitched(bool enable);
    void OnMusicSwitched(bool enable);

    AudioManager* _audioManager = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
    adapters::IWebBrowser* browser_ = nullptr;
    std::string termsOfServiceUrl_;
    engine::Subscription vibroSwitched_;
    engine::Subscription soundSwitched_;
    engine::Subscription musicSwitched_;
};

}  // namespace game
