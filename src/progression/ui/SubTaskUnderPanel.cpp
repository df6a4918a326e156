/*
 * Shows the current sub-task in one of three faces: progress, claim or the new-workshop hint.
 * SubTaskUnderPanel fills the first two from the sub-task and then picks the visible one by kind
 * and state. The progress face follows value changes by its own subscription, while a change of
 * state needs another SwitchFaces call from outside. The claim button goes to the level's sub-task
 * service.
 */
#include "progression/ui/SubTaskUnderPanel.h"

#include <fmt/format.h>

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/GameProperties.h"
#include "level/wallet/WalletService.h"
#include "progression/rewards/DataReward.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTask.h"
#include "progression/subtasks/SubTaskData.h"

namespace game {

namespace {

// A sub-task without a record does not count as closing.
bool IsClosing(const SubTask& task) {
    return task.Data() && task.Data()->TaskId == SubTaskId::ChangeForge;
}

}  // namespace

void SubTaskProgressPanel::Inject(const engine::Resolver& resolver) {
    dataScene_ = resolver.TryResolve<DataScene>();
}

void SubTaskProgressPanel::Init(SubTask& task) {
    // Kept as a plain pointer, so the sub-task has to live as long as this panel shows it.
    task_ = &task;
    subscription_ = task.Changed().Subscribe([this](int value) { Show(value); });
    const SubTaskData* data = task.Data();
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(data ? data->Icon : nullptr);
    if (engine::Image* currency = CurrencyIcon.Get()) {
        const engine::Sprite* sprite = nullptr;
        if (data && data->Reward) {
            CurrencyType type = data->Reward->Type();
            // In an event scene a gold reward is shown with the event's own currency icon; only
            // the picture changes, not the reward.
            if (type == CurrencyType::Gold && dataScene_ && dataScene_->EventType != GameEventType::None)
                type = CurrencyType::Event_Gold;
            if (const SpriteId* id = GameProperties::CurrencySprite().Find(type))
                sprite = SpriteExtensions::Get(*id);
        }
        currency->SetSprite(sprite);
    }
    if (engine::Text* text = DescriptionText.Get())
        text->SetText(data ? data->Description : std::string());
    // The event reports later changes only, so the present value is drawn once by hand.
    Show(task.Value());
}

void SubTaskProgressPanel::Show(int value) {
    if (!task_)
        return;
    if (engine::Text* count = CountText.Get())
        count->SetText(fmt::format("{0} / {1}", value, task_->Count()));
    // The casts keep the fraction: 3 of 4 fills 0.75, where integer division would give 0. A
    // target of 0 leaves the bar empty instead of dividing by it.
    if (engine::Image* fill = Fill.Get())
        fill->SetFillAmount(task_->Count() > 0 ? static_cast<float>(task_->Value()) / static_cast<float>(task_->Count())
                                               : 0.0f);
}

void SubTaskCompletePanel::Inject(const engine::Resolver& resolver) {
    levelSubTaskService_ = resolver.TryResolve<LevelSubTaskService>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

void SubTaskCompletePanel::Start() {
    if (engine::Button* button = RewardButton.Get()) {
        AudioExtensions::ClickWithSound(
            *button,
            [service = levelSubTaskService_] {
                if (service)
                    service->CompleteSubTask();
            },
            haptics_);
    }
}

void SubTaskCompletePanel::Init(SubTask& task) {
    const SubTaskData* data = task.Data();
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(data ? data->Icon : nullptr);
    engine::Text* count = RewardCountText.Get();
    if (!count)
        return;
    const DataReward* reward = data ? data->Reward.get() : nullptr;
    if (!reward) {
        // Clears the amount left by the sub-task shown before.
        count->SetText("");
        return;
    }
    if (reward->TextSpriteAsset)
        count->SetSpriteSheet(reward->TextSpriteAsset);
    // The currency's mark is a piece of text placed after the amount. With no entry for the type,
    // only the amount and a space remain.
    const std::string* glyph = GameProperties::CurrencyText().Find(reward->Type());
    const std::string shown = glyph ? *glyph : std::string();
    // Gold goes through the wallet's money format, other currencies show the plain number: a count
    // of 5 gives "5" and the mark.
    if (reward->Type() == CurrencyType::Gold) {
        count->SetText(WalletService::ConvertMoney(reward->Count()) + " " + shown);
    } else {
        count->SetText(fmt::format("{0} {1}", reward->Count(), shown));
    }
}

engine::Vector3 SubTaskCompletePanel::Position() const {
    const engine::Button* button = RewardButton.Get();
    // The button's place is the one to point at; without a button the panel's own position stands
    // in.
    return button ? button->GetGameObject().GetTransform().Position() : GetGameObject().GetTransform().Position();
}

// Null when the button, its image or the image's sprite is not set, so callers have to allow for
// that.
const engine::Sprite* SubTaskCompletePanel::Sprite() const {
    const engine::Button* button = RewardButton.Get();
    const auto* image = button ? button->GetGameObject().GetComponent<engine::Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

void SubTaskUnderPanel::Init(SubTask* task) {
    // The closing sub-task has no progress or claim to fill in, but the faces are still switched
    // below, so the old ones disappear.
    if (task && !IsClosing(*task)) {
        if (SubTaskCompletePanel* complete = CompletePanel.Get())
            complete->Init(*task);
        if (SubTaskProgressPanel* progress = ProgressPanel.Get())
            progress->Init(*task);
    }
    SwitchFaces(task);
}

// At most one face is active. Reward shows the claim, any other state of an ordinary sub-task
// shows the progress, the closing one shows the hint, and null shows none.
void SubTaskUnderPanel::SwitchFaces(const SubTask* task) {
    const bool closing = task && IsClosing(*task);
    const bool reward = task && !closing && task->State() == SubtaskState::Reward;
    if (SubTaskCompletePanel* complete = CompletePanel.Get())
        complete->GetGameObject().SetActive(reward);
    if (SubTaskProgressPanel* progress = ProgressPanel.Get())
        progress->GetGameObject().SetActive(task && !closing && !reward);
    if (engine::GameObject* hint = NewWorkshopHint.Get())
        hint->SetActive(closing);
}

}  // namespace game
