/*
 * Owns the window with its drawing, input and sound helpers, and applies them to the engine passed
 * to each call. Open builds the helpers in order of dependency; PumpEvents then carries window
 * events to the engine, and Draw plays, paints and presents a frame. Both fit the painter to the
 * current output size, so pointer positions and drawing share one scale and offset.
 */
#include "frontend/FrontEnd.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "frontend/AudioOutput.h"
#include "frontend/BackgroundBridge.h"
#include "frontend/InputBridge.h"
#include "frontend/Painter.h"
#include "frontend/Screenshot.h"
#include "frontend/SpriteAtlas.h"
#include "frontend/TextRenderer.h"
#include "frontend/UiRenderer.h"
#include "frontend/Window.h"
#include "frontend/WorldRenderer.h"

namespace frontend {

FrontEnd::FrontEnd(Settings settings) : settings_(std::move(settings)) {}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
FrontEnd::~FrontEnd() = default;

std::unique_ptr<FrontEnd> FrontEnd::Open(const Settings& settings, std::string& error) {
    // Without either, SDL could still reach a console's screen, which is not a desktop to open on.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as missing.
        return v && *v;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    Window::Settings ws;
    ws.title = settings.title;
    ws.softwareRenderer = settings.softwareRenderer;
    ws.hidden = settings.hidden;
    std::unique_ptr<Window> window = Window::Open(ws, error);
    if (!window) return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<FrontEnd> f(new FrontEnd(settings));
    f->window_ = std::move(window);
    SDL_Renderer* r = f->window_->Renderer();
    f->painter_ = std::make_unique<Painter>(r, f->window_->LogicalWidth(), f->window_->LogicalHeight());
    f->text_ = std::make_unique<TextRenderer>(r);
    f->sprites_ = std::make_unique<SpriteAtlas>(r, settings.resourcesRoot, nullptr);
    f->world_ = std::make_unique<WorldRenderer>(*f->painter_, *f->sprites_, *f->text_, f->record_);
    f->ui_ = std::make_unique<UiRenderer>(*f->painter_, *f->sprites_, *f->text_, f->record_);
    if (settings.sound) {
        // Missing sound does not fail the opening: the reason goes to the log instead of `error`,
        // and audio_ stays null.
        std::string why;
        f->audio_ = AudioOutput::Open(settings.resourcesRoot, why);
        if (!f->audio_) engine::Console::Log("frontend: no sound, no audio device opens (" + why + ")");
    }
    return f;
}

void FrontEnd::UseResources(engine::ResourceStore* store) {
    // Both renderers were built on the old atlas, so they go before it is replaced and are made
    // again on the new one.
    world_.reset();
    ui_.reset();
    sprites_ = std::make_unique<SpriteAtlas>(window_->Renderer(), settings_.resourcesRoot, store);
    world_ = std::make_unique<WorldRenderer>(*painter_, *sprites_, *text_, record_);
    ui_ = std::make_unique<UiRenderer>(*painter_, *sprites_, *text_, record_);
}

bool FrontEnd::PumpEvents(engine::Engine& engine) {
    // The input bridge is tied to one engine's input, so another engine gets new bridges, and its
    // background state starts afresh.
    if (!input_ || inputEngine_ != &engine) {
        input_ = std::make_unique<InputBridge>(engine.GetInput(), window_->LogicalHeight());
        background_ = std::make_unique<BackgroundBridge>();
        inputEngine_ = &engine;
    }
    // Mouse positions come in window points; the reference screen sits scaled and centred in it.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_->Handle(), &ww, &wh);
    if (SDL_GetRendererOutputSize(window_->Renderer(), &ow, &oh) == 0 && ww > 0 && ow > 0) {
        painter_->Fit(ow, oh);
        // On a display with 2 pixels per point, a painter scale of 1.5 becomes 0.75 and an offset
        // of 100 pixels becomes 50 points.
        const float pixelsPerPoint = static_cast<float>(ow) / static_cast<float>(ww);
        input_->SetView({painter_->Scale() / pixelsPerPoint, painter_->OffsetX() / pixelsPerPoint,
                         painter_->OffsetY() / pixelsPerPoint});
    }
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        background_->Handle(e, engine);
        // |= does not short-circuit, so events queued after a quit are still handled.
        quit |= input_->Handle(e);
    }
    return quit;
}

bool FrontEnd::Draw(engine::Engine& engine, const std::optional<std::string>& screenshot, std::string& error) {
    if (audio_) audio_->Update(engine);
    SDL_Renderer* r = window_->Renderer();
    record_.Clear();
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(r, &ow, &oh) != 0) ow = oh = 0;
    painter_->Fit(ow, oh);
    text_->SetScale(painter_->Scale());
    text_->BeginFrame();
    // The bars around the reference area; the background covers the rest.
    painter_->FillBars(engine::Color{0, 0, 0, 1});
    painter_->SetClip(std::nullopt);
    painter_->FillRect({0, 0, static_cast<float>(window_->LogicalWidth()), static_cast<float>(window_->LogicalHeight())},
                       engine::Color{0.36f, 0.42f, 0.33f, 1});
    // Later drawing covers earlier: the world, then its canvases, then the screen's UI.
    world_->Draw(engine);
    ui_->DrawWorldCanvases(engine);
    ui_->Draw(engine);
    bool ok = true;
    // Has to come before Present, after which SDL no longer guarantees the back buffer's content.
    // A failed save still shows the frame.
    if (screenshot) ok = SaveScreenshot(r, *screenshot, error);
    window_->Present();
    return ok;
}

}  // namespace frontend
