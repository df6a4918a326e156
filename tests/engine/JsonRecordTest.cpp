/*
 * Checks that records survive a trip through JSON text and that the reader follows its rules for
 * missing, wrong and oddly written members. A record lists its fields once, in a Visit template
 * that serves both writing and reading. Filled builds a record that differs from a new one in
 * every field; round trips compare against it and the rule cases read over it, so a kept value can
 * be told from a default. The rule cases are rows of one parameterised test, and the last test
 * checks the ordered dictionary on its own.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "engine/data/JsonRecord.h"
#include "support/LogCapture.h"

namespace {

using engine::Dictionary;
using engine::JsonReadOptions;
using engine::ReadJson;
using engine::WriteJson;

// The value of a key that must be there.
template <typename K, typename V>
V Get(const Dictionary<K, V>& d, const K& key) {
    // A missing key fails the test but still returns a default value, so the caller's remaining
    // checks run instead of dereferencing null. K is deduced from both arguments, so a string key
    // has to be passed as std::string("k"), not as a bare literal.
    const V* value = d.Find(key);
    if (!value) {
        ADD_FAILURE() << "key missing";
        return V{};
    }
    return *value;
}

// None alone has a number; the others count on from it, so Head is 1, Body 2 and Hand 3. The JSON
// texts below use these numbers, so a new entry belongs at the end.
#define SLOT(X) X(None, 0) X(Head) X(Body) X(Hand)
ANVIL_ENUM(Slot, SLOT)
#undef SLOT

enum class Plain { A = 0, B = 7 };

struct Skill {
    int Level = 1;
    float Value = 0;
    template <class V>
    void Visit(V& v) {
        v("Level", Level);
        v("Value", Value);
    }
    friend bool operator==(const Skill&, const Skill&) = default;
};

struct ProgressBase {
    bool Equppied = false;
    int Level = 1;
    float Progress = 0;
    template <class V>
    void Visit(V& v) {
        v("Equppied", Equppied);
        v("Level", Level);
        v("Progress", Progress);
    }
    friend bool operator==(const ProgressBase&, const ProgressBase&) = default;
};

// Adds to a base record, as the wardrobe's items do.
struct Item : ProgressBase {
    Slot Container = Slot::None;
    template <class V>
    void Visit(V& v) {
        // The base goes first, so its members come before Container in the text. Without this call
        // they would be neither written nor read.
        ProgressBase::Visit(v);
        v("Container", Container);
    }
    friend bool operator==(const Item&, const Item&) = default;
};

// Every kind of field a saved record holds.
struct Everything {
    bool Flag = true;
    int Count = 3;
    int64_t Big = 0;
    uint32_t Unsigned = 0;
    float Speed = 2;
    double Money = 10;
    std::string Name = "smith";
    std::optional<std::string> Time;  // null in a new record
    Slot Worn = Slot::Head;
    Plain Mode = Plain::A;
    std::vector<int> Upgrades;
    std::vector<Slot> Slots;
    Skill Main;
    std::optional<Skill> Spare;
    std::array<Skill, 3> Trio{};
    // A new record already has all three keys with empty lists, so a read that merged instead of
    // replacing would leave extra keys behind.
    Dictionary<Slot, std::vector<Item>> Opened{{Slot::Head, {}}, {Slot::Body, {}}, {Slot::Hand, {}}};
    Dictionary<std::string, Skill> ById;
    Dictionary<int, double> ByNumber;
    engine::Json Extra = engine::Json::object();

    template <class V>
    void Visit(V& v) {
        // Errors are reported in this order, whatever the order in the text. With Main before
        // Upgrades in the JSON, the Upgrades error still comes first, so moving a line here
        // changes the paths that several cases expect.
        v("Flag", Flag);
        v("Count", Count);
        v("Big", Big);
        v("Unsigned", Unsigned);
        v("Speed", Speed);
        v("Money", Money);
        v("Name", Name);
        v("Time", Time);
        v("Worn", Worn);
        v("Mode", Mode);
        v("Upgrades", Upgrades);
        v("Slots", Slots);
        v("Main", Main);
        v("Spare", Spare);
        v("Trio", Trio);
        v("Opened", Opened);
        v("ById", ById);
        v("ByNumber", ByNumber);
        v("Extra", Extra);
    }
    // Compares with ==, under which -0.0 equals 0.0 and NaN equals nothing, itself included. Tests
    // that care about either look at the sign or the bits as well.
    friend bool operator==(const Everything&, const Everything&) = default;
};

Everything Filled() {
    Everything e;
    e.Flag = false;
    e.Count = -42;
    // Close to the top of int64, about 9.22e18; the next value does not fit a signed 32-bit
    // integer, whose largest is 2147483647.
    e.Big = 9'000'000'000'000'000'000;
    e.Unsigned = 4'000'000'000u;
    e.Speed = 0.1f;
    e.Money = 1.0 / 3.0;
    e.Name = "Ünïcode \"quoted\" \\ back\nline\ttab\x01";
    e.Time = "";
    e.Worn = Slot::Hand;
    e.Mode = Plain::B;
    e.Upgrades = {3, 1, 2};
    e.Slots = {Slot::Body, Slot::None};
    e.Main = {5, 1.5f};
    e.Spare = Skill{2, 0.25f};
    e.Trio = {Skill{1, 1}, Skill{2, 2}, Skill{3, 3}};
    e.Opened[Slot::Body].push_back(Item{{true, 4, 12.5f}, Slot::Body});
    e.ById.InsertOrAssign("Zeta 3", {7, 7});
    e.ById.InsertOrAssign("Alpha 1", {8, 8});
    e.ByNumber.InsertOrAssign(10, 1e300);
    e.ByNumber.InsertOrAssign(-2, -0.0);
    e.Extra = engine::Json{{"seconds", 0}, {"nested", {1, 2}}};
    return e;
}

TEST(JsonRecord, EveryFieldKindRoundTrips) {
    const Everything written = Filled();
    Everything read;
    const auto result = ReadJson(WriteJson(written), read);
    ASSERT_TRUE(result.Ok()) << result.Describe();
    EXPECT_EQ(read, written);
    // The comparison above takes -0.0 for 0.0, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(Get(read.ByNumber, -2)));

    Everything fromIndented;
    ASSERT_TRUE(ReadJson(WriteJson(written, true), fromIndented).Ok());
    EXPECT_EQ(fromIndented, written);
}

TEST(JsonRecord, WritesEnumerationValuesAsNumbersAndKeysAsNames) {
    Everything e;
    e.Worn = Slot::Hand;
    const engine::Json tree = engine::ToJsonTree(e);
    EXPECT_EQ(tree["Worn"], 3);
    EXPECT_EQ(tree["Mode"], 0);
    std::vector<std::string> keys;
    for (const auto& [k, v] : tree["Opened"].items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"Head", "Body", "Hand"}));
    EXPECT_TRUE(tree["Time"].is_null());
    EXPECT_TRUE(tree["Money"].is_number_float());  // 10 is written 10.0, not as an integer
}

TEST(JsonRecord, DictionariesKeepInsertionOrderBothWays) {
    Everything e;
    for (const char* key : {"m", "z", "a", "k"})
        e.ById.InsertOrAssign(key, {});
    const std::string text = WriteJson(e);
    // The keys were inserted out of alphabetical order, so a writer that sorted them would fail
    // here.
    EXPECT_LT(text.find("\"m\""), text.find("\"z\""));
    EXPECT_LT(text.find("\"z\""), text.find("\"a\""));

    Everything read;
    // Hand before Head is neither the numeric order nor the order of the default keys, so it can
    // have come only from the text.
    ASSERT_TRUE(ReadJson(R"({"ById":{"q":{},"b":{},"x":{}}, "Opened":{"Hand":[],"Head":[]}})", read).Ok());
    std::vector<std::string> keys;
    for (const auto& [k, v] : read.ById)
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"q", "b", "x"}));
    std::vector<Slot> slots;
    for (const auto& [k, v] : read.Opened)
        slots.push_back(k);
    EXPECT_EQ(slots, (std::vector<Slot>{Slot::Hand, Slot::Head}));
}

TEST(JsonRecord, DoublesRoundTripBitExactly) {
    // Covers the edges of the format: the smallest subnormal, the smallest normal, the largest
    // magnitudes and both zeros. The literal 9007199254740993.0 is 2^53 + 1, which a double cannot
    // hold, so it is already 9007199254740992 before it is written. JSON has no number for the
    // infinities and NaN, yet they must come back too.
    const double values[] = {0.1,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             123456789.123456789,
                             9007199254740993.0,
                             1e16,
                             1e-300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             -0.0,
                             0.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        Everything e;
        e.Money = value;
        Everything read;
        ASSERT_TRUE(ReadJson(WriteJson(e), read).Ok()) << value;
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(read.Money));
        } else {
            // Comparing bits tells -0.0 from 0.0 and allows no rounding at all.
            EXPECT_EQ(std::bit_cast<uint64_t>(read.Money), std::bit_cast<uint64_t>(value)) << WriteJson(e);
        }
    }
}

TEST(JsonRecord, FloatsRoundTripBitExactlyInShortestForm) {
    Everything e;
    e.Speed = 0.1f;
    // The comma shows that nothing follows the 0.1. Widened to double first, the same float would
    // print as 0.10000000149011612.
    EXPECT_NE(WriteJson(e).find("\"Speed\":0.1,"), std::string::npos);

    std::mt19937 random(7);
    Skill skill;
    for (int i = 0; i < 20000; ++i) {
        // Each 32-bit output is taken as the bits of a float, which spreads the samples over signs
        // and exponents instead of one range of values.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        // An exponent of all ones means infinity or NaN, about 1 pattern in 256, and those are
        // left out here.
        if (!std::isfinite(value))
            continue;
        skill.Value = value;
        Skill read;
        ASSERT_TRUE(ReadJson(WriteJson(skill), read, {.log = false}).Ok());
        ASSERT_EQ(std::bit_cast<uint32_t>(read.Value), std::bit_cast<uint32_t>(value)) << WriteJson(skill);
    }
}

struct Small {
    int A = 1;
    std::vector<int> L{1, 2};
    std::vector<int> E;
    Skill S;
    template <class V>
    void Visit(V& v) {
        v("A", A);
        v("L", L);
        v("E", E);
        v("S", S);
    }
};

TEST(JsonRecord, IndentedWriterLayout) {
    // Two spaces per level, an empty list kept on one line, a whole float written as 0.0 and no
    // line break at the end. The text is compared in full, so a change to any of these shows up
    // here.
    EXPECT_EQ(WriteJson(Small{}, true),
              "{\n  \"A\": 1,\n  \"L\": [\n    1,\n    2\n  ],\n  \"E\": [],\n  \"S\": {\n    \"Level\": 1,\n"
              "    \"Value\": 0.0\n  }\n}");
    EXPECT_EQ(WriteJson(Small{}), R"({"A":1,"L":[1,2],"E":[],"S":{"Level":1,"Value":0.0}})");
}

TEST(JsonRecord, TextThatIsNotUtf8IsRepairedSoTheFileStaysReadable) {
    Everything e;
    // C3 opens a two-byte sequence, but FF cannot continue it, so both are broken on their own.
    // The literal is split before the c because a hex escape takes in every hex digit that
    // follows, and c is one.
    e.Name = std::string("ab\xC3", 3) + "\xFF" + "c\xE2\x82\xAC";  // cut sequence, stray byte, then a euro
    Everything read;
    ASSERT_TRUE(ReadJson(WriteJson(e), read).Ok());
    // One replacement character, EF BF BD, stands for each of the two broken bytes, and the
    // well-formed euro passes unchanged.
    EXPECT_EQ(read.Name,
              "ab\xEF\xBF\xBD\xEF\xBF\xBD"
              "c\xE2\x82\xAC");
}

// The reading rules, each as the JSON read over a record and what must come of it.
struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* json;
    std::vector<std::string> errorPaths;
    std::function<void(const Everything&)> check;
    // A row that gives its own options replaces this default whole, so it has to repeat .log =
    // false.
    JsonReadOptions options = {.log = false};
};

class JsonRecordReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonRecordReading, FollowsTheRule) {
    const ReadCase& c = GetParam();
    // Starts from filled values so that a member left alone differs from one reset to its default.
    Everything record = Filled();
    JsonReadOptions options = c.options;
    // Forced on for every row, so the checks can see what the good members became beside a bad
    // one.
    options.keepPartial = true;
    const auto result = ReadJson(c.json, record, options);
    EXPECT_TRUE(result.parseError.empty()) << result.parseError;
    std::vector<std::string> paths;
    for (const auto& e : result.memberErrors)
        paths.push_back(e.path);
    EXPECT_EQ(paths, c.errorPaths) << result.Describe();
    c.check(record);
}

const Everything kFilled = Filled();

// Each row is a name, a text, the expected error paths and a check, with options where the
// defaults do not fit. The range row uses 2147483648 and 4294967296, each one past the largest
// value of its field.
INSTANTIATE_TEST_SUITE_P(
    Rules, JsonRecordReading,
    ::testing::Values(
        ReadCase{
            "MissingMembersKeepTheirValue", R"({})", {}, [](const Everything& r) { EXPECT_EQ(r, kFilled); }},
        ReadCase{"UnknownMembersAreIgnored",
                 R"({"Nope":1,"Count":5,"Deep":{"x":[1]}})",
                 {},
                 [](const Everything& r) { EXPECT_EQ(r.Count, 5); }},
        ReadCase{"NestedRecordIsReplacedWhole",
                 R"({"Main":{"Value":9}})",
                 {},
                 [](const Everything& r) {
                     // Level is 1 from a new Skill, not the 5 that Filled had put there.
                     EXPECT_EQ(r.Main, (Skill{1, 9}));
                 }},
        ReadCase{"ListIsReplacedNotMerged",
                 R"({"Upgrades":[8]})",
                 {},
                 [](const Everything& r) { EXPECT_EQ(r.Upgrades, std::vector<int>{8}); }},
        ReadCase{"DictionaryIsReplacedWhole",
                 R"({"Opened":{"Body":[{"Level":2}]}})",
                 {},
                 [](const Everything& r) {
                     ASSERT_EQ(r.Opened.Count(), 1u);
                     EXPECT_EQ(Get(r.Opened, Slot::Body).at(0).Level, 2);
                     // Filled's item under Body had true here, so the new item was not built on
                     // the old one.
                     EXPECT_FALSE(Get(r.Opened, Slot::Body).at(0).Equppied);
                 }},
        ReadCase{"EnumerationKeyByNameNumberOrAnyCase",
                 R"({"Opened":{"3":[],"body":[],"Head":[]}})",
                 {},
                 [](const Everything& r) {
                     // Hand is found by its number 3 and Body by a name in lower case, though
                     // member names must match in case unless asked otherwise.
                     EXPECT_TRUE(r.Opened.Contains(Slot::Hand));
                     EXPECT_TRUE(r.Opened.Contains(Slot::Body));
                     EXPECT_TRUE(r.Opened.Contains(Slot::Head));
                 }},
        ReadCase{"UnknownEnumerationKeyIsReportedAndLeftOut",
                 R"({"Opened":{"Feet":[],"Hand":[]}})",
                 {"Opened.Feet"},
                 [](const Everything& r) { EXPECT_EQ(r.Opened.Count(), 1u); }},
        ReadCase{"EnumerationValueByNumberOrName",
                 R"({"Worn":2,"Slots":["Hand",1,"head"],"Mode":7})",
                 {},
                 [](const Everything& r) {
                     // The number 2 is Body; in the list below it, 1 and "head" both give Head.
                     EXPECT_EQ(r.Worn, Slot::Body);
                     EXPECT_EQ(r.Slots, (std::vector<Slot>{Slot::Hand, Slot::Head, Slot::Head}));
                     EXPECT_EQ(r.Mode, Plain::B);
                 }},
        ReadCase{"EnumerationNumberWithoutAMemberIsKept",
                 R"({"Worn":77})",
                 {},
                 [](const Everything& r) { EXPECT_EQ(static_cast<int>(r.Worn), 77); }},
        ReadCase{"BadEnumerationName",
                 R"({"Worn":"Feet","Mode":"B"})",
                 {"Worn", "Mode"},
                 [](const Everything& r) {
                     EXPECT_EQ(r.Worn, Slot::Hand);
                     // Plain is declared without ANVIL_ENUM and is read by number; the name B is
                     // reported even though Filled holds that same value.
                     EXPECT_EQ(r.Mode, Plain::B);
                 }},
        ReadCase{"NullAndEmptyTextDiffer",
                 R"({"Time":null})",
                 {},
                 [](const Everything& r) { EXPECT_FALSE(r.Time.has_value()); }},
        ReadCase{"EmptyTextIsKeptEmpty",
                 R"({"Time":""})",
                 {},
                 [](const Everything& r) { EXPECT_EQ(r.Time, std::optional<std::string>("")); }},
        ReadCase{"NullWhereNoneIsAllowed",
                 R"({"Name":null,"Main":null,"Upgrades":null})",
                 {"Name", "Upgrades", "Main"},
                 [](const Everything& r) {
                     // A null leaves these three as they were, Main included: it is not replaced
                     // by a new Skill.
                     EXPECT_EQ(r.Name, kFilled.Name);
                     EXPECT_EQ(r.Main, kFilled.Main);
                     EXPECT_EQ(r.Upgrades, kFilled.Upgrades);
                 }},
        ReadCase{"OptionalRecordReadsNullOrValue",
                 R"({"Spare":null})",
                 {},
                 [](const Everything& r) { EXPECT_FALSE(r.Spare.has_value()); }},
        ReadCase{"WrongScalarTypesKeepTheirValue",
                 R"({"Flag":1,"Count":"5","Money":"lots","Name":5,"Speed":true})",
                 {"Flag", "Count", "Speed", "Money", "Name"},
                 [](const Everything& r) { EXPECT_EQ(r, kFilled); }},
        ReadCase{"IntegersFromWholeFloatsOnly",
                 R"({"Count":4.0,"Big":1.5,"Unsigned":-1})",
                 {"Big", "Unsigned"},
                 [](const Everything& r) {
                     // 4.0 has no fraction and is taken as 4; 1.5 would lose its fraction and -1
                     // has no unsigned value, so those two are refused.
                     EXPECT_EQ(r.Count, 4);
                     EXPECT_EQ(r.Big, kFilled.Big);
                     EXPECT_EQ(r.Unsigned, kFilled.Unsigned);
                 }},
        ReadCase{"IntegerOutOfRange",
                 R"({"Count":2147483648,"Unsigned":4294967296})",
                 {"Count", "Unsigned"},
                 [](const Everything& r) { EXPECT_EQ(r.Count, kFilled.Count); }},
        ReadCase{"FloatFieldsTakeIntegers",
                 R"({"Money":5,"Speed":3})",
                 {},
                 [](const Everything& r) {
                     EXPECT_EQ(r.Money, 5.0);
                     EXPECT_EQ(r.Speed, 3.0f);
                 }},
        ReadCase{
            "NestedErrorsNameTheirPath",
            R"({"Main":{"Level":"x"},"ById":{"k":{"Value":[]}},"Upgrades":[1,"two",3],"Trio":[{},{"Level":{}}]})",
            {"Upgrades[1]", "Main.Level", "Trio[1].Level", "Trio", "ById.k.Value"},
            [](const Everything& r) {
                // The paths follow Visit, with Trio itself after Trio[1].Level: the bad element is
                // reported first, then the length, 2 instead of 3.
                EXPECT_EQ(r.Main, Skill{});                          // fresh record, bad member at default
                EXPECT_EQ(r.Upgrades, (std::vector<int>{1, 0, 3}));  // the bad element keeps its place
                EXPECT_EQ(Get(r.ById, std::string("k")).Value, 0.0f);
            }},
        ReadCase{"WrongShapeForAContainer",
                 R"({"Opened":[],"Upgrades":{},"Main":[1]})",
                 {"Upgrades", "Main", "Opened"},
                 [](const Everything& r) { EXPECT_EQ(r, kFilled); }},
        ReadCase{"BaseRecordMembersAreRead",
                 R"({"Opened":{"Head":[{"Equppied":true,"Level":3,"Container":1}]}})",
                 {},
                 [](const Everything& r) {
                     EXPECT_EQ(Get(r.Opened, Slot::Head).at(0), (Item{{true, 3, 0}, Slot::Head}));
                 }},
        ReadCase{"CaseMustMatchByDefault",
                 R"({"count":99})",
                 {},
                 [](const Everything& r) { EXPECT_EQ(r.Count, kFilled.Count); }},
        ReadCase{"CaseInsensitiveWhenAsked",
                 R"({"count":99,"COUNT":98,"main":{"level":4}})",
                 {},
                 [](const Everything& r) {
                     // Neither spelling is exact, so the first one, 99, is taken; a repeated exact
                     // name takes the last instead.
                     EXPECT_EQ(r.Count, 99);
                     EXPECT_EQ(r.Main.Level, 4);
                 },
                 JsonReadOptions{.caseInsensitive = true, .log = false}},
        ReadCase{"ExactNameWinsOverOtherCase",
                 R"({"count":1,"Count":2})",
                 {},
                 [](const Everything& r) { EXPECT_EQ(r.Count, 2); },
                 JsonReadOptions{.caseInsensitive = true, .log = false}},
        ReadCase{"FloatBeyondItsRangeIsAnInfinity",
                 R"({"Speed":-1e300})",
                 {},
                 [](const Everything& r) { EXPECT_EQ(r.Speed, -std::numeric_limits<float>::infinity()); }},
        ReadCase{"NonFiniteNumbersAsText",
                 R"({"Money":"-Infinity","Speed":"NaN"})",
                 {},
                 [](const Everything& r) {
                     EXPECT_EQ(r.Money, -std::numeric_limits<double>::infinity());
                     EXPECT_TRUE(std::isnan(r.Speed));
                 }},
        ReadCase{"FixedArrayOfAnotherLength",
                 R"({"Trio":[{"Level":9}]})",
                 {"Trio"},
                 [](const Everything& r) {
                     EXPECT_EQ(r.Trio[0].Level, 9);
                     // Places without an element get a new Skill, not the {2, 2} from before.
                     EXPECT_EQ(r.Trio[1], Skill{});
                 }},
        ReadCase{"DuplicateMemberTakesTheLast",
                 R"({"Count":1,"Count":2})",
                 {},
                 [](const Everything& r) { EXPECT_EQ(r.Count, 2); }}),
    [](const ::testing::TestParamInfo<ReadCase>& p) { return std::string(p.param.name); });

TEST(JsonRecord, MemberErrorsLeaveTheRecordUnchangedUnlessAskedToKeepPartial) {
    testsupport::LogCapture log;
    Everything record = Filled();
    // keepPartial is not set here, so the good Count is dropped along with the bad Flag.
    const auto result = ReadJson(R"({"Count":7,"Flag":"yes"})", record, {.source = "MainStorage.so"});
    EXPECT_FALSE(result.Ok());
    ASSERT_EQ(result.memberErrors.size(), 1u);
    EXPECT_EQ(result.memberErrors[0].path, "Flag");
    EXPECT_EQ(record, kFilled);
    EXPECT_TRUE(
        log.Contains("MainStorage.so: member Flag holds the text \"yes\" where true or false belongs"));

    ReadJson(R"({"Count":7,"Flag":"yes"})", record, {.keepPartial = true, .log = false});
    EXPECT_EQ(record.Count, 7);
    EXPECT_EQ(record.Flag, kFilled.Flag);
}

TEST(JsonRecord, MalformedTextLeavesTheRecordUnchangedAndSaysWhere) {
    // The indented text ends in its closing brace, with no line break after it, so even a cut of
    // one character leaves it unfinished.
    const std::string valid = WriteJson(Filled(), true);
    // The list, the quoted text and null are well-formed JSON but not an object, and count as
    // parse errors too.
    std::vector<std::string> texts = {
        "", "   ", "{", "[1,2]", "\"text\"", "null", R"({"Count":})", "{\"Name\":\"\xFF\"}"};
    for (size_t cut : {size_t{1}, valid.size() / 3, valid.size() / 2, valid.size() - 1}) {
        texts.push_back(valid.substr(0, cut));  // a truncated file
    }
    for (const std::string& text : texts) {
        testsupport::LogCapture log;
        Everything record;
        const auto result = ReadJson(text, record, {.source = "GeneralData.so"});
        EXPECT_FALSE(result.parseError.empty()) << text;
        EXPECT_EQ(record, Everything{}) << text;
        EXPECT_TRUE(log.Contains("GeneralData.so: ")) << text;
    }
}

TEST(JsonRecord, ReadsAFileWrittenWithMembersInAnyOrder) {
    // Another writer may order members differently; the lookup must not depend on it.
    Everything record;
    ASSERT_TRUE(
        ReadJson(
            R"({"Extra":{"a":1},"ByNumber":{"5":2.5},"Count":8,"Flag":false,"Main":{"Value":1,"Level":6}})",
            record)
            .Ok());
    EXPECT_EQ(record.Count, 8);
    EXPECT_FALSE(record.Flag);
    EXPECT_EQ(record.Main, (Skill{6, 1}));
    EXPECT_EQ(Get(record.ByNumber, 5), 2.5);
    EXPECT_EQ(record.Extra, (engine::Json{{"a", 1}}));
}

TEST(Dictionary, KeepsOrderThroughRemovalAndGrowth) {
    Dictionary<int, int> d;
    // Keys run down from 39 to 0 and each value is the position, so insertion order and key order
    // differ.
    for (int i = 0; i < 40; ++i)
        d.InsertOrAssign(39 - i, i);  // past the size where it starts indexing
    EXPECT_TRUE(d.Remove(20));
    EXPECT_FALSE(d.Remove(20));
    EXPECT_FALSE(d.TryAdd(5, 0));
    EXPECT_TRUE(d.TryAdd(100, 1));
    // Key 7 exists, so this overwrites its 32 and adds no entry; the count below is 40 - 1 + 1.
    d[7] = -7;
    std::vector<int> keys;
    for (const auto& [k, v] : d)
        keys.push_back(k);
    ASSERT_EQ(keys.size(), 40u);
    EXPECT_EQ(keys.front(), 39);
    EXPECT_EQ(keys[19], 19);  // 20 is gone, the rest moved up
    EXPECT_EQ(keys.back(), 100);
    EXPECT_EQ(Get(d, 7), -7);
    // Key 0 came after the removed one, so its lookup has to follow the move to a lower position.
    EXPECT_EQ(Get(d, 0), 39);
    EXPECT_EQ(d.Find(20), nullptr);
}

}  // namespace
