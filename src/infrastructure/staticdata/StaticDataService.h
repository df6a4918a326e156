#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/data/Dictionary.h"
#include "infrastructure/staticdata/IStaticData.h"

namespace engine {
class ResourceStore;
}

namespace game {

// The read-only keyed records of the scene, by the enumeration type of their key. Lookups give none
// (or nothing) for what was not loaded; a record of the wrong class or a key found twice is a
// content error that is logged, never thrown (the resource check reports both beforehand).
class StaticDataService {
public:
    // Loads every kind of ForEachStaticDataKind from its folder, and the core level list: the
    // renovation records of the core level folder in manifest order, named by their scenes.
    explicit StaticDataService(engine::ResourceStore& resources);

    // Every record of the folder that is keyed by TKey becomes the sequence of that key type, in
    // manifest order. A key type is registered once; a second load of it is refused.
    template <typename TKey>
    void Load(std::string_view folder) {
        LoadKind(typeid(TKey), engine::EnumTypeName<TKey>(), folder);
    }

    // The first record of the key's type whose Type equals the key, as TRecord; none when the key
    // type has no records, no record matches, or the match is of another class.
    template <typename TRecord, typename TKey>
    const TRecord* GetData(TKey key) const {
        const Records* records = Find(typeid(TKey));
        if (!records)
            return nullptr;
        for (const auto& r : *records) {
            if (r->KeyNumber() != static_cast<int64_t>(key))
                continue;
            if (const auto* typed = dynamic_cast<const TRecord*>(r.get()))
                return typed;
            ReportWrongClass(*r);
            return nullptr;
        }
        return nullptr;
    }

    // Every record of the key type by key, in load order; the first of a key found twice is kept.
    template <typename TKey, typename TRecord>
    engine::Dictionary<TKey, const TRecord*> GetAllData() const {
        static_assert(std::is_base_of_v<IStaticData<TKey>, TRecord>, "the record is keyed by another type");
        engine::Dictionary<TKey, const TRecord*> out;
        for (const TRecord* r : GetAllDataArray<TKey, TRecord>()) {
            if (!out.TryAdd(r->Type, r))
                ReportDuplicate(*r);
        }
        return out;
    }

    // Every record of the key type as TRecord, in load order; empty when there are none.
    template <typename TKey, typename TRecord>
    std::vector<const TRecord*> GetAllDataArray() const {
        std::vector<const TRecord*> out;
        const Records* records = Find(typeid(TKey));
        if (!records)
            return out;
        out.reserve(records->size());
        for (const auto& r : *records) {
            if (const auto* typed = dynamic_cast<const TRecord*>(r.get())) {
                out.push_back(typed);
            } else {
                ReportWrongClass(*r);
            }
        }
        return out;
    }

private:
    using Records = std::vector<std::shared_ptr<const IStaticDataBase>>;

    void LoadCoreLevels();
    void LoadKind(std::type_index key, std::string_view keyName, std::string_view folder);
    const Records* Find(std::type_index key) const;
    static void ReportWrongClass(const IStaticDataBase& record);
    static void ReportDuplicate(const IStaticDataBase& record);

    engine::ResourceStore& resources_;
    std::vector<std::pair<std::type_index, Records>> kinds_;  // in load order
};

}  // namespace game
