/*
 * Checks which language the localization picks, how a text is looked up and filled, and how the
 * text component puts it on screen. Make builds a localization from a fixed system language and
 * native code, and Entry builds the rows of a document, so most tests need no engine. Setup has to
 * come before the look-ups, because it loads the texts and picks the language. The last two tests
 * cover the case transformation and the component that applies it when it starts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/platform/PendravikLocalization.h"
#include "kit/platform/PendravikLocalizationText.h"
#include "support/LogCapture.h"

using kit::LocalizationData;
using kit::PendravikLanguages;
using kit::PendravikLocalization;
using kit::TextTransformation;

namespace {

// Languages left out stay nullopt, which look-ups treat as a missing text and answer in English.
LocalizationData Entry(std::string code, std::optional<std::string> en, std::optional<std::string> de = {},
                       std::optional<std::string> hi = {}, std::optional<std::string> zh = {}) {
    LocalizationData d;
    d.code = std::move(code);
    d.en = std::move(en);
    d.de = std::move(de);
    d.hi = std::move(hi);
    d.zh = std::move(zh);
    return d;
}

PendravikLocalization Make(PendravikLanguages system, std::string native = "en") {
    // Both values are captured by copy, because the returned object keeps calling the lambdas
    // after the parameters of Make are gone.
    return PendravikLocalization([system] { return system; }, [native] { return native; });
}

const std::vector<LocalizationData> kTexts = {Entry("hello", "Hello", "Hallo", "Namaste", "Ni hao")};

}  // namespace

TEST(PendravikLocalizationTest, TheLanguageIsPickedFromTheDeviceOncePerDocument) {
    struct Row {
        PendravikLanguages system;
        std::string native;
        PendravikLanguages picked;
        std::string text;
        bool warned;
    };
    // The native code decides only when the system language is Unknown: "hi" then gives Hindi,
    // while the unsupported "fr" gives English without a warning. A known but unsupported system
    // language, here Ukrainian, gives English with the warning. The traditional Chinese row reads
    // its text from the zh field.
    const std::vector<Row> rows = {
        {PendravikLanguages::German, "de", PendravikLanguages::German, "Hallo", false},
        {PendravikLanguages::Ukrainian, "uk", PendravikLanguages::English, "Hello", true},
        {PendravikLanguages::Unknown, "hi", PendravikLanguages::Hindi, "Namaste", false},
        {PendravikLanguages::Unknown, "fr", PendravikLanguages::English, "Hello", false},
        {PendravikLanguages::ChineseTraditional, "zh", PendravikLanguages::ChineseTraditional, "Ni hao",
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(engine::EnumName(row.system)) + "/" + row.native);
        testsupport::LogCapture log;
        PendravikLocalization l = Make(row.system, row.native);
        l.Setup(kTexts);
        EXPECT_EQ(l.CurrentLanguage(), row.picked);
        EXPECT_EQ(l.GetLocalizedText("hello"), row.text);
        EXPECT_EQ(log.Contains("Lanugage: Ukrainian is not supported! Changing to English!"), row.warned);
    }
}

TEST(PendravikLocalizationTest, LookUpsFallBackToEnglishAndUnknownKeysAreEmpty) {
    PendravikLocalization l = Make(PendravikLanguages::German);
    l.Setup({Entry("hello", "Hello", "Hallo"), Entry("bye", "Bye", std::nullopt)});
    EXPECT_EQ(l.GetLocalizedText("nope"), "");
    // A text the document leaves null reads in English.
    EXPECT_EQ(l.GetLocalizedText("bye"), "Bye");
    // The entry has no Polish text, so the override shows up as the English "Hello" in place of
    // "Hallo".
    l.OverrideLanguage(PendravikLanguages::Polish);
    EXPECT_EQ(l.GetLocalizedText("hello"), "Hello");
    // The next document picks the device's language again.
    l.Setup({});
    // The empty document brings no texts, yet "hello" is still found: Setup adds to the earlier
    // texts and does not clear them.
    EXPECT_EQ(l.GetLocalizedText("hello"), "Hallo");
}

TEST(PendravikLocalizationTest, PlaceholdersAreFilledOnlyByTheValuesGiven) {
    PendravikLocalization l = Make(PendravikLanguages::English);
    l.Setup({Entry("reward", "{1} earned {2} gold, {1}! {3}")});
    // Placeholders 1 and 3 have no value here and stay in the text as typed.
    EXPECT_EQ(l.GetLocalizedText("reward", {.val2 = "30"}), "{1} earned 30 gold, {1}! {3}");
    // An empty string counts as a given value, so {3} is replaced by nothing and the blank before
    // it remains. One value fills every occurrence of its placeholder, here both {1}.
    EXPECT_EQ(l.GetLocalizedText("reward", {.val1 = "Grik", .val2 = "30", .val3 = ""}),
              "Grik earned 30 gold, Grik! ");
    EXPECT_EQ(l.GetLocalizedText("reward"), "{1} earned {2} gold, {1}! {3}");
}

TEST(PendravikLocalizationTest, ASecondDocumentWithTheSameCodeReplacesTheFirstOnesTexts) {
    PendravikLocalization l = Make(PendravikLanguages::German);
    l.Setup({Entry("title", "Forge", "Schmiede"), Entry("kept", "Kept")});
    // The new entry has no German text. Merging field by field would leave "Schmiede" in place, so
    // the entry must be replaced as a whole for the look-up to reach "Anvil".
    l.Setup({Entry("title", "Anvil")});
    // No German text is left over from the first document.
    EXPECT_EQ(l.GetLocalizedText("title"), "Anvil");
    // A code the second document does not mention keeps its entry from the first.
    EXPECT_EQ(l.GetLocalizedText("kept"), "Kept");
}

TEST(PendravikLocalizationTest, AFailingJavaSideReadsAsNoNativeLanguage) {
    testsupport::LogCapture log;
    PendravikLocalization l([] { return PendravikLanguages::Unknown; },
                            []() -> std::string { throw std::runtime_error("no java.util.Locale"); });
    // The exception stops inside the call: it is logged, and the caller gets an empty code.
    EXPECT_EQ(l.GetNativeSystemLanguage(), "");
    EXPECT_TRUE(log.Contains("no java.util.Locale"));
    l.Setup(kTexts);
    // With the system language Unknown and no native code, the choice ends at English.
    EXPECT_EQ(l.CurrentLanguage(), PendravikLanguages::English);
}

TEST(PendravikLocalizationTest, TransformationsUseTheInvariantCaseMappings) {
    struct Row {
        std::string text;
        TextTransformation transformation;
        std::string expected;
    };
    // Mappings go one character to one character and ignore the locale, so ß stays as it is in
    // upper case and İ in lower case. Markup is not skipped, as the sprite tag shows, and a byte
    // that is not valid UTF-8 passes through unchanged while the letters around it are still
    // converted.
    const std::vector<Row> rows = {
        {"<sprite=0> Gold x2", TextTransformation::ToUpper, "<SPRITE=0> GOLD X2"},
        {"Привет, Мир ё", TextTransformation::ToUpper, "ПРИВЕТ, МИР Ё"},
        {"ÇA VA? ŞİŞ Ÿ", TextTransformation::ToLower, "ça va? şİş ÿ"},
        {"straße über", TextTransformation::ToUpper, "STRAßE ÜBER"},
        {"Mixed Case", TextTransformation::AsIs, "Mixed Case"},
        {std::string("bad \xC3 byte"), TextTransformation::ToUpper, std::string("BAD \xC3 BYTE")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(kit::PendravikLocalizationText::Transform(row.text, row.transformation), row.expected)
            << row.text;
}

TEST(PendravikLocalizationTest, TheTextComponentWritesItsKeysTextWhenItStarts) {
    engine::Engine e;
    engine::GameObject& label = e.CreateObject<engine::RectTransform>("label");
    engine::Text& text = label.AddComponent<engine::Text>();
    auto& localized = label.AddComponent<kit::PendravikLocalizationText>();
    // Key, transformation and source must be set before the first Step, since the component writes
    // its text when it starts.
    localized.key = "title";
    localized.textTransformation = TextTransformation::ToUpper;
    localized.SetTextSource([](std::string_view key) { return key == "title" ? "Anvil works" : ""; });
    e.Step(1.0 / 60);
    EXPECT_EQ(text.GetText(), "ANVIL WORKS");

    // Opened only now, so the capture holds what the second object logs and nothing from the
    // first.
    testsupport::LogCapture log;
    engine::GameObject& bare = e.CreateObject("bare");
    bare.AddComponent<kit::PendravikLocalizationText>().SetTextSource([](std::string_view) { return "x"; });
    e.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains("No Text component attached!!"));
}
