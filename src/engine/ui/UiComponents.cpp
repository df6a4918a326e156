/*
 * Registers, for each component type, the name used in template files and a function that copies
 * fields from a FieldReader into a new component. Most fields go through the Field helper, which
 * calls a setter only when the field is present. Setters that take several values at once are
 * instead fed from the component's current values, so a partly given group keeps the rest. Shared
 * helpers read the fields common to graphics and to layout groups.
 */
#include "engine/ui/UiComponents.h"

#include <array>

#include "engine/camera/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSubMesh.h"

namespace engine {

namespace {

// Reads a field into a setter when the file has it.
template <typename T, typename C, typename S>
void Field(FieldReader& f, std::string_view name, C& c, S set) {
    T value{};
    // Without this test a field left out of the file would overwrite the component's own default
    // with T's zero value. T is named at each call because it cannot be deduced from the setter.
    if (f.Read(name, value))
        (c.*set)(value);
}

// Shared by the image, text and sub-mesh readers, so a field added here becomes available to all
// three.
void ReadGraphic(Graphic& g, FieldReader& f) {
    Field<Color>(f, "color", g, &Graphic::SetColor);
    Field<bool>(f, "raycastTarget", g, &Graphic::SetRaycastTarget);
    Field<bool>(f, "maskable", g, &Graphic::SetMaskable);
}

void ReadPadding(LayoutGroup& g, FieldReader& f) {
    std::array<float, 4> p{};  // left, right, top, bottom
    // The four values are set together or not at all; the zeros in `p` are not applied when the
    // field is absent.
    if (f.Read("padding", p))
        g.SetPadding({p[0], p[1], p[2], p[3]});
    Field<TextAnchor>(f, "childAlignment", g, &LayoutGroup::SetChildAlignment);
}

void ReadRowOrColumn(HorizontalOrVerticalLayoutGroup& g, FieldReader& f) {
    ReadPadding(g, f);
    Field<float>(f, "spacing", g, &HorizontalOrVerticalLayoutGroup::SetSpacing);
    // The setter takes both flags, so they start from the current ones. If the file gives just
    // childControlWidth = false, the height flag is passed back unchanged.
    bool controlW = g.ChildControlWidth(), controlH = g.ChildControlHeight();
    f.Read("childControlWidth", controlW);
    f.Read("childControlHeight", controlH);
    g.SetChildControlSize(controlW, controlH);
    // Seeded from the group for the same reason as the control flags above.
    bool expandW = g.ChildForceExpandWidth(), expandH = g.ChildForceExpandHeight();
    f.Read("childForceExpandWidth", expandW);
    f.Read("childForceExpandHeight", expandH);
    g.SetChildForceExpand(expandW, expandH);
    Field<bool>(f, "reverseArrangement", g, &HorizontalOrVerticalLayoutGroup::SetReverseArrangement);
}

}  // namespace

// Each lambda runs per component read, not at registration. They capture nothing, so what they
// need must come in through the component and the reader.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera", [](Camera& c, FieldReader& f) {
        Field<bool>(f, "orthographic", c, &Camera::SetOrthographic);
        Field<float>(f, "orthographicSize", c, &Camera::SetOrthographicSize);
        Field<float>(f, "fieldOfView", c, &Camera::SetFieldOfView);
        Field<float>(f, "nearClip", c, &Camera::SetNearClip);
        Field<float>(f, "farClip", c, &Camera::SetFarClip);
        std::array<float, 4> r{};  // x, y, width, height in fractions of the screen
        // The rectangle is replaced as a whole; a file without it leaves the camera's own
        // viewport.
        if (f.Read("viewportRect", r))
            c.SetViewportRect({r[0], r[1], r[2], r[3]});
        bool active = false;
        // Both the presence and the value count: `active` set to false does nothing here, so it
        // does not switch off a camera that is already active.
        if (f.Read("active", active) && active)
            c.MakeActive();
    });
    registry.Register<Canvas>("Canvas", [](Canvas& c, FieldReader& f) {
        Field<CanvasRenderMode>(f, "renderMode", c, &Canvas::SetRenderMode);
        Field<int>(f, "sortOrder", c, &Canvas::SetSortOrder);
        Field<bool>(f, "overrideSorting", c, &Canvas::SetOverrideSorting);
        Field<Vector2>(f, "referenceResolution", c, &Canvas::SetReferenceResolution);
        Field<float>(f, "matchWidthOrHeight", c, &Canvas::SetMatchWidthOrHeight);
    });
    registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, FieldReader& f) {
        Field<float>(f, "alpha", g, &CanvasGroup::SetAlpha);
        Field<bool>(f, "interactable", g, &CanvasGroup::SetInteractable);
        Field<bool>(f, "blocksRaycasts", g, &CanvasGroup::SetBlocksRaycasts);
        Field<bool>(f, "ignoreParentGroups", g, &CanvasGroup::SetIgnoreParentGroups);
    });
    registry.Register<ScrollView>("ScrollView", [](ScrollView& v, FieldReader& f) {
        // The reader gets the public handle itself, as there is no setter to go through.
        // ScrollView checks the handle at each use, so a view whose content is not set simply does
        // not scroll.
        f.ReadComponent("content", v.Content);
    });
    registry.Register<Mask>("Mask", [](Mask& m, FieldReader& f) {
        Field<bool>(f, "showMaskGraphic", m, &Mask::SetShowMaskGraphic);
    });
    registry.Register<Image>("Image", [](Image& i, FieldReader& f) {
        ReadGraphic(i, f);
        const Sprite* sprite = nullptr;
        // The return value decides, not the pointer, so a successful read that yields null would
        // still be passed on to the image.
        if (f.ReadSprite("sprite", sprite))
            i.SetSprite(sprite);
        Field<ImageType>(f, "type", i, &Image::SetType);
        Field<FillMethod>(f, "fillMethod", i, &Image::SetFillMethod);
        Field<int>(f, "fillOrigin", i, &Image::SetFillOrigin);
        Field<bool>(f, "fillClockwise", i, &Image::SetFillClockwise);
        Field<float>(f, "fillAmount", i, &Image::SetFillAmount);
        Field<bool>(f, "preserveAspect", i, &Image::SetPreserveAspect);
    });
    registry.Register<Text>("Text", [](Text& t, FieldReader& f) {
        ReadGraphic(t, f);
        // The order of the text and richText fields does not matter: both setters just mark the
        // runs as stale, and parsing waits until Runs is called.
        Field<std::string>(f, "text", t, &Text::SetText);
        Field<bool>(f, "richText", t, &Text::SetRichText);
        // Text ignores a size of zero or less and keeps its previous one, so a bad value in a file
        // leaves the default in place.
        Field<float>(f, "fontSize", t, &Text::SetFontSize);
        Field<Color>(f, "outlineColor", t, &Text::SetOutlineColor);
        Field<float>(f, "outlineWidth", t, &Text::SetOutlineWidth);
        Field<TextAnchor>(f, "alignment", t, &Text::SetAlignment);
        Field<bool>(f, "wordWrapping", t, &Text::SetWordWrapping);
    });
    registry.Register<TextSubMesh>("TextSubMesh", [](TextSubMesh& m, FieldReader& f) { ReadGraphic(m, f); });
    registry.Register<Button>("Button", [](Button& b, FieldReader& f) {
        Field<bool>(f, "interactable", b, &Button::SetInteractable);
    });
    registry.Register<InputField>("InputField", [](InputField& i, FieldReader& f) {
        Field<bool>(f, "interactable", i, &InputField::SetInteractable);
        // The limit is set before the text, so the field already has it when the text arrives.
        Field<int>(f, "characterLimit", i, &InputField::SetCharacterLimit);
        Field<std::string>(f, "text", i, &InputField::SetTextWithoutNotify);
        // Read into a local handle first, so the field's text component is left as it is when the
        // file names none.
        Handle<Text> shown;
        if (f.ReadComponent("textComponent", shown))
            i.SetTextComponent(shown);
    });
    // Rows and columns take the same fields, so both are read by one function on their common
    // base.
    registry.Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", [](HorizontalLayoutGroup& g, FieldReader& f) { ReadRowOrColumn(g, f); });
    registry.Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", [](VerticalLayoutGroup& g, FieldReader& f) { ReadRowOrColumn(g, f); });
    registry.Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, FieldReader& f) {
        ReadPadding(g, f);
        Field<Vector2>(f, "cellSize", g, &GridLayoutGroup::SetCellSize);
        // A grid's spacing is a pair, horizontal and vertical, whereas the same field name in a
        // row or column holds a single number.
        Field<Vector2>(f, "spacing", g, &GridLayoutGroup::SetSpacing);
        Field<GridCorner>(f, "startCorner", g, &GridLayoutGroup::SetStartCorner);
        Field<GridAxis>(f, "startAxis", g, &GridLayoutGroup::SetStartAxis);
        Field<GridConstraint>(f, "constraint", g, &GridLayoutGroup::SetConstraint);
        Field<int>(f, "constraintCount", g, &GridLayoutGroup::SetConstraintCount);
    });
    registry.Register<LayoutElement>("LayoutElement", [](LayoutElement& e, FieldReader& f) {
        Field<bool>(f, "ignoreLayout", e, &LayoutElement::SetIgnoreLayout);
        // Starts from the current sizes because the setter takes the pair: with only
        // preferredWidth = 120 in the file, the height passed on is the one the element already
        // had. The flexible sizes below work alike.
        Vector2 preferred{e.PreferredWidth(), e.PreferredHeight()};
        f.Read("preferredWidth", preferred.x);
        f.Read("preferredHeight", preferred.y);
        e.SetPreferredSize(preferred);
        Vector2 flexible{e.FlexibleWidth(), e.FlexibleHeight()};
        f.Read("flexibleWidth", flexible.x);
        f.Read("flexibleHeight", flexible.y);
        e.SetFlexibleSize(flexible);
    });
}

}  // namespace engine
