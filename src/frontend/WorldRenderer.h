#pragma once

namespace engine {
class Engine;
}

namespace frontend {

class DrawRecord;
class Painter;
class SpriteAtlas;
class TextRenderer;

// The world through the active camera: every active world visual as its shape, sprite and label,
// the farthest first.
class WorldRenderer {
public:
    WorldRenderer(Painter& painter, SpriteAtlas& sprites, TextRenderer& text, DrawRecord& record)
        : painter_(painter), sprites_(sprites), text_(text), record_(record) {}
    void Draw(engine::Engine& engine);

private:
    Painter& painter_;
    SpriteAtlas& sprites_;
    TextRenderer& text_;
    DrawRecord& record_;
};

}  // namespace frontend
