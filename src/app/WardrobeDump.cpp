/*
 * Adds the wardrobe, the staff's boosts and the player's visible clothes to a dump made by the
 * caller. The three parts come from different places: the items from the CustomizeService of a
 * scene's context, the boosts from the Cashier components, the clothes from the Player. What an
 * item says about being worn and what the player shows are therefore read separately and can be
 * compared. All three keys are written each time, with an empty array or null where the source is
 * absent.
 */
#include "app/WardrobeDump.h"

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "level/clothes/Clothes.h"
#include "level/staff/Player.h"
#include "level/wardrobe/CustomizeService.h"

namespace app {

namespace {

// Asks the loaded scenes in order, leaving out the kept one, and takes the first service that
// resolves. Null is a normal result, which Items accepts.
game::CustomizeService* FindWardrobe(engine::Engine& engine, engine::SceneManager& scenes) {
    for (const auto& scene : engine.Scenes()) {
        if (scene.get() == &engine.KeptScene() || !scene->IsLoaded())
            continue;
        if (engine::Context* context = scenes.ContextOf(*scene)) {
            if (auto* wardrobe = context->TryResolve<game::CustomizeService>())
                return wardrobe;
        }
    }
    return nullptr;
}

nlohmann::json Items(const game::CustomizeService* wardrobe) {
    nlohmann::json out = nlohmann::json::array();
    // A missing service and a wardrobe without items both come out as an empty array.
    if (!wardrobe)
        return out;
    // The grouping by slot is flattened: two slots with three items each give one array of six
    // entries, each carrying its slot as a field.
    for (const auto& [slot, items] : wardrobe->Items()) {
        for (const game::DataItemPtr& item : items) {
            // An item may have no progress data; it is then reported with progress 0, the same as
            // an item that has data but no progress yet.
            const game::ItemProgressData* progress = item->ItemProgressData();
            nlohmann::json boosts = nlohmann::json::array();
            for (const game::DataItemBoostPtr& boost : item->Boosts())
                boosts.push_back(
                    {{"kind", boost->Kind()}, {"amount", boost->Amount()}, {"forAll", boost->IsForAll()}});
            out.push_back({{"type", engine::EnumToString(item->Type)},
                           {"slot", engine::EnumToString(slot)},
                           {"rarity", engine::EnumToString(item->RarityType())},
                           {"level", item->Level()},
                           {"progress", progress ? progress->Progress : 0.0f},
                           {"worn", item->IsWorn()},
                           {"blueprint", item->IsBlueprint()},
                           {"tutorial", item->IsTutorialItem()},
                           {"boosts", std::move(boosts)}});
        }
    }
    return out;
}

nlohmann::json StaffBoosts(engine::Engine& engine) {
    nlohmann::json out = nlohmann::json::array();
    // Values are copied as the Boost holds them, without rounding or scaling. "instant" and
    // "perfect" are the fields InstanceValue and PerfectValue.
    for (const game::Cashier* member : engine.FindObjectsOfType<game::Cashier>()) {
        const game::Boost& boost = member->Boost();
        out.push_back({{"unit", member->GetGameObject().Name()},
                       {"isPlayer", boost.IsPlayerBoost},
                       {"allProfit", boost.AllProfit},
                       {"speed", boost.Speed},
                       {"productionTime", boost.ProductionTime},
                       {"instant", boost.InstanceValue},
                       {"perfect", boost.PerfectValue}});
    }
    return out;
}

// Null without the player's clothes.
nlohmann::json Clothes(engine::Engine& engine) {
    const game::Player* player = engine.FindObjectOfType<game::Player>();
    // No player and a player without clothes both lead to null, whereas clothes without containers
    // give an empty object.
    const game::Clothes* clothes = player ? player->Clothes() : nullptr;
    if (!clothes)
        return nullptr;
    nlohmann::json out = nlohmann::json::object();
    // Each container gets a key, even when nothing is shown in it; ItemType::None is written as
    // null, so an empty slot can be told from one that does not exist.
    for (const auto& [slot, socket] : clothes->Containers()) {
        const game::ItemType shown = clothes->ShownItem(slot);
        out[engine::EnumToString(slot)] =
            shown == game::ItemType::None ? nlohmann::json() : nlohmann::json(engine::EnumToString(shown));
    }
    return out;
}

}  // namespace

void DumpWardrobe(engine::Engine& engine, engine::SceneManager& scenes, nlohmann::json& dump) {
    // Assigning by key replaces an earlier value of that name. The dump must be an object or null,
    // because nlohmann::json throws when another kind is indexed by a string.
    dump["wardrobe"] = Items(FindWardrobe(engine, scenes));
    dump["staffBoosts"] = StaffBoosts(engine);
    dump["clothes"] = Clothes(engine);
}

}  // namespace app
