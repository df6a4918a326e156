/*
 * Sets up a level in which offline income, the investor and the favourite product run on the
 * game's own data files, with ads and wall clock under the test's control. Construction goes in a
 * fixed order: the holder's fields first, then the workshop fixture, which calls Write to fill the
 * content folder and Bind to add the services to the level. Tests then reach the services through
 * the accessors, change the saved data directly and let time pass with Seconds or through the
 * clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/UniversalTime.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/widgets/WidgetComponents.h"
#include "level/IncomeTestSupport.h"
#include "level/WorkshopTestSupport.h"
#include "level/favorite/ActiveSkillService.h"
#include "level/favorite/FavoriteProductContent.h"
#include "level/income/IncomeContent.h"
#include "level/income/OfflineIncomeService.h"
#include "level/investor/InvestorContent.h"
#include "level/investor/InvestorService.h"
#include "monetization/AdInterstitialManager.h"

namespace offerstest {

// Made before the level, whose services take the ads and the clock at its start.
struct OffersHolder {
    // Has to stay above manager, which is constructed from it.
    incometest::FakeRewardedAds ads;
    game::AdInterstitialManager manager{ads};
    // Not owned: Bind hands the clock itself to the engine and keeps this pointer so that tests
    // can move the time.
    incometest::FollowingClock* clock = nullptr;
    engine::GameObject* investorPoint = nullptr;
};

// A level of the workshop tests' two products (Dagger, Ingot) with the offline income, the investor
// and the favourite product, over the game's own windows, HUD elements, investor record and unit.
// The wall clock runs with the engine from 2030-01-01 12:00:00 UTC; time away moves it alone.
class OffersFixture : protected OffersHolder, public workshoptest::WorkshopFixture {
protected:
    // Bind reads it while the base fixture is still under construction, so it cannot be an
    // ordinary member.
    static constexpr const char* kStart = "2030-01-01 12:00:00Z";

    // OffersHolder is the first base, so it is complete when WorkshopFixture's constructor runs
    // these callbacks. The second one captures only that base, because members declared in
    // OffersFixture itself do not exist yet.
    OffersFixture()
        : WorkshopFixture([](testsupport::TempFolder& folder,
                             engine::ContentRegistry& content) { Write(folder, content); },
                          [holder = static_cast<OffersHolder*>(this)](engine::Context& context) {
                              Bind(context, *holder);
                          }) {}

    game::OfflineIncomeService& Offers() { return level.Resolve<game::OfflineIncomeService>(); }
    game::InvestorService& Investors() { return level.Resolve<game::InvestorService>(); }
    game::ActiveSkillService& Favourite() { return level.Resolve<game::ActiveSkillService>(); }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }
    game::OrderService& Orders() { return level.Resolve<game::OrderService>(); }
    static game::LocalStorage& Storage() { return game::SaveLoadService::Storage(); }
    // GeneralData is dereferenced unchecked, so the storage must already hold one.
    static game::GeneralData& General() { return *Storage().GeneralData; }
    static void Own(game::SkillType skill, float value) {
        // An entry already there is replaced, so a test can give the same skill a new value from
        // one case to the next.
        General().Skills.InsertOrAssign(skill, game::SkillPersistentData{.Level = 1, .Value = value});
    }
    // A built workshop of the type at a spot of its own; its profit per product is its record's times
    // the factor.
    void Build(game::WorkshopType type, float x, float profitFactor = 1) {
        // The level and the factor are stored before the spot is made, and two frames run
        // afterwards, so callers can ask for the profit as soon as Build returns.
        Storage().WorkshopData.WorkshopsLevels.InsertOrAssign(type, 1);
        Storage().UpgradeData.Profit.InsertOrAssign(type, profitFactor);
        MakeSpot(type, x);
        Frames(2);
    }
    // Seconds of unscaled time, a frame a tenth of a second.
    void Seconds(double seconds) {
        // Ten additions of 0.1 come to slightly less than 1, so without the margin Seconds(1)
        // would run an eleventh frame. A part of a tenth counts as a whole frame: 0.25 runs three.
        // Zero runs none.
        for (double done = 0; done + 1e-9 < seconds; done += 0.1)
            engine.Step(0.1);
    }
    static std::string Time(engine::UtcSeconds t) { return engine::FormatUniversalTime(t); }
    engine::UtcSeconds Now() { return engine::UtcNowSeconds(engine.WallClock()); }

private:
    // Through the level alone: the fixture itself is not made yet.
    static void Bind(engine::Context& context, OffersHolder& holder) {
        engine::Engine& e = context.Resolve<engine::Engine>();
        // kStart must be a time the parser accepts, since its result is dereferenced at once.
        auto owned = std::make_unique<incometest::FollowingClock>(
            e, engine::WallTime(*engine::ParseUniversalTime(kStart)));
        // The pointer is taken before the move, which leaves owned empty.
        holder.clock = owned.get();
        e.SetWallClock(std::move(owned));
        holder.investorPoint = &e.CreateObject("InvestorPoint");
        holder.investorPoint->GetTransform().SetPosition({-4, 0, -6});
        // InvestorService is built with this DataScene, so the point is filled in here, before the
        // level's services start.
        context.Resolve<game::DataScene>().InvestorPoint =
            engine::Handle<engine::Transform>(holder.investorPoint->GetTransform());
        // The same manager, and through it the same fake ads, goes to the investor and the offline
        // income, so finishing an ad in a test reaches the service that asked for it.
        context.Bind<game::AdInterstitialManager>().FromInstance(holder.manager);
        context.Bind<game::ActiveSkillService>()
            .Construct<game::UIManager, game::GameData, game::WorkshopService, game::OrderService,
                       engine::Engine>();
        context.Bind<game::InvestorService>()
            .Construct<game::UIManager, game::GameFactory, game::WalletService, game::DataScene,
                       game::AdInterstitialManager, game::WorkshopService, engine::Engine,
                       engine::Optional<engine::ResourceStore>>();
        // Bound under its interface as well; the tests resolve the concrete class to read the
        // offer's details.
        context.Bind<game::OfflineIncomeService>()
            .As<game::IOfflineIncomeService>()
            .Construct<game::UIManager, game::WalletService, game::AdInterstitialManager,
                       game::WorkshopService, engine::Engine>();
    }

    static std::string Read(const std::filesystem::path& file) {
        // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened
        // comes back as an empty string.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The game's files of these features beside the workshop tests' content.
    static void Write(testsupport::TempFolder& folder, engine::ContentRegistry& content) {
        // Copies come from the game's resource root, so a change to one of these files also
        // changes what the tests see.
        const std::filesystem::path game = engine::ResourceStore::DefaultRoot();
        for (const char* file : {"StaticData/DataInvestor.json",
                                 "StaticData/Units/Investor.json",
                                 "Templates/Units/Investor.template.json",
                                 "Templates/Effects/Pouf.template.json",
                                 "StaticData/UI/HUD/InvestorButton.json",
                                 "StaticData/UI/HUD/ActiveSkillTimer.json",
                                 "UI/HUD/InvestorButton.template.json",
                                 "UI/HUD/ActiveSkillTimer.template.json",
                                 "StaticData/UI/Windows/IncomePanel.json",
                                 "StaticData/UI/Windows/InvestorPanel.json",
                                 "StaticData/UI/Windows/ActiveSkillsPanel.json",
                                 "StaticData/UI/Windows/FavoriteProductPanel.json",
                                 "UI/Windows/IncomePanel.template.json",
                                 "UI/Windows/InvestorPanel.template.json",
                                 "UI/Windows/ActiveSkillsPanel.template.json",
                                 "UI/Windows/FavoriteProductPanel.template.json",
                                 "UI/Widgets/FavoriteProductWidget.template.json",
                                 "Sprites/Shared.sprites.json",
                                 "Sprites/Income.sprites.json",
                                 "Sprites/Offers.sprites.json"})
            folder.Write(file, Read(game / file));
        // The manifests are written here instead of copied, so they name just what the test folder
        // holds. A new sprite sheet, unit, HUD element or window needs its files in the list above
        // and its name in the matching manifest.
        folder.Write("Sprites/_manifest.json", R"(["Shared", "Income", "Offers"])");
        folder.Write("StaticData/Units/_manifest.json", R"(["Investor"])");
        folder.Write("StaticData/UI/HUD/_manifest.json", R"(["InvestorButton", "ActiveSkillTimer"])");
        // The first three windows are not copied above; they belong to the workshop tests' content
        // and are repeated because this manifest has to name both sets.
        folder.Write(
            "StaticData/UI/Windows/_manifest.json",
            R"(["BuyWorkshopPanel", "UpgradeWorkshopPanel", "OrderMoneyWidget", "IncomePanel", "InvestorPanel",
                      "ActiveSkillsPanel", "FavoriteProductPanel"])");
        // The copied templates refer to component types by name, so those types are registered
        // along with the files.
        game::RegisterWidgetComponents(content);
        game::RegisterIncomeContent(content);
        game::RegisterInvestorContent(content);
        game::RegisterFavoriteProductContent(content);
    }
};

}  // namespace offerstest
