#include <gtest/gtest.h>

#include <sstream>

#include "app/CheckResourcesCommand.h"
#include "engine/resources/ResourceStore.h"

// Every file the game ships loads, and every reference in it resolves.
TEST(GameResources, TheWholeResourcesTreeChecksClean) {
    std::ostringstream out;
    const int code = app::RunCheckResources(engine::ResourceStore::DefaultRoot().string(), out);
    EXPECT_EQ(code, 0) << out.str();
}
