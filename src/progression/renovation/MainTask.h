#pragma once

#include <string>

#include "engine/resources/RecordTypes.h"

namespace engine {
class Engine;
}

namespace game {

// One renovation requirement of a level, a static record read by its "$type". It keeps no state:
// each check reads the saved world or the loaded scenes at that moment.
class MainTask : public engine::TaggedRecord {
public:
    std::string _description;
    // What a kind without a value of its own shows.
    std::string StoredValue;
    // The loaded scenes, for the kinds that look at them; set by the loader.
    engine::Engine* World = nullptr;

    virtual std::string _value() const { return StoredValue; }
    // Whether the requirement is met now.
    virtual bool Condition() const = 0;
    // The text with every "{value}" replaced by the value.
    std::string Description() const;

protected:
    template <class V>
    void VisitBase(V& v) {
        v("description", _description);
        v("value", StoredValue);
    }
};

}  // namespace game
