#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "level/wardrobe/panels/ItemWidgets.h"

namespace game {

// What both salvage cards share: a tap on a worn item does nothing, any other runs the action and
// flips the selection; the card is darkened while its item is worn or selected and checked while
// selected.
struct UpgradeCardState {
    engine::Handle<engine::GameObject> BlackScreen;
    engine::Handle<engine::GameObject> Checker;
    bool IsSelected = false;

    // The card's action wrapped as above; `refresh` redraws the card.
    template <typename Card>
    static ItemAction Wrap(Card& card, ItemAction action) {
        return [self = engine::Handle<Card>(&card), action = std::move(action)](const DataItemPtr& item) {
            Card* c = self.Get();
            if (!c || !item || item->IsWorn())
                return;
            if (action)
                action(item);
            c->State.IsSelected = !c->State.IsSelected;
            c->UpdateInfo();
        };
    }
    void Show(const DataItemPtr& item) const;
};

// A plain item's salvage card; its header always shows.
class UpgradeItemWidget : public ItemWidget {
public:
    UpgradeCardState State;

    void Init(const DataItemPtr& item, ItemAction action) override;
    void UpdateInfo() override;
    bool IsSelected() const { return State.IsSelected; }
};

// A blueprint's salvage card.
class UpgradeBlueprintWidget : public BlueprintWidget {
public:
    UpgradeCardState State;

    void Init(const DataItemPtr& item, ItemAction action) override;
    void UpdateInfo() override;
    bool IsSelected() const { return State.IsSelected; }
};

}  // namespace game
