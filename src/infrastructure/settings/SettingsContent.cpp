/*
 * Connects the two windows of this folder to the content system. Each registered lambda receives a
 * component and a reader and fills the component's handles from named fields, while the address
 * check is queued as a function for the registry's owner to run.
 */
#include "infrastructure/settings/SettingsContent.h"

#include <string>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/settings/DebugPanel.h"
#include "infrastructure/settings/PrivacySettings.h"
#include "infrastructure/settings/SettingsPanel.h"
#include "infrastructure/windows/WindowsContent.h"

namespace game {

namespace {

void CheckPrivacySettings(engine::ContentCheckContext& c) {
    // Exists is asked with the extension, while LoadRecord takes the bare resource path.
    const std::string file = std::string(PrivacySettings::kResourcePath) + ".json";
    PrivacySettings settings;
    // An absent or unreadable file adds no issue here, because PrivacySettings::Load uses the
    // default address in both cases.
    if (!c.store.Exists(file) || !c.store.LoadRecord(PrivacySettings::kResourcePath, settings))
        return;
    if (!PrivacySettings::IsSecureAddress(settings.TermsOfServiceUrl))
        c.store.Issues().Add(file, "TermsOfServiceUrl",
                             "the terms of service open only from an https address");
}

}  // namespace

void RegisterSettingsContent(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<SettingsPanel>("SettingsPanel", [](SettingsPanel& p, engine::FieldReader& f) {
        // The fields of the base window come first, from the same reader, then the panel's own.
        ReadWindowsWithContent(p, f);
        f.ReadComponent("closeButton", p.CloseButton);
        f.ReadComponent("privacyButton", p.PrivacyButton);
        f.ReadComponent("vibroSwitcher", p.VibroSwitcher);
        f.ReadComponent("soundSwitcher", p.SoundSwitcher);
        f.ReadComponent("musicSwitcher", p.MusicSwitcher);
    });
    c.Register<DebugPanel>("DebugPanel", [](DebugPanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("moneyButton", p.MoneyButton);
        f.ReadComponent("crystalButton", p.CrystalButton);
        f.ReadComponent("ingotButton", p.IngotButton);
        f.ReadComponent("winButton", p.WinButton);
        f.ReadComponent("createItemsButton", p.CreateItemsButton);
    });
    registry.checks.push_back(CheckPrivacySettings);
}

}  // namespace game
