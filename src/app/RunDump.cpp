/*
 * Assembles the whole state of a run as one JSON text. DumpRun first walks the loaded scenes for
 * their names, the window registry and the active game state, then adds the saved currencies and
 * the position in the game, then the objects found in the scenes. After that it calls the other
 * dump functions, some of which return a value for one key while others write several keys into
 * the shared object themselves. Keys must therefore be unique across all of them, since a later
 * write replaces an earlier one.
 */
#include "app/RunDump.h"

#include <nlohmann/json.hpp>

#include "app/ArenaDump.h"
#include "app/IncomeDump.h"
#include "app/BattleDump.h"
#include "app/OffersDump.h"
#include "app/ProgressionDump.h"
#include "app/OnlineDump.h"
#include "app/LeagueDump.h"
#include "app/LeagueScreensDump.h"
#include "app/ProfileDump.h"
#include "app/SceneProbe.h"
#include "app/SettingsDump.h"
#include "app/TrafficDump.h"
#include "app/WardrobeDump.h"
#include "app/WarriorsDump.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/input/IClickable.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/orders/ServedCounter.h"
#include "level/widgets/MoneyWidget.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/Workshop.h"

namespace app {

nlohmann::json DumpButtons(engine::Engine& engine) {
    nlohmann::json out = nlohmann::json::array();
    for (engine::Button* button : engine.FindObjectsOfType<engine::Button>()) {
        const engine::GameObject& object = button->GetGameObject();
        // A button is listed only if it can be pressed and has a point on the screen.
        if (!button->IsInteractable() || !UiScreenPoint(engine, object))
            continue;
        // The label is searched for among the button's children too; a button without one, such as
        // a picture button, gets an empty text.
        const engine::Text* label = object.GetComponentInChildren<engine::Text>();
        out.push_back({{"path", ObjectPath(object)}, {"text", label ? label->GetText() : std::string()}});
    }
    return out;
}

namespace {

nlohmann::json Clickables(engine::Engine& engine) {
    nlohmann::json out = nlohmann::json::array();
    for (game::IClickable* clickable : engine.FindObjectsOfType<game::IClickable>()) {
        // The search is by interface, which does not give access to the game object, so a cast to
        // the component is needed. An implementation that is not a component is skipped.
        const auto* component = dynamic_cast<const engine::Component*>(clickable);
        if (!component)
            continue;
        const engine::GameObject& object = component->GetGameObject();
        // Without a collider no ray finds it.
        const engine::Collider* collider = object.GetComponentInChildren<engine::Collider>();
        // A disabled collider is treated like a missing one.
        if (!collider || !collider->IsActiveAndEnabled())
            continue;
        out.push_back({{"name", object.Name()}, {"kind", ClickableKind(*clickable)}});
    }
    return out;
}

nlohmann::json Workshops(engine::Engine& engine) {
    nlohmann::json out = nlohmann::json::array();
    for (const game::Workshop* workshop : engine.FindObjectsOfType<game::Workshop>()) {
        // A workshop without data is left out, so the list can be shorter than the number of
        // workshops in the scene.
        if (const game::DataWorkshop* data = workshop->Data())
            out.push_back({{"type", engine::EnumToString(data->Type)}, {"level", data->Level()}});
    }
    return out;
}

// The HUD's gold text; null without a HUD.
nlohmann::json HudGold(engine::Engine& engine) {
    // This is the text on screen, while "gold" holds the saved amount; the two can be compared to
    // check the HUD.
    game::MoneyWidget* widget = engine.FindObjectOfType<game::MoneyWidget>();
    const engine::Text* text = widget ? widget->MoneyText().Get() : nullptr;
    return text ? nlohmann::json(text->GetText()) : nlohmann::json();
}

}  // namespace

std::string DumpRun(engine::Engine& engine, engine::SceneManager& scenes) {
    nlohmann::json dump;
    dump["scenes"] = nlohmann::json::array();
    // Null also serves as the mark for "not found yet" in the loop below.
    dump["state"] = nullptr;
    dump["windows"] = nlohmann::json::array();
    // A separate flag is needed because the first registry may be empty: testing the list itself
    // would then let a later scene fill it.
    bool windowsListed = false;
    for (const auto& scene : engine.Scenes()) {
        if (scene.get() == &engine.KeptScene() || !scene->IsLoaded())
            continue;
        engine::Context* context = scenes.ContextOf(*scene);
        // A loaded scene without a context is not even named in "scenes".
        if (!context)
            continue;
        dump["scenes"].push_back(scene->Name());
        // The registry of the first scene that has one: the level's is shared with its arena.
        if (auto* windows = context->TryResolve<game::WindowsService>(); windows && !windowsListed) {
            windowsListed = true;
            for (const auto& [id, window] : windows->WindowsDictionary())
                dump["windows"].push_back(std::string(engine::EnumName(id)));
        }
        // The first active state found is kept. The check comes after the window part, so later
        // scenes can still supply the registry.
        if (!dump["state"].is_null())
            continue;
        // A machine that has no active state leaves the null in place, and the search goes on in
        // the next scene.
        if (auto* machine = context->TryResolve<game::GameStateMachine>(); machine && machine->ActiveState())
            dump["state"] = std::string(machine->ActiveState()->Name());
    }
    // Currencies, location and level below are read from the save in memory, so they are present
    // even when no level scene is loaded.
    const game::LocalStorage& storage = game::SaveLoadService::Storage();
    const game::GeneralData& general = *storage.GeneralData;
    dump["world"] = std::string(engine::EnumToString(game::GameExtensions::CurrentWorldState));
    dump["timeScale"] = engine.GetTime().TimeScale();
    dump["gold"] = storage.MoneyData.Money;
    dump["crystals"] = general.Crystal;
    dump["ingots"] = general.Ingots;
    dump["location"] = std::string(engine::EnumToString(general.CurrentLocation));
    dump["level"] = std::string(engine::EnumToString(general.CurrentLevel));
    dump["buttons"] = DumpButtons(engine);
    dump["clickables"] = Clickables(engine);
    dump["workshops"] = Workshops(engine);
    // Both counters are static, so they do not depend on the engine passed in or on a loaded
    // level.
    dump["served"] = game::ServedCounter::Served;
    dump["paid"] = game::ServedCounter::Paid;
    dump["hudGold"] = HudGold(engine);
    // Takes the whole object because it writes several top-level keys, as do the other calls below
    // that are given the dump.
    DumpIncome(dump, engine, scenes);
    DumpWardrobe(engine, scenes, dump);
    dump["enemies"] = DumpEnemies(engine, scenes);
    dump["battle"] = DumpBattle(engine, scenes);
    DumpOffers(dump, engine, scenes);
    DumpWarriors(engine, scenes, dump);
    // The settings and debug windows, the mixer they set, and the life around the shop.
    dump["settings"] = DumpSettings();
    dump["mixer"] = DumpMixer();
    dump["haptics"] = DumpHaptics(engine, scenes);
    dump["webPages"] = DumpWebPages(engine, scenes);
    dump["switches"] = DumpSwitches(engine);
    dump["traffic"] = DumpTraffic(engine);
    dump["spectators"] = DumpSpectators(engine);
    dump["arena"] = DumpArena(engine, scenes);
    dump["inventory"] = DumpInventory(engine, scenes);
    dump["arenaSkills"] = DumpArenaSkills();
    // The arena bosses.
    dump["bosses"] = DumpBosses();
    dump["currentBoss"] = DumpCurrentBoss();
    // Sub-tasks, renovation requirements, the tutorial switch and the chest queue.
    DumpProgression(engine, scenes, dump);
    // The backend, the connectivity watch and the public profile.
    DumpOnline(dump, scenes);
    // The weekly league.
    DumpLeague(dump, engine, scenes);
    // The profile's HUD widget and the text fields.
    DumpProfileScreens(dump, engine);
    // The league window and another player's window.
    DumpLeagueScreens(dump, engine);
    // Gives compact text on one line with the keys sorted by name, so the order of the assignments
    // above does not show. A string that is not valid UTF-8 makes this call throw.
    return dump.dump();
}

}  // namespace app
