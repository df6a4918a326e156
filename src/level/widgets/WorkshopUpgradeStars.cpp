/*
 * Shows a star ladder of any length through one row of at most five widgets. Init cuts the ladder
 * into _starParts and rebuilds the widgets, which needs Inject to have run before; UpdateStars
 * then finds the group for the count reached, hides the widgets beyond that group's size and
 * lights the reached ones.
 */
#include "level/widgets/WorkshopUpgradeStars.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"

namespace game {

void WorkshopUpgradeStars::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

std::vector<int> WorkshopUpgradeStars::GetStarCount(int starCount) {
    std::vector<int> parts;
    for (int left = starCount; left > 0; left -= kGroupSize)
        parts.push_back(left < kGroupSize ? left : kGroupSize);
    return parts;
}

int WorkshopUpgradeStars::GetLevel(const std::vector<int>& parts, int count, int& remainder) {
    remainder = count;
    for (size_t i = 0; i < parts.size(); ++i) {
        // A count that exactly fills a group stays in it. For parts 5, 5, 2 a count of 5 gives
        // group 0 with remainder 5, and 7 gives group 1 with remainder 2.
        if (parts[i] >= remainder)
            return static_cast<int>(i);
        remainder -= parts[i];
    }
    // Past the ladder: the last group, full.
    if (parts.empty())
        return 0;
    remainder = parts.back();
    return static_cast<int>(parts.size()) - 1;
}

void WorkshopUpgradeStars::Init(int starCount) {
    _starParts = GetStarCount(starCount);
    // Widgets from an earlier Init go first, or the row would hold two sets.
    for (const auto& star : _stars) {
        if (StarWidget* s = star.Get())
            s->GetGameObject().Destroy();
    }
    _stars.clear();
    if (!StarWidgetTemplate || !instantiator_ || !context_) {
        engine::Console::LogError("WorkshopUpgradeStars: no star template; the row stays empty");
        return;
    }
    for (int i = 0; i < kGroupSize; ++i) {
        engine::GameObject* o = instantiator_->Instantiate(*StarWidgetTemplate, *context_, &GetGameObject());
        StarWidget* star = o ? o->GetComponent<StarWidget>() : nullptr;
        // A failed instance is skipped, so _stars can hold fewer than kGroupSize entries;
        // UpdateStars goes by its real size.
        if (!star)
            continue;
        star->Enable(false, false, 0);
        _stars.emplace_back(*star);
    }
}

void WorkshopUpgradeStars::UpdateStars(int starsReached) {
    if (_starParts.empty())
        return;  // a record without stars has no group to show
    int remainder = 0;
    const int group = GetLevel(_starParts, starsReached, remainder);
    const int shown = _starParts[static_cast<size_t>(group)];
    // A ladder with a single group uses the first lit sprite.
    const bool otherStars = _starParts.size() > 1;
    for (size_t i = 0; i < _stars.size(); ++i) {
        StarWidget* star = _stars[i].Get();
        if (!star)
            continue;
        const int at = static_cast<int>(i);
        // With parts 5, 5, 2 and 11 stars reached, the group is 2 and the remainder 1: two widgets
        // show and only the first is lit.
        star->GetGameObject().SetActive(at < shown);
        star->Enable(at < remainder, otherStars, group);
    }
}

}  // namespace game
