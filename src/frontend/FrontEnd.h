#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "frontend/DrawRecord.h"

namespace engine {
class Engine;
class ResourceStore;
}  // namespace engine

namespace frontend {

class AudioOutput;
class BackgroundBridge;
class InputBridge;
class Painter;
class SpriteAtlas;
class TextRenderer;
class UiRenderer;
class Window;
class WorldRenderer;

// The desktop front end: a window that draws the engine's state after each frame and feeds its
// input queue. The engine does not know it exists.
class FrontEnd {
public:
    struct Settings {
        std::string title = "Anvilworks";
        std::filesystem::path resourcesRoot;
        bool softwareRenderer = false;
        bool hidden = false;
        // Without, or when no audio device opens, the window is silent.
        bool sound = true;
    };
    // None when no display can be opened; `error` says why.
    static std::unique_ptr<FrontEnd> Open(const Settings& settings, std::string& error);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // The sprites' names resolve through the store from now on (none: placeholders only).
    void UseResources(engine::ResourceStore* store);
    // Takes the window's events into the engine's queue, and its focus into the engine's trips to the
    // background; true when the window asks to quit.
    bool PumpEvents(engine::Engine& engine);
    // Plays the frame's sound, draws the engine's state, keeps the frame's record, and writes a
    // screenshot when asked.
    // False when the screenshot could not be written (`error` says why).
    bool Draw(engine::Engine& engine, const std::optional<std::string>& screenshot, std::string& error);
    bool Draw(engine::Engine& engine) {
        std::string ignored;
        return Draw(engine, std::nullopt, ignored);
    }
    const DrawRecord& LastFrame() const { return record_; }
    // Whether an audio device plays the game's sound.
    bool HasSound() const { return audio_ != nullptr; }

private:
    explicit FrontEnd(Settings settings);

    Settings settings_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<SpriteAtlas> sprites_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<InputBridge> input_;
    std::unique_ptr<BackgroundBridge> background_;
    std::unique_ptr<AudioOutput> audio_;
    engine::Engine* inputEngine_ = nullptr;
    DrawRecord record_;
};

}  // namespace frontend
