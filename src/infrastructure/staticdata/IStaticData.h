#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/data/Enum.h"
#include "engine/resources/RecordTypes.h"
#include "engine/scene/GameObject.h"

namespace game {

// What every keyed static record answers without knowing its key's enumeration: the registry and
// the resource check work with it.
class IStaticDataBase : public engine::TaggedRecord {
public:
    virtual std::type_index KeyType() const = 0;
    virtual std::string_view KeyTypeName() const = 0;
    virtual int64_t KeyNumber() const = 0;
    virtual std::string KeyName() const = 0;
};

// A keyed static record: `Type` is its key, a value of one enumeration. Records list `Type` in
// their Visit as "Type".
template <typename TKey>
class IStaticData : public IStaticDataBase {
public:
    TKey Type{};

    std::type_index KeyType() const override { return typeid(TKey); }
    std::string_view KeyTypeName() const override { return engine::EnumTypeName<TKey>(); }
    int64_t KeyNumber() const override { return static_cast<int64_t>(Type); }
    std::string KeyName() const override { return engine::EnumToString(Type); }
};

// A record that names a scene-object template by its resource path.
class ITemplateRecord {
public:
    virtual ~ITemplateRecord() = default;
    virtual const std::string& TemplatePath() const = 0;
    // Whether the root of a tree made from the template carries the component the record wants.
    virtual bool FitsTemplate(const engine::GameObject& root) const = 0;
};

// A keyed record with its template, whose root carries a TComponent. Records list `Template` in
// their Visit as "Template".
template <typename TKey, typename TComponent>
class IStaticDataWithTemplate : public IStaticData<TKey>, public ITemplateRecord {
public:
    std::string Template;

    const std::string& TemplatePath() const override { return Template; }
    bool FitsTemplate(const engine::GameObject& root) const override {
        return root.GetComponent<TComponent>() != nullptr;
    }
};

}  // namespace game
