/*
 * Drives a WalletService against a freshly loaded save and checks both sides of a write: the value
 * that ends in the save's records and the value its event carries. The fixture loads the save,
 * then subscribes one recording handler per currency, so a test can read the order of
 * announcements from four vectors. Gold lives in the record of the world in play, while crystals,
 * ingots and shields live in data that both worlds share. The last tests add a second wallet and
 * the static money formatter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "infrastructure/SaveTestSupport.h"
#include "level/wallet/WalletService.h"
#include "support/LogCapture.h"

using game::SaveLoadService;
using game::WalletService;
using testing::ElementsAre;

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr double kMaxDouble = std::numeric_limits<double>::max();

// A loaded new save, so both worlds share one GeneralData, and a wallet that notes its events.
class WalletTest : public savetest::SaveFixture {
protected:
    WalletTest() {
        save.Load();
        subs += wallet.MoneyChanged().Subscribe([this](double v) { money.push_back(v); });
        subs += wallet.CrystalChanged().Subscribe([this](int v) { crystals.push_back(v); });
        subs += wallet.IngotsChanged().Subscribe([this](int v) { ingots.push_back(v); });
        subs += wallet.ShieldsChanged().Subscribe([this](double v) { shields.push_back(v); });
    }

    SaveLoadService save = MakeService();
    WalletService wallet;
    std::vector<double> money, shields;
    std::vector<int> crystals, ingots;
    // Declared last, so it is destroyed first: the handlers capture this and write to the vectors
    // above, which must still exist while a handler can run.
    engine::SubscriptionBag subs;
};

TEST_F(WalletTest, WritesGoToTheSaveRecordsClampedAndAreAnnounced) {
    EXPECT_EQ(wallet.CurrentMoney(), 10);  // a new world's gold
    wallet.SetCurrentMoney(-5);
    wallet.SetCurrentMoney(250.5);
    // Infinity is clamped to the largest double, just as -5 became 0; 250.5 lies in range and
    // passes unchanged.
    wallet.SetCurrentMoney(std::numeric_limits<double>::infinity());
    EXPECT_THAT(money, ElementsAre(0, 250.5, kMaxDouble));
    EXPECT_EQ(SaveLoadService::Storage().MoneyData.Money, kMaxDouble);

    wallet.SetCurrentShields(-1);
    wallet.SetCurrentShields(75);
    EXPECT_THAT(shields, ElementsAre(0, 75));
    // The shield balance is kept as the leaderboard score in the general data.
    EXPECT_EQ(SaveLoadService::Storage().GeneralData->LeaderboardData.score, 75);

    wallet.SetCurrentCrystal(-3);
    wallet.SetCurrentCrystal(40);
    wallet.SetCurrentIngots(-1);
    wallet.SetCurrentIngots(7);
    EXPECT_THAT(crystals, ElementsAre(0, 40));
    EXPECT_THAT(ingots, ElementsAre(0, 7));
    EXPECT_EQ(save.SharedGeneralData().Crystal, 40);
    EXPECT_EQ(save.SharedGeneralData().Ingots, 7);
}

TEST_F(WalletTest, CrystalsAndIngotsSaturateAtTheLargestInt) {
    wallet.SetCurrentCrystal(kMaxInt - 5);
    // The exact sum is 95 above the largest int, so the stored amount must stop at the limit and
    // not wrap to a negative one.
    wallet.SetCurrentCrystal(wallet.CurrentCrystal() + 100);
    wallet.SetCurrentIngots(kMaxInt);
    wallet.SetCurrentIngots(wallet.CurrentIngots() + kMaxInt);
    EXPECT_EQ(wallet.CurrentCrystal(), kMaxInt);
    EXPECT_EQ(wallet.CurrentIngots(), kMaxInt);
    EXPECT_THAT(crystals, ElementsAre(kMaxInt - 5, kMaxInt));
    EXPECT_THAT(ingots, ElementsAre(kMaxInt, kMaxInt));
}

TEST_F(WalletTest, AWriteOfTheSameValueIsAnnouncedAgain) {
    wallet.SetCurrentCrystal(5);
    wallet.SetCurrentCrystal(wallet.CurrentCrystal());
    wallet.SetCurrentMoney(wallet.CurrentMoney());
    EXPECT_THAT(crystals, ElementsAre(5, 5));
    EXPECT_THAT(money, ElementsAre(10));
}

TEST_F(WalletTest, HandlersSeeTheStoredValue) {
    double seen = -1;
    // The handler asks the wallet and ignores its argument, which shows that the record is written
    // before the event goes out: it reads 0, the clamped -20, and not the old 10.
    subs += wallet.MoneyChanged().Subscribe([&](double) { seen = wallet.CurrentMoney(); });
    wallet.SetCurrentMoney(-20);
    EXPECT_EQ(seen, 0);
}

TEST_F(WalletTest, ANaNWriteIsRefusedAndTheBalanceStays) {
    testsupport::LogCapture log;
    // NaN compares false with every number, so it has no place in a clamped range; the write is
    // dropped with a log line and without an event.
    wallet.SetCurrentMoney(std::numeric_limits<double>::quiet_NaN());
    wallet.SetCurrentShields(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(wallet.CurrentMoney(), 10);
    EXPECT_EQ(wallet.CurrentShields(), 0);
    EXPECT_TRUE(money.empty());
    EXPECT_TRUE(shields.empty());
    EXPECT_TRUE(log.Contains("WalletService: gold is not set to NaN"));
}

TEST_F(WalletTest, GoldBelongsToTheWorldBeingPlayedTheRestIsShared) {
    wallet.SetCurrentMoney(500);
    wallet.SetCurrentCrystal(3);

    // Switches to the event world, whose gold starts at its own 10, while the 3 crystals come
    // along.
    SaveLoadService::SwapData(true);
    EXPECT_EQ(wallet.CurrentMoney(), 10);
    EXPECT_EQ(wallet.CurrentCrystal(), 3);
    wallet.SetCurrentMoney(77);
    wallet.SetCurrentCrystal(9);
    wallet.SetCurrentShields(12);
    EXPECT_EQ(SaveLoadService::EventStorage().MoneyData.Money, 77);

    SaveLoadService::SwapData(false);
    EXPECT_EQ(wallet.CurrentMoney(), 500);
    EXPECT_EQ(wallet.CurrentCrystal(), 9);
    EXPECT_EQ(wallet.CurrentShields(), 12);
}

TEST_F(WalletTest, EventsGoOnlyToTheWrittenInstanceBothReadTheSameBalance) {
    WalletService other;
    std::vector<double> otherMoney;
    subs += other.MoneyChanged().Subscribe([&](double v) { otherMoney.push_back(v); });
    wallet.SetCurrentMoney(42);
    EXPECT_EQ(other.CurrentMoney(), 42);
    EXPECT_TRUE(otherMoney.empty());
    EXPECT_EQ(other.Multiplier, 1);
}

struct MoneyText {
    double amount;
    std::string text;
};

class ConvertMoney : public testing::TestWithParam<MoneyText> {};

TEST_P(ConvertMoney, RoundsHalvesToEvenThenShortens) {
    EXPECT_EQ(WalletService::ConvertMoney(GetParam().amount), GetParam().text) << GetParam().amount;
}

// Each amount is first rounded to a whole number, halves to the even neighbour: 999.5 becomes 1000
// and so 1K, 1004.5 becomes 1004 and shortens to 1K, and 1005.4 becomes 1005 and shortens to
// 1.01K. A small negative such as -0.4 gives 0 without a minus sign.
INSTANTIATE_TEST_SUITE_P(Amounts, ConvertMoney,
                         testing::Values(MoneyText{0.5, "0"}, MoneyText{1.5, "2"}, MoneyText{2.5, "2"},
                                         MoneyText{3.5, "4"}, MoneyText{-2.5, "-2"}, MoneyText{-0.4, "0"},
                                         MoneyText{2.4999, "2"}, MoneyText{999.5, "1K"},
                                         MoneyText{1004.5, "1K"}, MoneyText{1005.4, "1.01K"},
                                         MoneyText{123456789, "123M"}));

}  // namespace
