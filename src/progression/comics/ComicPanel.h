#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace adapters {
class IHaptics;
}

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class ComicPageView;
class ComicService;
class SceneLoader;

// One comic strip: its page templates in order.
struct DataComic {
    std::vector<const engine::Template*> Pages;
};

// The full-screen comic overlay, kept across scene loads and drawn above the loading screen, so a
// comic a level win starts plays on while the next level loads.
class ComicPanel : public engine::Component {
public:
    // Comic number = position.
    std::vector<DataComic> Comics;
    // The panel: its canvas group fades, its object is switched off while hidden.
    engine::Handle<engine::CanvasGroup> RootCanvas;
    engine::Handle<engine::Button> SkipButton;
    engine::Handle<engine::Button> ContinueButton;
    engine::Handle<engine::Transform> PagesParent;
    float imageDelay = 2;
    float pageAutoFlipDelay = 4;
    float skipButtonDelay = 2;
    // The object must outlive the first scene.
    bool keepAcrossLoads = true;

    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.25f;

    void Inject(const engine::Resolver& resolver) override;

    bool IsShowing() const;
    // The comic shown last; -1 before any.
    int Number() const { return number_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnComicShowed(int number);
    void SkipAll();
    void Close();
    void SetBlocking(bool blocking);
    void ClearPages();
    engine::Routine ShowSkipLater();

    ComicService* service_ = nullptr;
    SceneLoader* sceneLoader_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
    std::vector<engine::Handle<ComicPageView>> pages_;
    engine::Tween fade_;
    engine::RoutineHandle skipRoutine_;
    int number_ = -1;
    bool closing_ = false;
};

}  // namespace game
