#include <gtest/gtest.h>

#include "engine/core/Console.h"

// Console lines stay out of the test output unless asked for with ANVIL_TEST_ECHO=1.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* echo = std::getenv("ANVIL_TEST_ECHO");
    engine::Console::SetEcho(echo && std::string(echo) == "1");
    return RUN_ALL_TESTS();
}
