#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "level/wallet/WalletService.h"
#include "support/GameRun.h"
#include "support/OwnDataFolder.h"

namespace {

// Boot and the loading scene, in seconds of the virtual clock, before the level loads.
constexpr double kLevelLoadsAt = 0.75;
constexpr double kStartGold = 20;

// The save of a player who has built the first workshop and opened the level.
void WriteOpenedLevelSave() {
    testsupport::EditGameSave([](game::LocalStorage& storage) {
        storage.WorkshopData.WorkshopsLevels[game::WorkshopType::Dagger] = 1;
        storage.OtherData.LevelIsOpen = true;
        storage.MoneyData.Money = kStartGold;
    });
}

TEST(ProductionLoopRun, TwoMinutesOfASeededLevelServeCustomersAndPayEveryDeliveryIntoTheWallet) {
    const testsupport::OwnDataFolder data("production-loop");
    WriteOpenedLevelSave();
    app::Options o;
    o.headless = true;
    o.dump = true;
    o.seed = 17;
    o.seconds = kLevelLoadsAt + 120;
    std::ostringstream out, err;
    const int code = app::RunApplication(o, out, err);
    // The run leaves its saved state in the process; the next run starts from its own files.
    game::SaveLoadService::ResetStorage();
    ASSERT_EQ(code, 0) << err.str();
    const nlohmann::json dump = testsupport::LastDumpLine(out.str());

    ASSERT_FALSE(dump["scenes"].empty());
    ASSERT_EQ(dump["scenes"][0], "Story_Location_1") << dump.dump();
    const double gold = dump["gold"].get<double>();
    EXPECT_NEAR(gold, kStartGold + dump["paid"].get<double>(), 1e-6);
    EXPECT_EQ(dump["hudGold"], game::WalletService::ConvertMoney(gold));
    // Recorded from this seed; the arena beside the level draws its enemy and level from the same source.
    EXPECT_EQ(dump["served"], 4);
    EXPECT_NEAR(gold, 55.2, 1e-4);
}

}  // namespace
