#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "level/wardrobe/DataItem.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class CustomizeService;

// What both boost lists share: the profit line, and one line per other boost under a content.
class BoostLines : public engine::Component {
public:
    static constexpr const char* kNoEffect = "No Effect";

    engine::Handle<engine::Text> AllProfit;
    engine::Handle<engine::Transform> OtherBoostContent;
    // A line with a text on it or below it; owned by the resources.
    const engine::Template* LineTemplate = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    // The boosts of the items summed by kind and for-all flag: one profit text with the sum of the
    // profit boosts ("No Effect" without any), a line for each other group, in first-seen order.
    void ShowTotals(const std::vector<DataItemPtr>& items);

protected:
    void SetProfit(const std::string& text);
    void AddLine(const std::string& text);

private:
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
};

// One item's boosts: its profit boost's text, and a line for each other boost.
class BoostsInfo : public BoostLines {
public:
    void Init(const DataItem& item);
    // The profit line again, after an upgrade.
    void UpdateProfit(const DataItem& item);
};

// The sums of the boosts of every worn item, grouped by kind and for-all flag, when it starts. It
// does not follow later changes.
class TotalBoostsInfo : public BoostLines {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    CustomizeService* _customizeService = nullptr;
};

}  // namespace game
