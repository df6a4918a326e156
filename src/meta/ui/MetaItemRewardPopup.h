#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowBase.h"

namespace game {

class DataMetaRewardChest;
class MetaBattleService;

// The taken chest's reward popup. Its full-screen tap button closes it; once closed, the arena goes
// on to the end point.
class MetaItemRewardPopup : public WindowBase {
public:
    static constexpr const char* kExitHint = "Tap to exit";

    engine::Handle<engine::Button> TapButton;
    engine::Handle<engine::Text> TapText;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;
    void Init(std::shared_ptr<DataMetaRewardChest> chest);
    using WindowBase::Init;
    const std::shared_ptr<DataMetaRewardChest>& Chest() const { return _dataChest; }

protected:
    void Start() override;
    // Tells the arena the chest is done, once, then closes.
    void CloseComplete() override;

private:
    std::shared_ptr<DataMetaRewardChest> _dataChest;
    MetaBattleService* _battleService = nullptr;
    bool chestCompleted_ = false;
};

}  // namespace game
