/*
 * Registers the investor's components with their field readers, and adds a content check for its
 * timing record and HUD button. The readers only fill public fields; the components act on them
 * later. The check reports problems to the store's issue list instead of stopping.
 */
#include "level/investor/InvestorContent.h"

#include <string>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/HudElementCheck.h"
#include "infrastructure/windows/HudTransitionElement.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/investor/DataInvestor.h"
#include "level/investor/Investor.h"
#include "level/investor/InvestorButton.h"
#include "level/investor/InvestorExtraRewardPanel.h"
#include "level/investor/InvestorPanel.h"

namespace game {

namespace {

// Waits and visits that last no time would come every frame.
void CheckDataInvestor(engine::ResourceStore& store) {
    // The existence test and the issue reports use the name with its extension, while LoadRecord
    // takes the path without it.
    const std::string file = std::string(AssetPath::DataInvestor) + ".json";
    DataInvestor record;
    // A missing file or a failed load ends the check here, so the defaults of DataInvestor are not
    // judged in its place.
    if (!store.Exists(file) || !store.LoadRecord(AssetPath::DataInvestor, record))
        return;
    const struct {
        const char* field;
        float value;
    } times[] = {
        {"firstTime", record.FirstTime}, {"baseTime", record.BaseTime}, {"timeLeft", record.TimeLeft}};
    for (const auto& t : times) {
        // The negated form also catches NaN, which a test for 0 or less would let through. A value
        // of 0.5 passes, 0 does not.
        if (!(t.value > 0))
            store.Issues().Add(file, t.field, "a time of the investor needs more than 0 seconds");
    }
    // Zero is accepted as a reward. The three amounts share one issue, which is why it names no
    // field.
    if (record.CrystalsCount < 0 || record.AdsCrystalRewardCount < 0 || record.BaseMoney < 0)
        store.Issues().Add(file, {}, "the investor's rewards cannot be negative");
}

}  // namespace

void RegisterInvestorContent(engine::ContentRegistry& registry) {
    // The lambda is only stored here; its body runs later, when the check is called with a context
    // that supplies the store.
    registry.checks.emplace_back([](engine::ContentCheckContext& c) {
        CheckDataInvestor(c.store);
        // Both calls examine the same HUD element id, once for each component type.
        CheckHudElementRoot<InvestorButton>(c, HUDElementId::InvestorButton, "InvestorButton");
        CheckHudElementRoot<HudTransitionElement>(c, HUDElementId::InvestorButton, "HudTransitionElement");
    });

    auto& c = registry.components;
    c.Register<Investor>("Investor",
                         [](Investor& i, engine::FieldReader& f) { f.ReadTemplate("particle", i.Particle); });
    c.Register<InvestorPanel>("InvestorPanel", [](InvestorPanel& p, engine::FieldReader& f) {
        // Reads the fields shared with other content windows, then the panel's own follow.
        ReadWindowsWithContent(p, f);
        f.ReadComponent("exitButton", p.ExitButton);
        f.ReadComponent("icon", p.Icon);
        f.ReadComponent("reward", p.Reward);
        f.ReadSprite("crystalIcon", p.CrystalIcon);
        f.ReadSprite("eventIcon", p.EventIcon);
        f.ReadSprite("goldIcon", p.GoldIcon);
        f.ReadComponent("extraRewardPanel", p.ExtraRewardPanel);
        f.ReadComponent("claimButton", p.ClaimButton);
    });
    c.Register<InvestorExtraRewardPanel>("InvestorExtraRewardPanel",
                                         [](InvestorExtraRewardPanel& p, engine::FieldReader& f) {
                                             f.ReadComponent("crystalCountText", p.CrystalCountText);
                                             f.ReadComponent("description", p.Description);
                                             // Order and length both matter:
                                             // InvestorExtraRewardPanel lights the marks from the
                                             // front and derives the remaining claims from their
                                             // number.
                                             f.ReadComponents("checkmarks", p.Checkmarks);
                                         });
    c.Register<InvestorButton>("InvestorButton", [](InvestorButton& b, engine::FieldReader& f) {
        f.ReadComponent("timerFill", b.TimerFill);
        f.ReadComponent("currencyIcon", b.CurrencyIcon);
        f.ReadComponent("icon", b.Icon);
        f.ReadComponent("rewardCount", b.RewardCount);
        f.ReadComponent("button", b.Button);
        f.ReadSprite("crystalIcon", b.CrystalIcon);
        f.ReadSprite("eventIcon", b.EventIcon);
        f.ReadSprite("goldIcon", b.GoldIcon);
    });
}

}  // namespace game
