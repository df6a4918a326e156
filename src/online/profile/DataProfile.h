#pragma once

#include <string>
#include <vector>

namespace engine {
class IRandom;
class ResourceStore;
}  // namespace engine

namespace game {

// The public profile's static data: the avatar icons (sprite names), the default name and icon.
class DataProfile {
public:
    std::vector<std::string> _icons;
    std::string _defaultName;
    int _defaultIconNum = 0;

    // From "StaticData/DataProfile"; an empty record when it cannot be read (the check reports it).
    static DataProfile Load(engine::ResourceStore& resources);

    const std::vector<std::string>& Icons() const { return _icons; }
    // The default name followed by a number from 1 to 999, drawn anew at every call.
    std::string DefaultName(engine::IRandom& random) const;
    int DefaultIconNum() const { return _defaultIconNum; }
    const std::string& GetDefaultIcon() const { return GetIcon(_defaultIconNum); }
    // The icon at the index clamped into the list; empty without icons.
    const std::string& GetIcon(int index) const;

    template <class V>
    void Visit(V& v) {
        v("icons", _icons);
        v("defaultName", _defaultName);
        v("defaultIconNum", _defaultIconNum);
    }
};

}  // namespace game
