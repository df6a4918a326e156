#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SceneLoader;

// The loading screen: shows its content while the loader says so and prints the progress.
class Loading : public engine::Component {
public:
    // "LOADING...{0}%" of the progress (0 to 1) in whole percent, halves to the even neighbour.
    static std::string ProgressText(float progress);

    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Text> progressText;
    // The screen must outlive the scene it starts in to see the loads that replace it.
    bool keepAcrossLoads = true;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoaded(bool show, engine::LoadSceneMode mode);
    void OnProgress(float progress);

    SceneLoader* loader_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
