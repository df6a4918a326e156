/*
 * Registers the ability components with the fields read for them, and adds a check over the
 * ability records. AbilityManager receives record paths as strings and loads them itself later,
 * while component, sprite and template fields go through their own readers. The quoted names are
 * what the content files must use, so renaming one means changing those files as well.
 */
#include "meta/abilities/AbilitiesContent.h"

#include <string>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/windows/WindowsContent.h"
#include "meta/abilities/AbilityEffects.h"
#include "meta/units/MetaPlayer.h"
#include "meta/abilities/AbilityManager.h"
#include "meta/abilities/MetaAbilitiesPanel.h"

namespace game {

namespace {

constexpr const char* kAbilitiesFolder = "StaticData/Meta/Abilities";

// Every ability record reloads for some time and names a template that exists.
void CheckAbilities(engine::ContentCheckContext& c) {
    for (const std::string& entry : c.store.Manifest(kAbilitiesFolder)) {
        // The path has no suffix because LoadRecord takes it that way; Exists needs the full name,
        // so an entry "A" is tested as "StaticData/Meta/Abilities/A.json".
        const std::string path = std::string(kAbilitiesFolder) + "/" + entry;
        DataAbility data;
        if (!c.store.Exists(path + ".json") || !c.store.LoadRecord(path, data))
            continue;  // the manifest check reports it
        // Written as a negated comparison so that NaN is reported along with zero and negative
        // times.
        if (!(data.ReloadTime > 0))
            c.store.Issues().Add(path + ".json", "reloadTime", "an ability reloads for more than 0 seconds");
        // The empty path is tested by itself, since otherwise the lookup would be for a file
        // called just ".template.json".
        if (data.Template.empty() || !c.store.Exists(data.Template + ".template.json"))
            c.store.Issues().Add(path + ".json", "template", "no template at '" + data.Template + "'");
    }
}

}  // namespace

void RegisterAbilitiesContent(engine::ContentRegistry& registry) {
    registry.checks.push_back(CheckAbilities);
    auto& c = registry.components;
    c.Register<AbilityManager>("AbilityManager", [](AbilityManager& m, engine::FieldReader& f) {
        f.ReadComponent("hand", m.Hand);
        f.Read("fireball", m.FireballData);
        f.Read("healing", m.HealingData);
        f.Read("electricShock", m.ElectricShockData);
    });
    // The particle is a template pointer; when it is null the fireball still hits but leaves no
    // burst.
    c.Register<Fireball>("Fireball",
                         [](Fireball& b, engine::FieldReader& f) { f.ReadTemplate("particle", b.Particle); });
    // The radius is the reach of the sphere query that picks the shock's targets.
    c.Register<ElectricShock>("ElectricShock",
                              [](ElectricShock& s, engine::FieldReader& f) { f.Read("radius", s.Radius); });
    c.Register<MetaBattleSkillWidget>("MetaBattleSkillWidget", [](MetaBattleSkillWidget& w, engine::FieldReader& f) {
        f.Read("type", w.Type);
        f.ReadComponent("button", w.Button);
        f.ReadSprites("activeSprites", w.ActiveSprites);
        f.ReadSprites("lockedSprites", w.LockedSprites);
        f.ReadSprite("lockSprite", w.LockSprite);
        f.ReadComponent("reloadImage", w.ReloadImage);
        f.ReadComponent("reloadText", w.ReloadText);
        f.ReadComponent("icon", w.Icon);
    });
    c.Register<MetaAbilitiesPanel>("MetaAbilitiesPanel",
                                   [](MetaAbilitiesPanel& p, engine::FieldReader& f) { ReadWindowsWithContent(p, f); });
}

}  // namespace game
