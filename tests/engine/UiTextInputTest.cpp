/*
 * Checks how typed text reaches input fields: which field has the focus, what typing and Backspace
 * do to its text, and when the focus is lost. Input goes in through the engine's input object, and
 * the helpers step frames so that the UI handles it before the test looks. Field also records
 * value changes in one shared list, which shows their order across fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace {

class UiTextInput : public ::testing::Test, public uitest::UiFixture {
protected:
    engine::InputField& Field(const std::string& name, engine::Vector2 at) {
        engine::GameObject& o = Target(name, at, {300, 100});
        engine::InputField& field = o.AddComponent<engine::InputField>();
        // The name is captured by value because the callback outlives this call. It also uses
        // this, so the subscription is kept in the fixture's bag, which is destroyed before the
        // list it writes to.
        subscriptions += field.ValueChanged().Subscribe(
            [this, name](const std::string& text) { changes.push_back(name + "=" + text); });
        return field;
    }
    void Type(const std::string& text) {
        e.GetInput().PushText(text);
        Frames(1);
    }
    void Backspace() {
        e.GetInput().InjectKeyPress(engine::KeyCode::Backspace);
        Frames(2);
    }

    std::vector<std::string> changes;
    engine::SubscriptionBag subscriptions;
};

TEST_F(UiTextInput, ATappedFieldTakesTheFocusAndTheTyping) {
    engine::InputField& first = Field("First", {300, 500});
    engine::InputField& second = Field("Second", {300, 900});

    Type("lost");  // nothing focused yet
    EXPECT_EQ(first.GetText(), "");
    EXPECT_EQ(e.Ui().FocusedField(), nullptr);

    Tap({300, 500});
    Type("ab");
    Tap({300, 900});
    Type("cd");
    EXPECT_FALSE(first.Focused());
    EXPECT_TRUE(second.Focused());
    EXPECT_EQ(first.GetText(), "ab");
    EXPECT_EQ(second.GetText(), "cd");
    // Each Type call gives one change with the whole text, not one per character, and the text
    // typed without a focus gives none.
    EXPECT_EQ(changes, (std::vector<std::string>{"First=ab", "Second=cd"}));
}

TEST_F(UiTextInput, BackspaceRemovesWholeCharactersAndTheLimitHolds) {
    struct Case {
        const char* name;
        int limit;
        std::vector<std::string> steps;  // "\b" is a Backspace press
        std::string expected;
    };
    // A limit of 0 means no limit. In UTF-8 "aé" is three bytes, and one Backspace must take the
    // last two together. With a limit of 4, "abc" leaves room for one more character, so only the
    // "d" of "def" gets in.
    const Case cases[] = {
        {"typed then erased", 0, {"abc", "\b"}, "ab"},
        {"erasing an empty field", 0, {"\b", "x"}, "x"},
        {"a two-byte character goes at once", 0, {"aé", "\b"}, "a"},
        {"typing past the limit is cut", 4, {"abc", "def"}, "abcd"},
        {"control characters are dropped", 0, {"a\tb\n"}, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = Target(c.name, {500, 500}, {300, 100});
        engine::InputField& field = object.AddComponent<engine::InputField>();
        field.SetCharacterLimit(c.limit);
        // Focusing directly keeps these cases independent of tapping and hit testing.
        e.Ui().Focus(&field);
        for (const std::string& step : c.steps)
            step == "\b" ? Backspace() : Type(step);
        EXPECT_EQ(field.GetText(), c.expected);
        // The cases all use the same spot, so each field is removed and a frame stepped before the
        // next is made.
        e.Destroy(object);
        Frames(1);
    }
}

TEST_F(UiTextInput, AFieldThatCannotTakeTypingLosesIt) {
    engine::InputField& field = Field("Name", {300, 500});
    field.SetInteractable(false);
    Tap({300, 500});
    EXPECT_EQ(e.Ui().FocusedField(), nullptr);

    field.SetInteractable(true);
    Tap({300, 500});
    ASSERT_EQ(e.Ui().FocusedField(), &field);
    field.GetGameObject().SetActive(false);
    // No frame is stepped in between: deactivating the object must drop the focus at once.
    EXPECT_EQ(e.Ui().FocusedField(), nullptr);
    Type("x");
    EXPECT_EQ(field.GetText(), "");

    e.Destroy(field.GetGameObject());
    Frames(1);
    EXPECT_EQ(e.Ui().FocusedField(), nullptr);
}

}  // namespace
