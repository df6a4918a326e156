#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class LevelSubTaskService;
class SubTask;
class SubTaskData;
class SubTaskUnderPanel;
struct DataScene;

// One icon of the sub-task strip: the sub-task's icon on a done or not-done background.
class SubTaskWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> Background;
    const engine::Sprite* DoneSprite = nullptr;
    const engine::Sprite* NotDoneSprite = nullptr;

    void Init(const SubTaskData& data);
    void SetDone(bool done);
    bool Done() const { return done_; }
    const SubTaskData* Data() const { return data_; }

private:
    const SubTaskData* data_ = nullptr;
    bool done_ = false;
};

// The level HUD's strip of sub-task icons with its progress line, and the panel of the current
// sub-task below it. At most nine icons show; past that the current one stays third from the left.
class SubTasksPanel : public engine::Component {
public:
    static constexpr int _maxWidgetsCount = 9;

    engine::Handle<engine::LayoutGroup> Layout;
    engine::Handle<engine::Image> Fill;
    const engine::Template* WidgetTemplate = nullptr;
    engine::Handle<SubTaskUnderPanel> UnderPanel;
    engine::Handle<engine::RectTransform> ContentParent;

    void Inject(const engine::Resolver& resolver) override;

    const std::vector<engine::Handle<SubTaskWidget>>& Widgets() const { return widgets_; }
    // The first shown icon for the current position among that many; every icon counts as done
    // past the last.
    static int FirstVisible(int current, int count);
    // The progress line's fill for the current position and value, from the strip's placement.
    static float FillAmount(engine::Vector2 anchor, engine::Vector2 first, engine::Vector2 second, float width,
                            int current, int firstVisible, int value, int target);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Follow();
    void OnChanged(int value);
    void OnCompleted();
    void RefreshIcons();
    void RefreshLine(int value);
    int CurrentId() const;

    DataScene* dataScene_ = nullptr;
    LevelSubTaskService* service_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    std::vector<engine::Handle<SubTaskWidget>> widgets_;
    SubTask* followed_ = nullptr;
    engine::Subscription changed_;
    engine::Subscription completed_;
};

}  // namespace game
