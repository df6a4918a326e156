/*
 * Teaches the content system to read the boss records and the boss windows, and adds a check that
 * finds broken boss records. The registered names and the field names are the keys used in the
 * content files, so changing one here means changing it there too, while the C++ members can be
 * renamed freely. The check walks the manifest of the boss folder and collects its findings in the
 * store's issue list instead of stopping at the first one.
 */
#include "meta/boss/MetaBossContent.h"

#include <memory>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/WindowsContent.h"
#include "meta/boss/DataMetaBoss.h"
#include "meta/boss/MetaBossPanels.h"
#include "meta/boss/MetaBossService.h"

namespace game {

namespace {

// Every boss names a reward record, its sprites and a scene of its own.
void CheckBosses(engine::ContentCheckContext& c) {
    // The manifest gives bare entry names: an entry "A" is looked up as the folder, a slash and
    // "A.json".
    const std::string folder(AssetPath::DataMetaBoss);
    for (const std::string& entry : c.store.Manifest(folder)) {
        const std::string file = folder + "/" + entry + ".json";
        if (!c.store.Exists(file))
            continue;  // the manifest check reports it
        auto boss = std::dynamic_pointer_cast<DataMetaBoss>(c.store.ReadTagged(file));
        if (!boss)
            continue;  // the static data check reports it
        // The reward is compulsory, so an empty path is reported as well as a wrong one. The
        // record holds the path without its extension.
        if (boss->RewardPath.empty() || !c.store.Exists(boss->RewardPath + ".json"))
            c.store.Issues().Add(file, "dataReward", "no reward record at '" + boss->RewardPath + "'");
        // Each pair joins the content key, used in the report, to the value read. An empty sprite
        // name passes; a name that no sheet knows does not.
        for (const auto& [field, sprite] : {std::pair{"icon", &boss->Icon}, std::pair{"bigIcon", &boss->BigIcon},
                                            std::pair{"ticketIcon", &boss->TicketIcon}}) {
            if (!sprite->empty() && !c.store.FindSprite(*sprite))
                c.store.Issues().Add(file, field, "the sprite '" + *sprite + "' is in no sprite sheet");
        }
        // Optional, as an empty path means no picture. The card makes an object from it, hence a
        // template file and not a record.
        if (!boss->RewardDisplay.empty() && !c.store.Exists(boss->RewardDisplay + ".template.json"))
            c.store.Issues().Add(file, "rewardDisplay", "no template at '" + boss->RewardDisplay + "'");
        // Difficulty counts from 1, which is also what the boss and its panel fall back to without
        // a saved entry.
        if (boss->MaxDifficultyLevel < 1)
            c.store.Issues().Add(file, "maxDifficultyLevel", "a boss reaches at least difficulty 1");
        // The scene's name is derived from the type, so a new type needs a scene file of the
        // matching name.
        const std::string scene = "Scenes/" + MetaBossService::SceneName(boss->Type) + ".scene.json";
        if (!c.store.Exists(scene))
            c.store.Issues().Add(file, "Type", "the boss has no scene '" + scene + "'");
    }
}

// Reads the part that the victory and defeat panels share; each adds its own fields afterwards.
void ReadResultPanel(MetaBossResultPanel& p, engine::FieldReader& f) {
    ReadWindowsWithContent(p, f);
    f.ReadComponent("closeButton", p.CloseButton);
    f.ReadComponent("tapToClose", p.TapToClose);
}

}  // namespace

void RegisterMetaBossContent(engine::ContentRegistry& registry) {
    // The check above casts what it reads to this class and skips a record that turns out to be
    // another.
    registry.records.Register<DataMetaBoss>("DataMetaBoss");
    registry.checks.push_back(CheckBosses);

    auto& c = registry.components;
    c.Register<MetaBossRewardWidget>("MetaBossRewardWidget", [](MetaBossRewardWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("text", w.Text);
    });
    c.Register<MetaBossSelectWidget>("MetaBossSelectWidget", [](MetaBossSelectWidget& w, engine::FieldReader& f) {
        f.ReadComponent("nameText", w.NameText);
        f.ReadComponent("ticketText", w.TicketText);
        f.ReadComponent("difficultyText", w.DifficultyText);
        f.ReadComponent("button", w.Button);
        f.ReadComponent("bg", w.Bg);
        f.ReadComponent("ticketImage", w.TicketImage);
        f.ReadComponent("icon", w.Icon);
        // Read as an object, not a component, because the card switches the whole box on and off.
        f.ReadObject("blackBox", w.BlackBox);
        f.ReadComponent("blackBoxText", w.BlackBoxText);
    });
    c.Register<MetaBossLevelPopup>("MetaBossLevelPopup", [](MetaBossLevelPopup& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        // The order of this list is the order in which the cards are made.
        f.Read("bosses", p.Bosses);
        // Must carry a MetaBossSelectWidget, since the popup creates each card as one.
        f.ReadTemplate("cardTemplate", p.CardTemplate);
        f.ReadObject("comingSoon", p.ComingSoon);
        f.ReadComponent("cardsParent", p.CardsParent);
        f.ReadComponent("closeButton", p.CloseButton);
    });
    c.Register<MetaBossPanel>("MetaBossPanel", [](MetaBossPanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("title", p.Title);
        f.ReadComponent("difficultyText", p.DifficultyText);
        f.ReadComponent("ticketsText", p.TicketsText);
        f.ReadComponent("noTicketsText", p.NoTicketsText);
        f.ReadComponent("picture", p.Picture);
        f.ReadComponent("background", p.Background);
        f.ReadComponent("ticketImage", p.TicketImage);
        // A template, because the panel makes one widget per reward line. The victory panel below
        // instead refers to a single widget that it already contains.
        f.ReadTemplate("rewardWidget", p.RewardWidgetTemplate);
        f.ReadComponent("rewardParent", p.RewardParent);
        f.ReadComponent("challengeButton", p.ChallengeButton);
        f.ReadComponent("sweepButton", p.SweepButton);
        f.ReadComponent("ticketAdButton", p.TicketAdButton);
    });
    c.Register<MetaBossVictoryPanel>("MetaBossVictoryPanel", [](MetaBossVictoryPanel& p, engine::FieldReader& f) {
        ReadResultPanel(p, f);
        f.ReadComponent("rewardWidget", p.RewardWidget);
    });
    c.Register<MetaBossDefeatPanel>("MetaBossDefeatPanel", [](MetaBossDefeatPanel& p, engine::FieldReader& f) {
        ReadResultPanel(p, f);
        f.ReadComponent("forgeButton", p.ForgeButton);
        f.ReadComponent("skillsButton", p.SkillsButton);
    });
}

}  // namespace game
