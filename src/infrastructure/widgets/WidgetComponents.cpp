/*
 * Ties the component names used in templates to widget types and to the functions that read their
 * fields. RegisterWidgetComponents fills one component registry in two passes, widgets first and
 * countdown texts second. Types that share a base share a reader, which takes that base by
 * reference. The readers store values and references and report bad values through the
 * FieldReader; the listeners and tweens are set up by the widgets themselves.
 */
#include "infrastructure/widgets/WidgetComponents.h"

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/countdown/DaysHoursMinutesUITimer.h"
#include "infrastructure/countdown/HoursAndMinutesUITimer.h"
#include "infrastructure/countdown/UIMinAndSecTimer.h"
#include "infrastructure/countdown/UITimer.h"
#include "infrastructure/widgets/ArrowHelper.h"
#include "infrastructure/widgets/ButtonAnimationWithMask.h"
#include "infrastructure/widgets/ButtonImageSwitcher.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonTextColorSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/DisableTextSubmeshMask.h"
#include "infrastructure/widgets/GridAdjuster.h"
#include "infrastructure/widgets/ImageSwitcher.h"
#include "infrastructure/widgets/SwitchSprites.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "infrastructure/widgets/Tab.h"
#include "infrastructure/widgets/TabsGroup.h"
#include "infrastructure/widgets/UILookAtCameraRotation.h"
#include "infrastructure/widgets/UIProgressBar.h"

namespace game {

namespace {

// A list of objects of the tree, as references to them.
void ReadObjects(engine::FieldReader& f, std::string_view name,
                 std::vector<engine::Handle<engine::GameObject>>& out) {
    // Read as transforms because the reader looks up components, and a transform leads back to its
    // object. An empty entry stays in the list as an empty handle, so out keeps the length and
    // order of what was read.
    std::vector<engine::Handle<engine::Transform>> transforms;
    f.ReadComponents(name, transforms);
    out.clear();
    for (const auto& t : transforms)
        out.emplace_back(t ? &t->GetGameObject() : nullptr);
}

// Builds the property list in a local and moves it into the switcher at the end, so whatever the
// switcher held before is replaced, not extended. The set of seen states lives for one call, so
// two switchers may use the same state.
void ReadButtonStateSwitcher(ButtonStateSwitcher& s, engine::FieldReader& f) {
    f.ReadComponent("button", s.Button);
    std::vector<ButtonStateSwitcher::ButtonStateProperties> properties;
    std::set<ButtonStateType> states;
    f.ReadList("properties", [&](engine::FieldReader& item) {
        ButtonStateSwitcher::ButtonStateProperties p;
        item.Read("state", p.State);
        item.ReadSprite("sprite", p.Sprite);
        item.Read("color", p.Color);
        item.Read("isActive", p.IsActive);
        ReadObjects(item, "hiddenObjects", p.HiddenObjects);
        ReadObjects(item, "showObjects", p.ShowObjects);
        item.ReadComponents("textMeshes", p.TextMeshes);
        // insert gives false in its second value when the state is already in the set. With two
        // entries of one state, the first passes and the second is reported, but both still end up
        // in Properties.
        if (!states.insert(p.State).second)
            item.Report("state", "the state " + std::string(engine::EnumName(p.State)) + " is listed twice");
        properties.push_back(std::move(p));
    });
    s.Properties = std::move(properties);
}

// Serves both arrow helpers through their common base. ArrowPadding is a range along x, with its
// lower bound in x and its upper bound in y.
void ReadArrowHelper(ArrowHelperBase& a, engine::FieldReader& f) {
    f.ReadComponent("rectTransform", a.RectTransform);
    f.ReadComponent("arrowTransform", a.ArrowTransform);
    // The bounds are compared only when the field was read. (10, 5) is reported, (5, 5) passes as
    // a range of one point; a reported value still stays in the component.
    if (f.Read("arrowPadding", a.ArrowPadding) && a.ArrowPadding.x > a.ArrowPadding.y)
        f.Report("arrowPadding", "the lowest x is above the highest");
}

void ReadUITimer(UITimer& t, engine::FieldReader& f) {
    f.ReadComponent("timerText", t.TimerText);
    f.Read("hide", t.Hide);
    f.Read("extraText", t.ExtraText);
}

// Reads the plain timer's fields first and then adds its own, so a field added to ReadUITimer
// reaches every countdown text registered below.
void ReadMinAndSecTimer(UIMinAndSecTimer& t, engine::FieldReader& f) {
    ReadUITimer(t, f);
    f.Read("active", t.ActiveColor);
    f.Read("disable", t.DisableColor);
    f.Read("useLetters", t.UseLetters);
}

// The strings are the names and keys that content uses, so changing one here means changing the
// templates that use it. Several keys are shorter than the members they fill, such as "active" for
// ActiveSprite.
void RegisterWidgets(engine::ComponentRegistry& c) {
    c.Register<ButtonStateSwitcher>("ButtonStateSwitcher", ReadButtonStateSwitcher);
    c.Register<ButtonImageSwitcher>("ButtonImageSwitcher",
                                    [](ButtonImageSwitcher& s, engine::FieldReader& f) {
                                        f.ReadComponent("image", s.Image);
                                        f.ReadSprite("active", s.ActiveSprite);
                                        f.ReadSprite("inactive", s.InactiveSprite);
                                        f.ReadSprite("stop", s.StopSprite);
                                    });
    // Uses the same three state keys as ButtonImageSwitcher, but here they hold colours rather
    // than sprites.
    c.Register<ButtonTextColorSwitcher>("ButtonTextColorSwitcher",
                                        [](ButtonTextColorSwitcher& s, engine::FieldReader& f) {
                                            f.ReadComponent("textMesh", s.TextMesh);
                                            f.Read("active", s.ActiveColor);
                                            f.Read("inactive", s.InactiveColor);
                                            f.Read("stop", s.StopColor);
                                        });
    c.Register<ImageSwitcher>("ImageSwitcher", [](ImageSwitcher& s, engine::FieldReader& f) {
        f.ReadComponent("image", s.Image);
        f.ReadSprite("enable", s.EnableSprite);
        f.ReadSprite("disable", s.DisableSprite);
        // Only stores the flag; no sprite is put on the image while reading.
        f.Read("isEnable", s.IsEnable);
    });
    c.Register<SwitchSprites>("SwitchSprites", [](SwitchSprites& s, engine::FieldReader& f) {
        f.ReadComponent("image", s.Image);
        // The key is singular although it holds the whole list of sprites.
        f.ReadSprites("sprite", s.Sprites);
    });
    c.Register<SwitchSpritesWithIcon>("SwitchSpritesWithIcon",
                                      [](SwitchSpritesWithIcon& s, engine::FieldReader& f) {
                                          f.ReadComponent("image", s.Image);
                                          f.ReadComponent("icon", s.Icon);
                                          f.ReadSprite("on", s.OnSprite);
                                          f.ReadSprite("off", s.OffSprite);
                                      });
    c.Register<ButtonWithText>("ButtonWithText", [](ButtonWithText& b, engine::FieldReader& f) {
        // The flag is reached through a getter and a setter, so it passes through a local. The
        // setter runs only when the field was read; otherwise the button keeps the state it has.
        bool interactable = b.Interactable();
        if (f.Read("interactable", interactable))
            b.SetInteractable(interactable);
    });
    c.Register<ButtonAnimationWithMask>("ButtonAnimationWithMask",
                                        [](ButtonAnimationWithMask& b, engine::FieldReader& f) {
                                            f.ReadComponent("button", b.Button);
                                            f.ReadComponent("maskImage", b.MaskImage);
                                        });
    // Registered by name alone, with no fields to read.
    c.Register<DisableTextSubmeshMask>("DisableTextSubmeshMask");
    c.Register<GridAdjuster>("GridAdjuster", [](GridAdjuster& g, engine::FieldReader& f) {
        f.Read("padding", g.Padding);
        // Counts of 0 or below are reported but still stored; 1 is the lowest count that passes.
        if (f.Read("countInRow", g.CountInRow) && g.CountInRow < 1)
            f.Report("countInRow", "a row needs at least one cell");
    });
    // Needs no fields, since its camera comes from injection and not from the template.
    c.Register<UILookAtCameraRotation>("UILookAtCameraRotation");
    c.Register<UIProgressBar>("UIProgressBar", [](UIProgressBar& b, engine::FieldReader& f) {
        f.ReadComponent("fill", b.Fill);
        f.ReadComponent("textMesh", b.TextMesh);
    });
    // The lambda gives the shared reader the signature of the registered type; the same is done
    // for UIArrowHelper.
    c.Register<ArrowHelper>("ArrowHelper",
                            [](ArrowHelper& a, engine::FieldReader& f) { ReadArrowHelper(a, f); });
    c.Register<UIArrowHelper>("UIArrowHelper",
                              [](UIArrowHelper& a, engine::FieldReader& f) { ReadArrowHelper(a, f); });
    c.Register<Tab>("Tab", [](Tab& t, engine::FieldReader& f) {
        f.Read("itemContainer", t.ItemContainer);
        f.ReadComponent("button", t.Button);
        f.ReadComponent("horizontalLayout", t.HorizontalLayout);
        f.ReadSprite("select", t.SelectSprite);
        f.ReadSprite("deselect", t.DeselectSprite);
    });
    // Reads the references to the tabs only. Their click listeners are added by TabsGroup::Init,
    // which needs a callback that content cannot give.
    c.Register<TabsGroup>("TabsGroup",
                          [](TabsGroup& g, engine::FieldReader& f) { f.ReadComponents("tabs", g.Tabs); });
}

// UITimer takes the three basic fields; the other four types also take the two colours and the
// useLetters flag.
void RegisterCountdownTexts(engine::ComponentRegistry& c) {
    c.Register<UITimer>("UITimer", ReadUITimer);
    c.Register<UIMinAndSecTimer>("UIMinAndSecTimer", ReadMinAndSecTimer);
    c.Register<HoursAndMinutesUITimer>(
        "HoursAndMinutesUITimer",
        [](HoursAndMinutesUITimer& t, engine::FieldReader& f) { ReadMinAndSecTimer(t, f); });
    c.Register<DayAndHoursUITimer>("DayAndHoursUITimer", [](DayAndHoursUITimer& t, engine::FieldReader& f) {
        ReadMinAndSecTimer(t, f);
    });
    c.Register<DaysHoursMinutesUITimer>(
        "DaysHoursMinutesUITimer",
        [](DaysHoursMinutesUITimer& t, engine::FieldReader& f) { ReadMinAndSecTimer(t, f); });
}

}  // namespace

void RegisterWidgetComponents(engine::ContentRegistry& registry) {
    RegisterWidgets(registry.components);
    RegisterCountdownTexts(registry.components);
}

}  // namespace game
