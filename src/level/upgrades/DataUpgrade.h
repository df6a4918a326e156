#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/resources/RecordTypes.h"
#include "engine/resources/Sprite.h"
#include "level/upgrades/AlternativePriceType.h"

namespace engine {
class ResourceStore;
}

namespace game {

// One menu upgrade of a level, bought once. The scene lists its records in offer order; a record's
// Index is its place in that list, and the world's UpgradeData keeps the indices bought, so the
// list order is part of the save format.
class DataUpgrade : public engine::TaggedRecord {
public:
    // Its place in the scene's list, given at every level start.
    int Index = 0;

    const engine::Sprite* Icon() const { return iconSprite_; }
    double Price() const { return _price; }
    AlternativePriceType PriceType() const { return _alternativePriceType; }
    int AlternativePrice() const { return _alternativePrice; }

    // The world's gold covers the price.
    bool CanByu() const;
    // The world's UpgradeData lists the index.
    bool IsCompleted() const;

    virtual const engine::Sprite* SmallIcon() const { return nullptr; }
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    // The kind's effect on the world's UpgradeData first, then the index is recorded and Upgraded
    // raised.
    virtual void Upgrade();
    // The value the kind changes, as it stands now.
    virtual float CurrentValue() const { return 1; }

    engine::Event<>& Upgraded() { return events_.upgraded; }

    // The sprites and templates the file names; false, with a log line, for any that is missing.
    virtual bool ResolveReferences(engine::ResourceStore& resources);
    const std::string& IconName() const { return _icon; }

protected:
    template <class V>
    void VisitBase(V& v) {
        v("icon", _icon);
        v("price", _price);
        v("alternativePriceType", _alternativePriceType);
        v("alternativePrice", _alternativePrice);
    }

private:
    // The event belongs to the loaded record, not to its data: a copy starts without handlers and
    // an assignment keeps the target's.
    struct Events {
        Events() = default;
        Events(const Events&) {}
        Events& operator=(const Events&) { return *this; }

        engine::Event<> upgraded;
    };

    std::string _icon;
    double _price = 0;
    AlternativePriceType _alternativePriceType = AlternativePriceType::None;
    int _alternativePrice = 10;
    const engine::Sprite* iconSprite_ = nullptr;  // owned by the resources
    Events events_;
};

}  // namespace game
