#include <gtest/gtest.h>

#include <sstream>

#include "app/CheckResourcesCommand.h"
#include "engine/resources/ResourceStore.h"
#include "support/TempFolder.h"

// Every file the game ships loads, and every reference in it resolves.
TEST(GameResources, TheWholeResourcesTreeChecksClean) {
    std::ostringstream out;
    const int code = app::RunCheckResources(engine::ResourceStore::DefaultRoot().string(), out);
    EXPECT_EQ(code, 0) << out.str();
}

// Content of the wrong type is listed with its file and member, and the check goes on.
TEST(GameResources, MembersOfTheWrongTypeAreListedNotFatal) {
    testsupport::TempFolder dir;
    dir.Write("Scenes/S.scene.json", R"({"name": 5})");
    dir.Write("Templates/A.template.json", R"({"name": {"text": "A"}})");
    dir.Write("Templates/B.template.json", R"({"name": "B", "transform": {"position": [1e400, 0]}})");
    dir.Write("Sprites/_manifest.json", R"(["ui"])");
    dir.Write("Sprites/ui.sprites.json", R"({"texture": 5, "sprites": []})");
    std::ostringstream out;
    EXPECT_EQ(app::RunCheckResources(dir.Path().string(), out), 1);
    const std::string text = out.str();
    for (const char* line :
         {"Scenes/S.scene.json: name: holds the integer 5 where a text belongs\n",
          "Templates/A.template.json: name: holds object where a text belongs\n",
          "Templates/B.template.json: transform.position[0]: not valid JSON: number overflow",
          "Sprites/ui.sprites.json: texture: holds the integer 5 where a text belongs\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}
