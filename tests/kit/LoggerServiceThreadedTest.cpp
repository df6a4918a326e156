/*
 * Four threads log lines and set keys through one logger while the main thread adds a second
 * output, to check that no delivery to the first output is lost.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "KitTestSupport.h"
#include "kit/core/LoggerService.h"

namespace {

TEST(LoggerServiceThreaded, LinesFromManyThreadsArriveWholeAndKeysStayConsistent) {
    auto output = std::make_shared<kittest::RecordingOutput>();
    kit::LoggerService logger({output});
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&logger, t] {
            for (int i = 0; i < 200; ++i) {
                logger.Log("T" + std::to_string(t), std::to_string(i));
                logger.SetCustomKey("last" + std::to_string(t), std::to_string(i));
            }
        });
    }
    auto late = std::make_shared<kittest::RecordingOutput>();
    logger.AddOutput(late);
    for (auto& th : threads)
        th.join();
    // Each of the 200 rounds makes one line and one key call, so 4 threads give 1600 entries.
    EXPECT_EQ(output->Lines().size(), 4u * 200 * 2);
    const auto keys = logger.CustomKeys();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(keys.at("last" + std::to_string(t)), "199");
}

}  // namespace
