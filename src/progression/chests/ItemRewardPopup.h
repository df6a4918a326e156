#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowBase.h"

namespace engine {
class Template;
}

namespace game {

class ChestsService;
class UIChest;

// The chest opening popup: reveals the queued chests item by item, one per tap, shows each chest's
// items together, and closes after the last chest.
class ItemRewardPopup : public WindowBase {
public:
    static constexpr std::string_view kOpenHint = "Tap to open";
    static constexpr std::string_view kContinueHint = "Tap to continue";
    static constexpr std::string_view kExitHint = "Tap to exit";
    static constexpr float kStepSeconds = 0.3f;
    static constexpr float kDropHeight = 300;

    engine::Handle<UIChest> Chest;
    engine::Handle<engine::Button> TapButton;
    engine::Handle<engine::Text> TapText;
    engine::Handle<engine::Button> CloseButton;
    const engine::Template* ItemTemplate = nullptr;
    const engine::Template* BlueprintTemplate = nullptr;
    engine::Handle<engine::RectTransform> ContentParent;

    void Inject(const engine::Resolver& resolver) override;
    using WindowBase::Init;

    engine::RectTransform* ChestRectTransform() const;
    // The tap button's action until the last chest is shown.
    void Tap();
    bool AllItemsShown() const { return allItemsShown_; }
    size_t ShownCount() const { return items_.size(); }

protected:
    void Start() override;

private:
    void NextChest(bool first);
    void DropIn();
    void SetHint(std::string_view text);
    void SetTappable(bool tappable);
    void HideLast();
    engine::Routine Reveal();
    engine::Routine ShowAll();

    ChestsService* chestsService_ = nullptr;
    std::vector<engine::Handle<engine::GameObject>> items_;
    bool allItemsShown_ = false;
    engine::Vector2 startPos_{};
};

}  // namespace game
