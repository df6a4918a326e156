#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/guides/ITutorialHUDItemWithSprite.h"

namespace adapters {
class IHaptics;
}

namespace game {

class LevelSubTaskService;
class SubTask;
struct DataScene;

// The current sub-task's progress: icon, reward kind, "value / target", text and fill.
class SubTaskProgressPanel : public engine::Component {
public:
    engine::Handle<engine::Image> Fill;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> CurrencyIcon;
    engine::Handle<engine::Text> CountText;
    engine::Handle<engine::Text> DescriptionText;

    void Inject(const engine::Resolver& resolver) override;
    void Init(SubTask& task);

protected:
    void OnDestroy() override { subscription_.Reset(); }

private:
    void Show(int value);

    DataScene* dataScene_ = nullptr;
    SubTask* task_ = nullptr;
    engine::Subscription subscription_;
};

// The claim of a sub-task that reached its target: its icon, the reward and the button.
class SubTaskCompletePanel : public engine::Component, public ITutorialHUDItemWithSprite {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Button> RewardButton;
    engine::Handle<engine::Text> RewardCountText;

    void Inject(const engine::Resolver& resolver) override;
    void Init(SubTask& task);

    void Show(TutorialType) override {}
    engine::Vector3 Position() const override;
    const engine::Sprite* Sprite() const override;

protected:
    void Start() override;

private:
    LevelSubTaskService* levelSubTaskService_ = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
};

// Under the strip: the progress, the claim, or for the closing sub-task the new-workshop hint.
class SubTaskUnderPanel : public engine::Component {
public:
    engine::Handle<SubTaskCompletePanel> CompletePanel;
    engine::Handle<SubTaskProgressPanel> ProgressPanel;
    engine::Handle<engine::GameObject> NewWorkshopHint;

    // None hides every face.
    void Init(SubTask* task);
    void SwitchFaces(const SubTask* task);
};

}  // namespace game
