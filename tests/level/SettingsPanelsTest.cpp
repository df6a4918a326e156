#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "adapters/device/Haptics.h"
#include "adapters/device/WebBrowser.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/ResourceCheck.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/AudioTestSupport.h"
#include "infrastructure/audio/AudioManager.h"
#include "infrastructure/audio/DataAudioManager.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/settings/DebugPanel.h"
#include "infrastructure/settings/PrivacySettings.h"
#include "infrastructure/settings/SettingsContent.h"
#include "infrastructure/settings/SettingsPanel.h"
#include "infrastructure/shared/GameExtensions.h"
#include "level/IncomeTestSupport.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/widgets/MoneyWidget.h"
#include "support/TempFolder.h"

namespace {

using game::WindowId;

using audiotest::kHalfVolumeDb;

// The level's settings and debug windows over the game's templates, with the audio manager on the
// game's mixer, the haptics and browser stand-ins, the wallet and the wardrobe.
class SettingsPanelsTest : public incometest::LevelUiFixture {
protected:
    // The audio data, haptics and browser are bound as instances of the fixture's own members, so
    // the tests read the very objects that the level's services write to.
    SettingsPanelsTest() {
        // Statics outlive a test: without the reset, a world state set to Meta by one test would
        // still be there for the next.
        game::GameExtensions::Reset();
        game::AudioManager::ResetStaticState();
        audio.AudioMixer = store.FindMixer("Audio/GameAudioMixer");
        auto& music = engine.CreateObject("Music").AddComponent<engine::AudioSource>();
        // The source must not start by itself; what plays is left to the audio manager.
        music.SetPlayOnAwake(false);
        audio.AudioSource = music;
        level.Bind<game::DataAudioManager>().FromInstance(audio);
        level.Bind<game::RoutineRunner>().Construct<engine::Engine>();
        level.Bind<game::AudioManager>()
            .Construct<game::DataAudioManager, engine::ResourceStore, game::RoutineRunner>();
        level.Bind<adapters::LocalHaptics>().As<adapters::IHaptics>().FromInstance(haptics);
        level.Bind<adapters::LocalWebBrowser>().As<adapters::IWebBrowser>().FromInstance(browser);
        // The setting is read from the store here, once, and the level keeps that instance.
        level.Bind<game::PrivacySettings>().FromInstance(
            std::make_unique<game::PrivacySettings>(game::PrivacySettings::Load(store)));
        level.Bind<game::WalletService>();
        level.Bind<game::CustomizeService>()
            .Construct<game::StaticDataService, engine::Optional<game::UIManager>>();
    }
    ~SettingsPanelsTest() override {
        game::GameExtensions::Reset();
        game::AudioManager::ResetStaticState();
    }

    // Goes through the storage on each call, so a test may write flags before the level starts and
    // read the current record after it.
    static game::GeneralData& General() { return *game::SaveLoadService::Storage().GeneralData; }
    float Decibels(std::string_view parameter) const {
        // Starts at 1, which is neither the full 0 dB nor the silent -80, so a parameter that
        // could not be read is not taken for one of those levels.
        float value = 1;
        EXPECT_TRUE(audio.AudioMixer->GetFloat(parameter, value)) << parameter;
        return value;
    }

    // The frames let the window finish opening, so that the taps that follow meet a window ready
    // for them.
    game::SettingsPanel& OpenSettings() {
        auto* panel =
            Ui().CreateWindow<game::SettingsPanel>(WindowId::SettingsPopup, game::UIContainerId::None);
        EXPECT_NE(panel, nullptr);
        Frames(20);
        return *panel;
    }
    // A tap on a button and its click delay.
    void Tap(const engine::Handle<engine::Button>& button) {
        // A fatal assertion leaves this helper and not the calling test, which goes on to its own
        // expectations.
        ASSERT_NE(button.Get(), nullptr);
        button->Click();
        Frames(10);
    }
    // Hands the pointer event straight to the switcher and runs no frame, so the expectations
    // after a flip hold for what happened inside the click itself.
    static void Flip(const engine::Handle<game::ImageSwitcher>& switcher) {
        ASSERT_NE(switcher.Get(), nullptr);
        switcher->OnPointerClick({});
    }

    game::DataAudioManager audio;
    adapters::LocalHaptics haptics;
    adapters::LocalWebBrowser browser;
};

TEST_F(SettingsPanelsTest, OpeningAndClosingShowsTheSavedSettingsAndWritesNothing) {
    // The flags are mixed on purpose: a window that showed its switches all on or all off,
    // whatever was saved, would fail. They are set before the start so that the level begins with
    // them.
    General().VibroEnable = false;
    General().SoundEnable = true;
    General().MusicEnable = false;
    StartLevel();
    game::SettingsPanel& panel = OpenSettings();
    EXPECT_FALSE(panel.VibroSwitcher->IsEnable);
    EXPECT_TRUE(panel.SoundSwitcher->IsEnable);
    EXPECT_FALSE(panel.MusicSwitcher->IsEnable);
    // The picture is checked besides the flag, since a switch could hold the right value and still
    // show the old sprite.
    EXPECT_EQ(panel.SoundSwitcher->Image->GetSprite(), panel.SoundSwitcher->EnableSprite);
    EXPECT_EQ(panel.MusicSwitcher->Image->GetSprite(), panel.MusicSwitcher->DisableSprite);

    Tap(panel.CloseButton);
    Frames(1);
    EXPECT_EQ(Ui().GetWindow(WindowId::SettingsPopup), nullptr);
    // Setting the switches while opening must not come back as a change by the player, so the
    // three flags still have the values from the start of the test.
    EXPECT_FALSE(General().VibroEnable);
    EXPECT_TRUE(General().SoundEnable);
    EXPECT_FALSE(General().MusicEnable);
    // Not applied by the window either: the start applies the saved vibration.
    EXPECT_TRUE(haptics.Enabled());
}

TEST_F(SettingsPanelsTest, EachSwitchWritesItsOwnFlag) {
    using Flag = bool game::GeneralData::*;
    // Each row ties a switch to its flag through member pointers, so one loop serves the three and
    // a switch wired to another's flag is caught.
    const struct {
        const char* name;
        engine::Handle<game::ImageSwitcher> game::SettingsPanel::*switcher;
        Flag flag;
    } cases[] = {
        {"vibration", &game::SettingsPanel::VibroSwitcher, &game::GeneralData::VibroEnable},
        {"sound", &game::SettingsPanel::SoundSwitcher, &game::GeneralData::SoundEnable},
        {"music", &game::SettingsPanel::MusicSwitcher, &game::GeneralData::MusicEnable},
    };
    StartLevel();
    game::SettingsPanel& panel = OpenSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Flip(panel.*c.switcher);
        // Comparing addresses singles out the row being flipped: after "sound" the expected flags
        // are vibration true, sound false, music true. Both loops must go by reference, as the
        // address of a copy would match no row. It also relies on the flags being on when the
        // level starts.
        for (const auto& other : cases)
            EXPECT_EQ(General().*other.flag, &other != &c) << other.name;
        // Back on again, so that the next row starts with the three flags set.
        Flip(panel.*c.switcher);
        EXPECT_TRUE(General().*c.flag);
    }
}

TEST_F(SettingsPanelsTest, TheSwitchesAreHeardAtOnceOnTheGroupOfTheCurrentWorld) {
    StartLevel();
    game::SettingsPanel& panel = OpenSettings();
    EXPECT_NEAR(Decibels(game::AudioManager::CORE_SFX), kHalfVolumeDb, 1e-3);

    Flip(panel.SoundSwitcher);
    // Switching off silences both groups, whichever world is current; switching on opens just one
    // of them, as the next lines show.
    EXPECT_FLOAT_EQ(Decibels(game::AudioManager::CORE_SFX), -80);
    EXPECT_FLOAT_EQ(Decibels(game::AudioManager::META_SFX), -80);
    Flip(panel.SoundSwitcher);
    EXPECT_NEAR(Decibels(game::AudioManager::CORE_SFX), kHalfVolumeDb, 1e-3);
    EXPECT_FLOAT_EQ(Decibels(game::AudioManager::META_SFX), -80);

    // In the arena only its own group opens again.
    game::GameExtensions::CurrentWorldState = game::WorldState::Meta;
    // Two flips bring the sound back to on, this time with Meta as the current world: the group
    // that was open before stays at -80 and the other rises to half volume.
    Flip(panel.SoundSwitcher);
    Flip(panel.SoundSwitcher);
    EXPECT_FLOAT_EQ(Decibels(game::AudioManager::CORE_SFX), -80);
    EXPECT_NEAR(Decibels(game::AudioManager::META_SFX), kHalfVolumeDb, 1e-3);

    Flip(panel.MusicSwitcher);
    EXPECT_FLOAT_EQ(Decibels(game::AudioManager::CORE_MUSIC), -80);
    Flip(panel.MusicSwitcher);
    // Music comes back at 0 dB, whereas the effects come back at half volume.
    EXPECT_FLOAT_EQ(Decibels(game::AudioManager::CORE_MUSIC), 0);

    Flip(panel.VibroSwitcher);
    EXPECT_FALSE(haptics.Enabled());
    Flip(panel.VibroSwitcher);
    EXPECT_TRUE(haptics.Enabled());
}

TEST_F(SettingsPanelsTest, AWindowSwitchedOffAndOnAgainActsOncePerTap) {
    StartLevel();
    game::SettingsPanel& panel = OpenSettings();
    // A window that subscribed on each switching on without letting go on switching off would now
    // react twice to one tap, and the browser would hold two pages instead of one.
    panel.GetGameObject().SetActive(false);
    Frames(1);
    panel.GetGameObject().SetActive(true);
    Frames(1);

    Tap(panel.PrivacyButton);
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(browser.Opened().size(), 1u);
    EXPECT_TRUE(game::PrivacySettings::IsSecureAddress(browser.Opened()[0])) << browser.Opened()[0];

    // Switched off, the window does not follow its switches; on again, once each.
    panel.GetGameObject().SetActive(false);
    // Changed behind the window's back while it is off, so its switch still holds the old value
    // until the window reads the saved data again.
    General().SoundEnable = false;
    panel.GetGameObject().SetActive(true);
    // No frame has run since the window came on: the saved value has to be read while it is being
    // switched on.
    EXPECT_FALSE(panel.SoundSwitcher->IsEnable);
    Flip(panel.SoundSwitcher);
    EXPECT_TRUE(General().SoundEnable);

    int closed = 0;
    const engine::Subscription counting = panel.Closed().Subscribe([&] { ++closed; });
    Tap(panel.CloseButton);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(browser.Opened().size(), 1u);
}

TEST_F(SettingsPanelsTest, TheDebugButtonsFillTheCurrenciesAndGrantEveryItem) {
    StartLevel();
    // The HUD has to be there before the money changes, since its widget is looked up later to see
    // whether it followed. The wardrobe is initialised before the debug window can grant items.
    Ui().CreateHud(false);
    level.Resolve<game::CustomizeService>().Init();
    Frames(2);
    auto* panel = Ui().CreateWindow<game::DebugPanel>(WindowId::DebugPanel, game::UIContainerId::None);
    ASSERT_NE(panel, nullptr);
    Frames(20);
    game::WalletService& wallet = level.Resolve<game::WalletService>();

    Tap(panel->MoneyButton);
    // The fill goes to the limit of the type, hence the exact comparison. For crystals and ingots
    // that is the largest int32_t, to which not even 1 can be added without overflow.
    EXPECT_EQ(wallet.CurrentMoney(), std::numeric_limits<double>::max());
    game::MoneyWidget* hud = engine.FindObjectOfType<game::MoneyWidget>();
    ASSERT_NE(hud, nullptr);
    // The expected text comes from the same conversion the wallet offers, so this checks that the
    // widget follows the wallet and leaves the number format open.
    EXPECT_EQ(hud->MoneyText()->GetText(),
              game::WalletService::ConvertMoney(std::numeric_limits<double>::max()));

    Tap(panel->CrystalButton);
    EXPECT_EQ(General().Crystal, std::numeric_limits<int32_t>::max());
    Tap(panel->IngotButton);
    EXPECT_EQ(General().Ingots, std::numeric_limits<int32_t>::max());

    Tap(panel->CreateItemsButton);
    // Gathers the types over all slots, so an item counts as owned whichever slot it lies in.
    std::set<game::ItemType> owned;
    for (const auto& [slot, items] : level.Resolve<game::CustomizeService>().Items()) {
        for (const game::DataItemPtr& item : items)
            owned.insert(item->Type);
    }
    const auto records =
        level.Resolve<game::StaticDataService>().GetAllDataArray<game::ItemType, game::DataItem>();
    // With no records the loop below would pass without checking anything.
    ASSERT_FALSE(records.empty());
    for (const game::DataItem* record : records)
        EXPECT_TRUE(owned.contains(record->Type)) << engine::EnumToString(record->Type);
}

TEST(PrivacySettings, TheTermsPageOpensOnlyFromAnHttpsAddress) {
    // An https address is used and not reported. The http and javascript ones give way to the
    // default and are reported, and a missing file gives the default without a report, because the
    // setting is optional.
    const struct {
        const char* file;  // the setting's text, or none
        std::string opened;
        bool reported;
    } cases[] = {
        {R"({"TermsOfServiceUrl": "https://terms.example/tos"})", "https://terms.example/tos", false},
        {R"({"TermsOfServiceUrl": "http://terms.example/tos"})",
         std::string(game::PrivacySettings::kDefaultTermsOfServiceUrl), true},
        {R"x({"TermsOfServiceUrl": "javascript:alert(1)"})x",
         std::string(game::PrivacySettings::kDefaultTermsOfServiceUrl), true},
        {nullptr, std::string(game::PrivacySettings::kDefaultTermsOfServiceUrl), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // A new folder for each row, so that the row without a file does not find the one written
        // by the row before.
        testsupport::TempFolder dir;
        if (c.file)
            dir.Write("Settings/Privacy.json", c.file);
        engine::ContentRegistry registry;
        game::RegisterSettingsContent(registry);
        engine::ResourceStore store(dir.Path(), registry);
        EXPECT_EQ(game::PrivacySettings::Load(store).TermsOfServiceUrl, c.opened);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
        // Counts just an issue on this file and field; whatever else the check says about so bare
        // a folder has no bearing on the result.
        bool reported = false;
        for (const auto& issue : issues.All())
            reported |= issue.file == "Settings/Privacy.json" && issue.path == "TermsOfServiceUrl";
        EXPECT_EQ(reported, c.reported);
    }
}

}  // namespace
