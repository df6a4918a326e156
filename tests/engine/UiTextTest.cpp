/*
 * Tests the rich text parser on its own and then the Text component that uses it. The parser turns
 * a string with tags into a list of runs, each either characters with a style or a reference to a
 * sprite. Text exposes those runs and resolves the sprite ones through a sprite sheet, which can
 * be changed while the text stays the same.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

using engine::Color;
using engine::TextRun;
using Kind = engine::TextRun::Kind;

namespace engine {
// GoogleTest finds this through the argument's namespace, so it has to live in engine. A failed
// comparison then shows a run as, say, '+ 2' bold coloured. The colour's value is not printed, so
// runs that differ only in it look alike.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << (r.kind == TextRun::Kind::Sprite ? "sprite " + std::to_string(r.sprite) + " '" + r.spriteName + "'"
                                            : "'" + r.text + "'")
        << (r.bold ? " bold" : "") << (r.hasColor ? " coloured" : "");
}
}  // namespace engine

namespace {

TextRun Chars(std::string text, bool bold = false) {
    TextRun r;
    r.text = std::move(text);
    r.bold = bold;
    return r;
}
TextRun Colored(std::string text, Color c, bool bold = false) {
    TextRun r = Chars(std::move(text), bold);
    r.hasColor = true;
    r.color = c;
    return r;
}
TextRun SpriteRun(int index) {
    TextRun r;
    r.kind = Kind::Sprite;
    r.sprite = index;
    return r;
}

TEST(RichText, Spans) {
    const Color green{0, 1, 0};
    // The value of #2D9AFF: 2D is 45, 9A is 154 and FF is 255, each divided by 255.
    const Color blue{45 / 255.0f, 154 / 255.0f, 1};
    TextRun named;
    named.kind = Kind::Sprite;
    named.spriteName = "coin";
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Neighbouring characters of the same style must come out as one run. In "a<br>b<i>c</i>" the
    // break becomes a newline and the italic tags vanish without starting a new run, which leaves
    // the single run "a\nbc".
    const std::vector<Case> cases = {
        {"", {}},
        {"plain", {Chars("plain")}},
        {"<sprite=0>Free", {SpriteRun(0), Chars("Free")}},
        {"Level 3 <color=green><b>+ 2</b></color>", {Chars("Level 3 "), Colored("+ 2", green, true)}},
        {"Event end in: <color=#2D9AFF>1h", {Chars("Event end in: "), Colored("1h", blue)}},
        {"<b>a<color=\"red\">b</color>c</b>",
         {Chars("a", true), Colored("b", {1, 0, 0}, true), Chars("c", true)}},
        {"x <sprite index=12> <sprite name=\"coin\">", {Chars("x "), SpriteRun(12), Chars(" "), named}},
        {"a<br>b<i>c</i>", {Chars("a\nbc")}},
        // Unknown or malformed tags stay as characters; a stray closing tag does nothing.
        {"<wave>hi</b> <color=zzz>x", {Chars("<wave>hi <color=zzz>x")}},
        {"1 < 2 <sprite=\"a\">",
         {Chars("1 < 2 "),
          [] {
              TextRun r;
              r.kind = Kind::Sprite;
              r.spriteName = "a";
              return r;
          }()}},
        {"<sprite=-1><sprite=><sprite=a>", {Chars("<sprite=-1><sprite=><sprite=a>")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ParseRichText(c.text), c.runs) << c.text;
    }
}

class TextTest : public testing::Test {
protected:
    engine::Engine e;
    // Bound when the fixture is built, so it must stay declared after the engine that creates the
    // object.
    engine::Text& text = e.CreateObject<engine::RectTransform>("label").AddComponent<engine::Text>();
};

TEST_F(TextTest, TheRichTextSwitchShowsPlayerNamesAsWritten) {
    text.SetText("<b>Bob</b>");
    EXPECT_EQ(text.GetText(), "<b>Bob</b>");
    EXPECT_EQ(text.VisibleText(), "Bob");
    // Flipping the switch must rebuild the runs from the stored source text, as SetText is not
    // called again.
    text.SetRichText(false);
    EXPECT_EQ(text.VisibleText(), "<b>Bob</b>");
    ASSERT_EQ(text.Runs().size(), 1u);
    EXPECT_FALSE(text.Runs()[0].bold);
    text.SetRichText(true);
    EXPECT_TRUE(text.Runs()[0].bold);
}

TEST_F(TextTest, GlyphEntriesCanBeRepointedAtRunTime) {
    // The sheet is given the addresses of these sprites, so they have to stay alive as long as it
    // is used for lookups.
    engine::Sprite gold, eventCoin, gem;
    gold.name = "gold";
    eventCoin.name = "event";
    gem.name = "gem";
    auto sheet = std::make_shared<engine::TextSpriteSheet>("currency");
    sheet->AddGlyph(&gold);
    sheet->AddGlyph(&gem);
    sheet->AddGlyph(&eventCoin);
    // An entry maps a name to a glyph index, and tags refer to entries, not to glyphs. Here entry
    // 0 "coin" shows glyph 0 and entry 1 "gem" shows glyph 1, while glyph 2 has no entry yet.
    sheet->AddEntry("coin", 0);
    sheet->AddEntry("gem", 1);
    text.SetSpriteSheet(sheet);
    text.SetText("<sprite=0>100 <sprite name=\"gem\">");
    const auto& runs = text.Runs();
    // The runs are the coin sprite, the characters "100 " and the gem sprite, so the sprites sit
    // at 0 and 2.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(text.SpriteOf(runs[0]), &gold);
    EXPECT_EQ(text.SpriteOf(runs[2]), &gem);

    ASSERT_TRUE(sheet->SetEntryGlyph(0, 2));  // the event world's coin
    // The text was not set again, so the same tag has to follow the entry to its new glyph.
    EXPECT_EQ(text.SpriteOf(text.Runs()[0]), &eventCoin);

    testsupport::LogCapture log;
    // There are three glyphs and two entries, so glyph 7 and entry 5 are both out of range. Each
    // call logs an error and changes nothing, which leaves entry 0 on glyph 2.
    EXPECT_FALSE(sheet->SetEntryGlyph(0, 7));
    EXPECT_FALSE(sheet->SetEntryGlyph(5, 0));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(sheet->EntryGlyph(0), 2u);
    EXPECT_EQ(text.SpriteOf(engine::ParseRichText("<sprite=9>")[0]), nullptr);

    text.SetSpriteSheet(nullptr);
    EXPECT_EQ(text.SpriteOf(text.Runs()[0]), nullptr);
}

}  // namespace
