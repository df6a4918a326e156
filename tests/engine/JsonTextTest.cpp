/*
 * Checks the JSON parser on its own, and how a file that cannot be read is put aside. Broken text
 * has to come back as a result with a reason and the path of the member it broke in, and top
 * members can be skipped by name. An overflowing number is then followed through ReadJson to the
 * record and the log. The last test moves files in a file service held in memory, under a fixed
 * clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/WallClock.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/JsonText.h"
#include "engine/io/AsideFile.h"
#include "engine/io/MemoryFileService.h"
#include "support/LogCapture.h"

namespace {

using engine::ParseJson;

TEST(JsonTextTest, BrokenTextIsReportedWithTheMemberItBrokeIn) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;  // a part of the report
        const char* path;
    };
    // 300 lists inside one another, past the limit of 256.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // 1e400 is past the largest double, about 1.8e308. Text that breaks outside any member is
    // given the path (root), and the truncated row names Money although its 10 is complete.
    const Case cases[] = {
        {"number beyond a double", R"({"MoneyData": {"Money": 1e400}})", "number overflow",
         "MoneyData.Money"},
        {"negative overflow in a list", R"({"Items": [1, 2, -1e999]})", "number overflow", "Items[2]"},
        {"in an object in a list", R"({"Items": [{"a": 1}, {"b": tru}]})", "syntax error", "Items[1].b"},
        {"truncated", R"({"MoneyData": {"Money": 10)", "unexpected end of input", "MoneyData.Money"},
        {"empty", "", "unexpected end of input", "(root)"},
        {"binary", std::string("\x00\x01\xff\xfe", 4), "syntax error", "(root)"},
        {"ill-formed UTF-8 in a text", "{\"Name\": \"a\xc3\x28\"}", "UTF-8", "Name"},
        {"trailing garbage", R"({"a": 1} {"b": 2})", "expected end of input", "(root)"},
        {"too deep", deep, "nested deeper than 256 levels", "[0][0]"},
    };
    for (const Case& c : cases) {
        const engine::JsonParseResult r = ParseJson(c.text, {.source = "test"});
        EXPECT_FALSE(r.Ok()) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
        // The full path would be hundreds of [0] long, so just its beginning is compared; rfind
        // with position 0 matches at the start or not at all.
        if (std::string(c.what) == "too deep") {
            EXPECT_EQ(r.path.rfind(c.path, 0), 0u) << c.what << ": " << r.path;
        } else {
            EXPECT_EQ(r.path, c.path) << c.what;
        }
        // Never the library's own prefix, never a raw byte of the text.
        EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << r.error;
        // The cast matters where char is signed: a byte of 0x80 or more would be negative there
        // and pass the check.
        for (char ch : r.error)
            EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << c.what;
    }
}

TEST(JsonTextTest, ParsesLikeTheLibraryKeepingMemberOrder) {
    // z comes twice: the last value is kept, at the place of the first. That value is 2^64 - 1,
    // which needs an unsigned 64-bit integer.
    const std::string text =
        R"({"z": 1, "a": [true, null, 2.5, "x", {"k": -3}], "m": {}, "z": 18446744073709551615})";
    const engine::JsonParseResult r = ParseJson(text);
    ASSERT_TRUE(r.Ok()) << r.Describe();
    EXPECT_EQ(r.value, engine::Json::parse(text));
    EXPECT_EQ(r.value.begin().key(), "z");
    EXPECT_TRUE(r.value["z"].is_number_unsigned());
    EXPECT_TRUE(ParseJson("42").value.is_number_integer());
}

TEST(JsonTextTest, SkippedTopMembersAreNeverBuilt) {
    // GeneralData2 begins with the skipped name and must stay, so names are compared whole.
    const std::string text =
        R"({"a": 1, "GeneralData": {"x": [1, {"y": 2}], "z": "t"}, "b": [3], "GeneralData2": 4})";
    const engine::JsonParseResult r = ParseJson(text, {.skipTopMembers = {"GeneralData"}});
    ASSERT_TRUE(r.Ok()) << r.Describe();
    EXPECT_EQ(r.value, engine::Json::parse(R"({"a": 1, "b": [3], "GeneralData2": 4})"));
    // Only at the top: the same name deeper stays.
    const engine::JsonParseResult nested =
        ParseJson(R"({"o": {"GeneralData": 1}, "GeneralData": 5})", {.skipTopMembers = {"GeneralData"}});
    EXPECT_EQ(nested.value, engine::Json::parse(R"({"o": {"GeneralData": 1}})"));
    // A skipped member must still be well formed.
    const engine::JsonParseResult broken =
        ParseJson(R"({"GeneralData": {"x": 1e400}})", {.skipTopMembers = {"GeneralData"}});
    EXPECT_FALSE(broken.Ok());
    // The path stops at the skipped member and does not go on to x.
    EXPECT_EQ(broken.path, "GeneralData");
}

struct Money {
    double Money = 10;
    template <class V>
    void Visit(V& v) {
        v("Money", Money);
    }
};

TEST(JsonTextTest, RecordReadersReportOutOfRangeNumbersInsteadOfThrowing) {
    testsupport::LogCapture log;
    Money money;
    const engine::JsonReadResult r =
        engine::ReadJson(R"({"Money": 1e400})", money, {.source = "MainStorage.so"});
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.parseError.find("number overflow"), std::string::npos) << r.parseError;
    EXPECT_NE(r.parseError.find("at member Money"), std::string::npos) << r.parseError;
    EXPECT_EQ(money.Money, 10);
    EXPECT_TRUE(log.Contains("MainStorage.so"));
}

TEST(AsideFileTest, AnAsideNameNeverReplacesAnEarlierOne) {
    testsupport::LogCapture log;
    engine::MemoryFileService files;
    const engine::ManualWallClock clock(
        engine::WallTime{std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}} + std::chrono::hours(6) +
        std::chrono::minutes(41) + std::chrono::milliseconds(11500));
    // The clock stands still, so all three moves ask for the same name and the later two get -2
    // and -3. 11500 ms after 06:41 is 06:41:11.5, and the name drops the half second.
    const char* expected[] = {"preferences.json.unreadable-20261229-064111",
                              "preferences.json.unreadable-20261229-064111-2",
                              "preferences.json.unreadable-20261229-064111-3"};
    for (int i = 0; i < 3; ++i) {
        // Written again on each pass, since KeepAside moves the file away.
        ASSERT_TRUE(files.Write("preferences.json", "broken " + std::to_string(i)));
        const auto moved = engine::KeepAside(files, "preferences.json", clock);
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(*moved, expected[i]);
    }
    EXPECT_FALSE(files.Exists("preferences.json"));
    // Each file still has the text of its own pass, so none was overwritten.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(files.Read(expected[i]).text, "broken " + std::to_string(i));
    EXPECT_FALSE(engine::KeepAside(files, "missing.json", clock).has_value());
}

}  // namespace
