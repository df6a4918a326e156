#include <benchmark/benchmark.h>

#include <array>

#include "infrastructure/utils/FormatNumbers.h"
#include "level/wallet/WalletService.h"

namespace {

// Amounts as the HUD and price cards show them, from a few coins to the far suffixes.
constexpr std::array<double, 8> kAmounts = {7, 999, 1005, 12345.6, 2.5e6, 9.87e12, 3.3e40, 1.2e70};

// Target: at most 300 ns per call.
void BM_FormatNumber(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::FormatNumbers::FormatNumber(kAmounts[i]));
        i = (i + 1) % kAmounts.size();
    }
}
BENCHMARK(BM_FormatNumber);

// The largest double keeps 240 integer digits: the longest text there is.
void BM_FormatNumberLargestDouble(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(game::FormatNumbers::FormatNumber(1.7976931348623157e308));
}
BENCHMARK(BM_FormatNumberLargestDouble);

void BM_ConvertMoney(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::WalletService::ConvertMoney(kAmounts[i] + 0.5));
        i = (i + 1) % kAmounts.size();
    }
}
BENCHMARK(BM_ConvertMoney);

}  // namespace
