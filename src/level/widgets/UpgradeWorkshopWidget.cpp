/*
 * Binds a workshop record to its upgrade card and keeps the two in step. Init stores the record,
 * fills the card and then subscribes to money and star changes; a money change redraws through
 * UpdateInfo, and a press on the button ends in Buy. A purchase takes the gold, raises the level
 * and tells the workshop service, while the record's star event leads to OnStarChanged.
 * _previousSlotCount carries the slot count from one star to the next, and OnDisable drops both
 * subscriptions.
 */
#include "level/widgets/UpgradeWorkshopWidget.h"

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "infrastructure/utils/ConvertValueExtensions.h"
#include "level/wallet/WalletService.h"
#include "level/widgets/WorkshopCardText.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/WorkshopService.h"

namespace game {

namespace {

void SetText(engine::Handle<engine::Text>& handle, const std::string& text) {
    if (engine::Text* t = handle.Get())
        t->SetText(text);
}

}  // namespace

void UpgradeWorkshopWidget::Inject(const engine::Resolver& resolver) {
    WorldElement::Inject(resolver);
    _walletService = resolver.TryResolve<WalletService>();
}

void UpgradeWorkshopWidget::Init(const DataWorkshop& data, engine::Vector3 position,
                                 WorkshopService& service) {
    _dataWorkshop = &data;
    _workshopService = &service;
    _targetPosition = position;
    SetText(TypeName, WorkshopCardText::TypeName(engine::EnumToString(data.Type)));
    // The action captures a bare this, so it must not be called once the card is destroyed.
    if (WorkshopUpgradeButton* button = Button.Get())
        button->SetAction([this] { Buy(); });
    if (data.DataStars().empty())
        engine::Console::LogError("UpgradeWorkshopWidget: " + engine::EnumToString(data.Type) +
                                  " has no stars; its card shows no star row");
    if (WorkshopUpgradeStars* stars = UpgradeStars.Get())
        stars->Init(static_cast<int>(data.DataStars().size()));
    // The baseline for the first star: OnStarChanged counts the slots gained since this value.
    _previousSlotCount = data.GetBuildsCount();
    UpdateInfo();
    if (ArrowHelper* arrow = Arrow.Get())
        arrow->Init(position);
    if (_walletService)
        moneyChanged_ = _walletService->MoneyChanged().Subscribe([this](double) { UpdateInfo(); });
    starChanged_ = data.StarChanged().Subscribe([this] { OnStarChanged(); });
}

void UpgradeWorkshopWidget::OnDisable() {
    moneyChanged_.Reset();
    starChanged_.Reset();
    WorldElement::OnDisable();
}

float UpgradeWorkshopWidget::FillOf(const DataWorkshop& data) {
    if (data.IsMaxLevel())
        return 1;
    const DataStar* star = data.GetDataStar();
    // Validated data has no empty span; an empty one counts as done.
    if (!star || star->LevelToStar <= 0)
        return 1;
    // A current level of 3 against a span of 12 gives 0.25. Integer division would give 0 until
    // the span is full, hence the casts.
    return static_cast<float>(data.GetCurrentLevel()) / static_cast<float>(star->LevelToStar);
}

void UpgradeWorkshopWidget::UpdateInfo() {
    if (!_dataWorkshop)
        return;
    const DataWorkshop& data = *_dataWorkshop;
    if (engine::Image* fill = Fill.Get())
        fill->SetFillAmount(FillOf(data));
    SetText(Level, "Level " + std::to_string(data.Level()));
    SetText(Profit, WorkshopCardText::Gold(data.Profit()));
    SetText(Time, WorkshopCardText::Time(data.ProductionTime()));
    if (WorkshopUpgradeStars* stars = UpgradeStars.Get())
        stars->UpdateStars(data.GetStarAmount());
    const bool isMax = data.IsMaxLevel();
    if (WorkshopUpgradeButton* button = Button.Get())
        button->UpdateInfo(data.Upgrade(), isMax);
    // Below the maximum the icon is left as it is. The native size is set after the sprite so that
    // it comes from the new picture.
    if (engine::Image* icon = Icon.Get(); icon && isMax) {
        icon->SetSprite(Complete);
        icon->SetNativeSize();
    }
}

void UpgradeWorkshopWidget::Buy() {
    if (!_dataWorkshop || !_walletService || _dataWorkshop->IsMaxLevel())
        return;
    const DataWorkshop& data = *_dataWorkshop;
    // Read before LevelUp, because the price comes from the record and the service must be given
    // the amount that was paid.
    const double price = data.Upgrade();
    // The button's state may be stale or wrongly authored: the gold decides.
    if (price > _walletService->CurrentMoney())
        return;
    // Setting the money can redraw the card through the money subscription while the level is
    // still the old one; the UpdateInfo at the end shows the new level.
    _walletService->SetCurrentMoney(_walletService->CurrentMoney() - price);
    data.LevelUp();
    if (_workshopService)
        _workshopService->Upgrade(data, price);
    UpdateInfo();
}

void UpgradeWorkshopWidget::OnStarChanged() {
    if (!_dataWorkshop)
        return;
    const DataWorkshop& data = *_dataWorkshop;
    if (_walletService)
        _walletService->SetCurrentCrystal(_walletService->CurrentCrystal() + 1);
    // The star just earned sits one below the amount: with 3 stars reached it is DataStars()[2].
    // An amount of 0 or one beyond the list gives no profit text.
    const int reached = data.GetStarAmount() - 1;
    if (reached >= 0 && reached < static_cast<int>(data.DataStars().size())) {
        const float profit = data.DataStars()[static_cast<size_t>(reached)].ProfitUpgrade;
        AddBonus("x" + ConvertValueExtensions::TextOf(UntypedValue(profit)) + " Profit");
    }
    // With 2 slots before and 3 now the text is "+1 Build"; an unchanged count adds none.
    const int added = data.GetBuildsCount() - _previousSlotCount;
    if (added > 0)
        AddBonus("+" + std::to_string(added) + " Build");
    if (_workshopService)
        _workshopService->StarAchieved(data, _previousSlotCount);
    // Updated last, because StarAchieved still needs the old count. Without it the next star would
    // announce the same slots again.
    _previousSlotCount = data.GetBuildsCount();
}

void UpgradeWorkshopWidget::AddBonus(const std::string& text) {
    engine::Transform* content = BonusContent.Get();
    if (_workshopService && content)
        _workshopService->CreateWorkshopBonusWidget(text, *content);
}

}  // namespace game
