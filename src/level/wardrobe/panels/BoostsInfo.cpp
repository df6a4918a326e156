/*
 * Shows boosts as text, for one item or summed over the worn ones. Profit has a fixed label, while
 * other boosts get a line made from a template under the content object. Inject must come first,
 * since without the instantiator and context no lines are made; TotalBoostsInfo then fills itself
 * in Start, while BoostsInfo waits for Init with an item.
 */
#include "level/wardrobe/panels/BoostsInfo.h"

#include <algorithm>
#include <vector>

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/wardrobe/DataItemBoosts.h"

namespace game {

namespace {

bool IsProfit(const DataItemBoost& boost) {
    return dynamic_cast<const AllProfitBoost*>(&boost) != nullptr;
}

}  // namespace

void BoostLines::Inject(const engine::Resolver& resolver) {
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void BoostLines::SetProfit(const std::string& text) {
    if (engine::Text* profit = AllProfit.Get())
        profit->SetText(text);
}

void BoostLines::AddLine(const std::string& text) {
    engine::Transform* content = OtherBoostContent.Get();
    if (!content || !LineTemplate || !instantiator_ || !context_)
        return;
    engine::GameObject* line =
        instantiator_->Instantiate(*LineTemplate, *context_, &content->GetGameObject());
    if (engine::Text* label = line ? line->GetComponentInChildren<engine::Text>(true) : nullptr)
        label->SetText(text);
}

void BoostsInfo::Init(const DataItem& item) {
    // Set first, so that an item without a profit boost still shows a text.
    SetProfit(kNoEffect);
    for (const DataItemBoostPtr& boost : item.Boosts()) {
        if (IsProfit(*boost)) {
            SetProfit(boost->Description());
        } else {
            // Lines are only added, never cleared, so a second Init would repeat them.
            AddLine(boost->Description());
        }
    }
}

// Refreshes the profit after a level change without adding lines; the other kinds here do not
// depend on the level.
void BoostsInfo::UpdateProfit(const DataItem& item) {
    for (const DataItemBoostPtr& boost : item.Boosts()) {
        if (IsProfit(*boost))
            SetProfit(boost->Description());
    }
}

void TotalBoostsInfo::Inject(const engine::Resolver& resolver) {
    BoostLines::Inject(resolver);
    _customizeService = resolver.TryResolve<CustomizeService>();
}

void TotalBoostsInfo::Start() {
    // Without the service the list is empty, which leaves the profit at its no-effect text and
    // adds no lines.
    ShowTotals(_customizeService ? _customizeService->WornItems() : std::vector<DataItemPtr>{});
}

void BoostLines::ShowTotals(const std::vector<DataItemPtr>& items) {
    struct Group {
        DataItemBoostPtr first;
        float total = 0;
    };
    std::vector<Group> groups;
    for (const DataItemPtr& item : items) {
        for (const DataItemBoostPtr& boost : item->Boosts()) {
            auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                // Boosts merge only if both kind and IsForAll agree: speed 5 and 3 with the same
                // flag make one line of 8, with different flags two lines.
                return g.first->Kind() == boost->Kind() && g.first->IsForAll() == boost->IsForAll();
            });
            // New groups go to the end, so lines appear in the order their kinds were first met,
            // worded by the first boost of the group.
            if (same == groups.end())
                same = groups.insert(groups.end(), Group{boost, 0});
            same->total += boost->Amount();
        }
    }
    // The single profit label covers both IsForAll groups, so their totals are joined before any
    // text is set: 10 and 5 show as 15.
    float profit = 0;
    for (const Group& g : groups) {
        if (IsProfit(*g.first))
            profit += g.total;
    }
    SetProfit(kNoEffect);
    for (const Group& g : groups) {
        if (IsProfit(*g.first)) {
            SetProfit(g.first->GetTotalDescription(profit));
        } else {
            AddLine(g.first->GetTotalDescription(g.total));
        }
    }
}

}  // namespace game
