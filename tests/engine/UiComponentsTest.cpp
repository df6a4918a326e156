/*
 * Checks that UI and camera components take their fields from JSON and that bad fields are
 * reported. Load adds a component by its type name, then the registry reads the JSON into it
 * through a FieldReader, which looks up references in Refs and collects problems in the shared
 * issues list. The tests then inspect the component and that list, which builds up over several
 * Load calls.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

namespace {

// Stands in for the game's assets: it knows one sprite, "Coin", and returns null for other names,
// which lets a test provoke an unresolved reference.
class Refs : public engine::ReferenceResolver {
public:
    engine::Sprite coin;
    engine::GameObject* FindObject(std::string_view) override { return nullptr; }
    const engine::Sprite* FindSprite(std::string_view name) override {
        return name == "Coin" ? &coin : nullptr;
    }
    const engine::Template* FindTemplate(std::string_view) override { return nullptr; }
};

class UiComponents : public testing::Test {
protected:
    engine::Component& Load(const char* type, const char* json) {
        const engine::Json fields = engine::Json::parse(json);
        engine::Component* c = registry.Add(object, type);
        EXPECT_NE(c, nullptr) << type;
        engine::FieldReader reader(fields, refs, issues, "templates/Test", "Root");
        registry.Read(*c, type, reader);
        // Has to come after Read: keys that the component did not ask for count as unknown and
        // become issues.
        reader.ReportUnread();
        return *c;
    }

    testsupport::LogCapture log;
    engine::Engine e;
    engine::GameObject& object = e.CreateObject<engine::RectTransform>("Root");
    engine::ComponentRegistry registry;
    engine::ResourceIssues issues;
    Refs refs;

    void SetUp() override {
        engine::Console::SetEcho(false);
        // Load finds types by name, so the registry must be filled before a test body runs.
        engine::RegisterEngineComponents(registry);
    }
};

TEST_F(UiComponents, TemplatesSetTheSerialisedFields) {
    auto& image = static_cast<engine::Image&>(Load(
        "Image", R"({"sprite": {"sprite": "Coin"}, "color": "#FF000080", "type": "Filled", "fillMethod": 0,
                     "fillAmount": 0.25, "raycastTarget": false})"));
    EXPECT_EQ(image.GetSprite(), &refs.coin);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(image.GetColor().a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(image.Type(), engine::ImageType::Filled);
    // Enums may be given by name, as for type, or by number, as 0 here.
    EXPECT_EQ(image.GetFillMethod(), engine::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    EXPECT_FALSE(image.RaycastTarget());

    auto& text = static_cast<engine::Text&>(
        Load("Text", R"({"text": "<b>Hi</b>", "richText": false, "fontSize": 48})"));
    // With rich text off, the tags remain as visible characters.
    EXPECT_EQ(text.VisibleText(), "<b>Hi</b>");
    EXPECT_EQ(text.FontSize(), 48);

    auto& row = static_cast<engine::HorizontalLayoutGroup&>(Load(
        "HorizontalLayoutGroup", R"({"padding": [1, 2, 3, 4], "spacing": 8, "childAlignment": "MiddleCenter",
                                     "childControlWidth": true, "childForceExpandHeight": false})"));
    EXPECT_EQ(row.GetPadding(), (engine::Padding{1, 2, 3, 4}));
    EXPECT_EQ(row.Spacing(), 8);
    EXPECT_EQ(row.ChildAlignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_TRUE(row.ChildControlWidth());
    // The JSON leaves this field and childForceExpandWidth out, so these checks show their
    // defaults, false and true.
    EXPECT_FALSE(row.ChildControlHeight());
    EXPECT_TRUE(row.ChildForceExpandWidth());
    EXPECT_FALSE(row.ChildForceExpandHeight());

    auto& camera = static_cast<engine::Camera&>(
        Load("Camera", R"({"orthographicSize": 7.5, "viewportRect": [0, 0, 0.5, 1], "active": true})"));
    EXPECT_EQ(camera.OrthographicSize(), 7.5f);
    EXPECT_EQ(camera.ViewportRect().width, 0.5f);
    EXPECT_TRUE(camera.IsActiveCamera());
    EXPECT_TRUE(issues.Empty());
}

TEST_F(UiComponents, BadFieldsAreReportedAndKeepTheirDefaults) {
    auto& image = static_cast<engine::Image&>(
        Load("Image", R"({"sprite": {"sprite": "Nope"}, "fillAmount": "full", "colour": [1, 0, 0]})"));
    auto& button = static_cast<engine::Button&>(Load("Button", R"({"interactable": 0})"));
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(image.FillAmount(), 1);
    EXPECT_TRUE(button.Interactable());
    // Must be an ASSERT, because the next line indexes the list. A wrong type is not converted:
    // "full" leaves the amount at 1 and the number 0 leaves the flag true.
    ASSERT_EQ(issues.Size(), 4u);  // the sprite, the amount, the unknown field, the flag
    // Unknown keys are reported after the fields that were read, so "colour" follows the sprite
    // and the amount; the button's issue comes last.
    EXPECT_NE(issues.All()[2].path.find("colour"), std::string::npos);
}

}  // namespace
