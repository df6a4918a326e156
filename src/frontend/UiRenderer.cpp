/*
 * Paints the screen-space canvases and notes what it paints in the draw record. Draw gathers the
 * overlay canvases that sort on their own, orders them, works out the clip imposed by the masks
 * above, and sends Visit down each hierarchy. Visit narrows the clip at masks, derives the scale
 * from local to screen units and hands graphics to DrawImage or DrawText before going on to the
 * children, so children land on top. The painter's clip persists between calls, so it is set anew
 * before a graphic is drawn and cleared at the end. FillPolygons is pure geometry for partly
 * filled images.
 */
#include "frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSubMesh.h"
#include "engine/ui/UiSystem.h"
#include "frontend/DrawRecord.h"
#include "frontend/Painter.h"
#include "frontend/SpriteAtlas.h"
#include "frontend/TextLayout.h"
#include "frontend/TextRenderer.h"

namespace frontend {

namespace {

constexpr float kPi = 3.14159265f;

const engine::RectTransform* RectOf(const engine::GameObject& o) {
    return dynamic_cast<const engine::RectTransform*>(&o.GetTransform());
}

// Tells whether a canvas is painted in a pass of its own. Visit stops at such an object unless it
// is the root of the walk, leaving it to its own entry in Draw's layer list, where its own sort
// order counts.
bool OwnLayer(const engine::GameObject& o) {
    const engine::Canvas* c = o.GetComponent<engine::Canvas>();
    return c && c->IsActiveAndEnabled() && c->OverrideSorting();
}

// A convex polygon cut to a rectangle (Sutherland-Hodgman).
std::vector<engine::Vector2> ClipToRect(std::vector<engine::Vector2> poly, const engine::Rect& r) {
    auto clipEdge = [&](auto inside, auto cross) {
        std::vector<engine::Vector2> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const engine::Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
            const bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cross(a, b));
        }
        poly = std::move(out);
    };
    auto atX = [](engine::Vector2 a, engine::Vector2 b, float x) {
        // Called only for edges whose ends lie on different sides, so a.x and b.x differ and the
        // divisor is not zero. From (0, 0) to (10, 20) with x = 5, t is 0.5 and the crossing is
        // (5, 10).
        const float t = (x - a.x) / (b.x - a.x);
        return engine::Vector2{x, a.y + (b.y - a.y) * t};
    };
    auto atY = [](engine::Vector2 a, engine::Vector2 b, float y) {
        const float t = (y - a.y) / (b.y - a.y);
        return engine::Vector2{a.x + (b.x - a.x) * t, y};
    };
    clipEdge([&](engine::Vector2 p) { return p.x >= r.x; }, [&](auto a, auto b) { return atX(a, b, r.x); });
    if (poly.empty()) return poly;
    clipEdge([&](engine::Vector2 p) { return p.x <= r.XMax(); }, [&](auto a, auto b) { return atX(a, b, r.XMax()); });
    if (poly.empty()) return poly;
    clipEdge([&](engine::Vector2 p) { return p.y >= r.y; }, [&](auto a, auto b) { return atY(a, b, r.y); });
    if (poly.empty()) return poly;
    clipEdge([&](engine::Vector2 p) { return p.y <= r.YMax(); }, [&](auto a, auto b) { return atY(a, b, r.YMax()); });
    return poly;
}

}  // namespace

std::vector<std::vector<engine::Vector2>> UiRenderer::FillPolygons(const engine::Image& image, const engine::Rect& r) {
    const float amount = image.FillAmount();
    const int origin = image.FillOrigin();
    auto box = [](float x, float y, float w, float h) {
        return std::vector<engine::Vector2>{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    };
    if (amount <= 0) return {};
    switch (image.GetFillMethod()) {
        case engine::FillMethod::Horizontal: {
            // Origin 1 fills from the right edge, other values from the left: a width of 200 at
            // 0.25 gives a box of 50 against that edge.
            const float w = r.width * amount;
            return {box(origin == 1 ? r.XMax() - w : r.x, r.y, w, r.height)};
        }
        case engine::FillMethod::Vertical: {
            const float h = r.height * amount;
            return {box(r.x, origin == 1 ? r.YMax() - h : r.y, r.width, h)};
        }
        default:
            break;
    }
    // Radial fills: a sector from a centre, starting at the origin's direction.
    engine::Vector2 centre = r.Center();
    float start = 0, sweep = 0;
    // Brings the origin into 0 to 3 so it can index the arrays below; -1 becomes 3.
    const int o = ((origin % 4) + 4) % 4;
    switch (image.GetFillMethod()) {
        case engine::FillMethod::Radial90: {
            // Angles are in degrees, counter-clockwise from the right, with y upwards. Origin 0 is
            // the bottom left corner: its clockwise sweep starts at 90, straight up, and ends at
            // 0, to the right. Each further corner, going round clockwise, starts 90 degrees
            // lower.
            const engine::Vector2 corners[] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
            centre = corners[o];
            start = 90.0f - 90.0f * o;
            sweep = 90;
            break;
        }
        case engine::FillMethod::Radial180: {
            const engine::Vector2 edges[] = {{r.Center().x, r.y}, {r.x, r.Center().y}, {r.Center().x, r.YMax()},
                                             {r.XMax(), r.Center().y}};
            centre = edges[o];
            start = 180.0f - 90.0f * o;
            sweep = 180;
            break;
        }
        default:
            // A full circle turns about the middle of the rectangle; origin 0 starts at the
            // bottom, 1 at the right, 2 at the top, 3 at the left.
            start = -90.0f + 90.0f * o;
            sweep = 360;
            break;
    }
    const float total = sweep * std::min(amount, 1.0f);
    // Counter-clockwise runs the other way; a part circle then starts from the far edge of its range.
    const float dir = image.FillClockwise() ? -1.0f : 1.0f;
    // For the bottom left corner the start moves from 90 to 0; an amount of 0.5 then covers 0 to
    // 45, where clockwise it covers 90 to 45.
    if (!image.FillClockwise() && sweep < 360) start -= sweep;
    // Long enough that even the straight outer side of a 10 degree slice lies beyond the farthest
    // corner, so after clipping the rectangle alone shapes the outer border.
    const float radius = (r.width + r.height) * 2;
    // Slices of at most 10 degrees: a quarter circle gives 9, and 35 degrees give 4 of 8.75. Each
    // slice is a triangle and so convex, even where the whole sector, say 270 degrees, is not.
    const int steps = std::max(1, static_cast<int>(std::ceil(total / 10.0f)));
    std::vector<std::vector<engine::Vector2>> out;
    for (int i = 0; i < steps; ++i) {
        const float a0 = (start + dir * total * i / steps) * kPi / 180;
        const float a1 = (start + dir * total * (i + 1) / steps) * kPi / 180;
        std::vector<engine::Vector2> tri{centre,
                                         {centre.x + std::cos(a0) * radius, centre.y + std::sin(a0) * radius},
                                         {centre.x + std::cos(a1) * radius, centre.y + std::sin(a1) * radius}};
        std::vector<engine::Vector2> cut = ClipToRect(std::move(tri), r);
        if (cut.size() >= 3) out.push_back(std::move(cut));
    }
    return out;
}

void UiRenderer::Draw(engine::Engine& engine) {
    screen_ = engine.GetScreen().PixelRect();
    struct Layer {
        engine::Canvas* canvas;
        int order;
        size_t sequence;
    };
    std::vector<Layer> layers;
    const std::vector<engine::Canvas*> canvases = engine.Ui().Canvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        engine::Canvas* c = canvases[i];
        if (c->RenderMode() != engine::CanvasRenderMode::ScreenSpaceOverlay || !c->IsSortingLayer() ||
            !c->GetRectTransform())
            continue;
        // Roots are fitted before any layer is drawn, because Visit reads screen rectangles and a
        // nested layer may be drawn earlier than the root it hangs from.
        if (c->IsRootCanvas()) c->FitToScreen();
        layers.push_back({c, c->SortOrder(), i});
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Layer& l : layers) {
        // A nested layer is cut by the masks above it.
        std::optional<engine::Rect> clip;
        // Starts at the parent, as Visit applies the canvas object's own mask itself. Several
        // masks add up: the clip is the overlap of them all.
        for (const engine::GameObject* up = l.canvas->GetGameObject().Parent(); up; up = up->Parent()) {
            const engine::Mask* m = up->GetComponent<engine::Mask>();
            const engine::RectTransform* rt = RectOf(*up);
            if (m && m->IsActiveAndEnabled() && rt) clip = clip ? Intersect(*clip, rt->ScreenRect()) : rt->ScreenRect();
        }
        Visit(l.canvas->GetGameObject(), clip, true);
    }
    painter_.SetClip(std::nullopt);
}

void UiRenderer::SetClip(const std::optional<engine::Rect>& clip) { painter_.SetClip(clip); }

void UiRenderer::Visit(engine::GameObject& object, std::optional<engine::Rect> clip, bool root) {
    if (!object.ActiveInHierarchy()) return;
    if (!root && OwnLayer(object)) return;
    const engine::RectTransform* rt = RectOf(object);
    // Without a rect transform there is no screen rectangle, and the whole branch below is left
    // out too.
    if (!rt) return;
    const engine::Rect rect = rt->ScreenRect();
    const engine::Mask* mask = object.GetComponent<engine::Mask>();
    const bool masks = mask && mask->IsActiveAndEnabled();
    // A mask cuts what is below it, not the object's own graphics, so those keep the clip from
    // above while the children receive the narrowed one.
    const std::optional<engine::Rect> own = clip;
    if (masks) clip = clip ? Intersect(*clip, rect) : rect;
    if (!masks || mask->ShowMaskGraphic()) {
        const float local = rt->GetRect().height;
        // Screen pixels per local unit: 50 pixels for a local height of 100 give 0.5, which
        // DrawText uses to turn font sizes into pixels. A zero height falls back to 1.
        const float scale = local > 0 ? rect.height / local : 1.0f;
        for (const auto& c : object.Components()) {
            const auto* g = dynamic_cast<const engine::Graphic*>(c.get());
            if (!g || !g->IsActiveAndEnabled() || dynamic_cast<const engine::TextSubMesh*>(g)) continue;
            // A graphic that is not maskable is drawn with no clip at all, even under several
            // masks.
            const std::optional<engine::Rect> cut = g->Maskable() ? own : std::nullopt;
            if (const auto* image = dynamic_cast<const engine::Image*>(g)) {
                DrawImage(*image, rect, cut);
            } else if (const auto* text = dynamic_cast<const engine::Text*>(g)) {
                DrawText(*text, rect, scale, cut);
            } else {
                engine::Color colour = g->GetColor();
                colour.a = g->EffectiveAlpha();
                SetClip(cut);
                painter_.FillRect(rect, colour);
                record_.Add(DrawRecord::Shape{DrawRecord::Layer::Ui, cut ? Intersect(*cut, rect) : rect, colour, {},
                                              object.Name()});
            }
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), clip, false);
}

void UiRenderer::DrawImage(const engine::Image& image, const engine::Rect& full, const std::optional<engine::Rect>& clip) {
    engine::Color colour = image.GetColor();
    colour.a = image.EffectiveAlpha();
    // The size test also guards the division by the height below.
    if (colour.a <= 0 || full.width <= 0 || full.height <= 0) return;
    engine::Rect rect = full;
    const engine::Sprite* sprite = image.GetSprite();
    if (sprite && image.PreserveAspect() && sprite->width > 0 && sprite->height > 0) {
        const float aspect = sprite->width / sprite->height;
        // The picture is shrunk along one axis and centred there: a square sprite in a 200 by 100
        // rectangle becomes 100 by 100, with 50 free on either side.
        if (rect.width / rect.height > aspect) {
            const float w = rect.height * aspect;
            rect = {rect.Center().x - w / 2, rect.y, w, rect.height};
        } else {
            const float h = rect.width / aspect;
            rect = {rect.x, rect.Center().y - h / 2, rect.width, h};
        }
    }
    SetClip(clip);
    SpriteAtlas::Picture pic;
    if (sprite) pic = sprites_.Get(*sprite);
    engine::Rect drawn = rect;
    if (image.Type() == engine::ImageType::Filled) {
        const auto polygons = FillPolygons(image, rect);
        if (polygons.empty()) return;
        // The bounds start inside out, so the first point sets them; they grow to the box around
        // the filled part, which is recorded instead of the whole rectangle.
        float x0 = rect.XMax(), y0 = rect.YMax(), x1 = rect.x, y1 = rect.y;
        for (const auto& poly : polygons) {
            painter_.FillFan(poly, colour, pic.texture, &pic.src, pic.textureWidth,
                             pic.textureHeight, &rect);
            for (const engine::Vector2& p : poly) {
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
        }
        drawn = {x0, y0, x1 - x0, y1 - y0};
    } else if (pic.texture) {
        painter_.DrawTexture(pic.texture, &pic.src, rect, colour);
    } else {
        painter_.FillRect(rect, colour);
    }
    record_.Add(DrawRecord::Shape{DrawRecord::Layer::Ui, clip ? Intersect(*clip, drawn) : drawn, colour,
                                  sprite ? sprite->name : std::string(), image.GetGameObject().Name()});
}

void UiRenderer::DrawText(const engine::Text& text, const engine::Rect& rect, float scale,
                          const std::optional<engine::Rect>& clip) {
    const float alpha = text.EffectiveAlpha();
    if (alpha <= 0) return;
    const int px = std::max(1, static_cast<int>(std::lround(text.FontSize() * scale)));
    const bool wrap = text.WordWrapping();
    // Wrapping measures many candidate lines: without making a texture for each.
    const TextLayout::Measure measure = [&](const engine::TextRun& run, const std::string& chars) {
        // Without wrapping, Render leaves the line in the cache, so drawing the same characters
        // below finds the texture ready.
        return wrap ? text_.Width(chars, run.bold, px) : text_.Render(chars, run.bold, px).width;
    };
    const std::vector<TextLayout::Line> lines = TextLayout::Break(text.Runs(), measure, px, wrap, rect.width);
    // The regular weight sets the line height for the whole block, so a bold run does not change
    // the spacing.
    const int lineHeight = text_.LineHeight(false, px);
    const float blockHeight = static_cast<float>(lineHeight * lines.size());
    float top = TextLayout::BlockTop(rect, text.Alignment(), blockHeight);
    SetClip(clip);
    for (const TextLayout::Line& line : lines) {
        float x = TextLayout::LineLeft(rect, text.Alignment(), static_cast<float>(line.width));
        // This is the bottom of the line: with a top of 500 and a line height of 40, the lines sit
        // at 460, 420 and so on.
        const float y = top - lineHeight;
        for (const TextLayout::Piece& p : line.pieces) {
            if (p.run->kind == engine::TextRun::Kind::Sprite) {
                const engine::Sprite* s = text.SpriteOf(*p.run);
                const SpriteAtlas::Picture pic =
                    s ? sprites_.Get(*s) : sprites_.Get(p.run->spriteName.empty() ? "?" : p.run->spriteName);
                const engine::Rect dst{x, y + (lineHeight - px) / 2.0f, static_cast<float>(p.width),
                                       static_cast<float>(px)};
                painter_.DrawTexture(pic.texture, &pic.src, dst, engine::Color{1, 1, 1, alpha});
                record_.Add(DrawRecord::Shape{DrawRecord::Layer::Ui, dst, engine::Color{1, 1, 1, alpha},
                                              s ? s->name : p.run->spriteName, text.GetGameObject().Name()});
            } else {
                engine::Color colour = p.run->hasColor ? p.run->color : text.GetColor();
                colour.a *= alpha;
                // The reference is good until the next Render call, which may evict the entry, so
                // it is used up within this step.
                const TextRenderer::Line& l = text_.Render(p.chars, p.run->bold, px);
                const engine::Rect dst{x, y + (lineHeight - l.height) / 2.0f, static_cast<float>(l.width),
                                       static_cast<float>(l.height)};
                if (text.OutlineWidth() > 0) {
                    engine::Color outline = text.OutlineColor();
                    outline.a *= alpha;
                    // At least one pixel, so a width of 2 at scale 0.25 gives 1 and not 0.5. The
                    // four shifted copies go first, and the text then covers their middle.
                    const float w = std::max(1.0f, text.OutlineWidth() * scale);
                    for (const engine::Vector2 d : {engine::Vector2{w, 0}, {-w, 0}, {0, w}, {0, -w}})
                        painter_.DrawTextureUnscaled(l.texture, l.textureWidth, l.textureHeight,
                                                     {dst.x + d.x, dst.y + d.y, dst.width, dst.height}, outline);
                }
                painter_.DrawTextureUnscaled(l.texture, l.textureWidth, l.textureHeight, dst, colour);
                record_.Add(DrawRecord::TextRun{DrawRecord::Layer::Ui, dst, p.chars, colour, p.run->bold});
            }
            // Advances by the piece width from Break, not the texture's, in step with the widths
            // the alignment used.
            x += static_cast<float>(p.width);
        }
        top -= static_cast<float>(lineHeight);
    }
}

}  // namespace frontend
