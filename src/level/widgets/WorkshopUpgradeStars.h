#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "level/widgets/StarWidget.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

// The star row of a workshop card: five star widgets that show the group of five stars being
// worked on, each group lit in its own colour when the ladder has more than five stars.
class WorkshopUpgradeStars : public engine::Component {
public:
    static constexpr int kGroupSize = 5;

    // Owned by the resources.
    const engine::Template* StarWidgetTemplate = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    // Five star widgets under the row, all unlit, for a ladder of that many stars.
    void Init(int starCount);
    // Shows the group the count falls in and lights its first stars.
    void UpdateStars(int starsReached);

    // Groups of five, the last holding what remains: 12 gives 5, 5, 2.
    static std::vector<int> GetStarCount(int starCount);
    // The group the count falls in, and the count left after the full groups before it.
    static int GetLevel(const std::vector<int>& parts, int count, int& remainder);

    const std::vector<engine::Handle<StarWidget>>& Stars() const { return _stars; }
    const std::vector<int>& StarParts() const { return _starParts; }

private:
    engine::Context* context_ = nullptr;  // the scene's, which outlives its objects
    engine::TemplateInstantiator* instantiator_ = nullptr;
    std::vector<engine::Handle<StarWidget>> _stars;
    std::vector<int> _starParts;
};

}  // namespace game
