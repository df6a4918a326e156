/*
 * Fills the boss cards, the boss panel and the result windows, and passes their taps to the boss
 * service. The popup makes one card per boss; cards and panel then show the boss's saved entry and
 * read it again whenever the service raises Updated, until OnDisable drops the subscription.
 * Whoever creates a widget must call Init after injection, as that is where its data arrives. The
 * windows hold the service weakly, so a tap after it is gone does nothing, and they hold boss
 * records by bare pointer, so those must outlive them.
 */
#include "meta/boss/MetaBossPanels.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/UIManager.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "meta/boss/DataMetaBoss.h"
#include "meta/boss/MetaBossService.h"
#include "progression/chests/DataChest.h"
#include "progression/rewards/DataReward.h"
#include "progression/rewards/MetaBossDataRewardChests.h"
#include "progression/rewards/RewardService.h"

namespace game {

namespace {

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get())
        t->SetText(std::move(value));
}

// An empty name keeps the picture the template came with.
void SetImage(const engine::Handle<engine::Image>& image, engine::ResourceStore* store, const std::string& sprite) {
    if (engine::Image* i = image.Get(); i && store && !sprite.empty())
        i->SetSprite(store->FindSprite(sprite));
}

void Tint(const engine::Handle<engine::Image>& image, const std::string& color) {
    if (engine::Image* i = image.Get())
        i->SetColor(GameExtensions::ParseColor(color));
}

// A null chest, or a type without an entry in the crop table, gives no sprite.
const engine::Sprite* ChestSprite(const DataChest* chest) {
    const SpriteId* id = chest ? GameProperties::ChestSpriteCrop().Find(chest->ChestType) : nullptr;
    return id ? SpriteExtensions::Get(*id) : nullptr;
}

// Shown while the condition holds: the button's holder, or the button when it has none.
void ShowHolder(const engine::Button* button, bool shown) {
    if (!button)
        return;
    // Each button needs a holder of its own: with two under one parent, the later call would
    // override the earlier one.
    engine::Transform* parent = button->GetTransform().Parent();
    (parent ? parent->GetGameObject() : button->GetGameObject()).SetActive(shown);
}

// Gives every tap bound through it the click sound, and lets a template leave the button out.
template <typename F>
void OnTap(engine::Button* button, F action) {
    if (button)
        AudioExtensions::ClickWithSound(*button, std::move(action));
}

}  // namespace

// Shows the percent as it stands in the entry, so the table must be brought up to the right
// difficulty first, as MetaBossPanel::Init does.
void MetaBossRewardWidget::Init(const ChestChanceData& entry) {
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(ChestSprite(entry.Chest.get()));
    SetText(Text, fmt::format("{}%", entry.CurrentPercent));
}

// Shows a reward in one of three ways: a chest table as its current chest with "x1", no reward as
// an empty text, and anything else as a currency icon with the amount for the difficulty. The
// difficulty has no effect in the first two cases.
void MetaBossRewardWidget::Init(const std::shared_ptr<DataReward>& reward, int difficulty) {
    reward_ = reward;
    engine::Image* icon = Icon.Get();
    // The cast of a null reward is null as well, so that case falls through to the check below.
    if (const auto* chests = dynamic_cast<const MetaBossDataRewardChests*>(reward.get())) {
        if (icon)
            icon->SetSprite(ChestSprite(chests->CurrentChest.get()));
        SetText(Text, "x1");
        return;
    }
    if (!reward) {
        SetText(Text, "");
        return;
    }
    const SpriteId* id = GameProperties::CurrencySpriteCrop().Find(reward->Type());
    if (icon)
        icon->SetSprite(id ? SpriteExtensions::Get(*id) : nullptr);
    // The cast cuts off a fraction instead of rounding: 12.7 would read x12.
    SetText(Text, fmt::format("x{}", static_cast<int64_t>(RewardService::BossAmount(*reward, difficulty))));
}

void MetaBossSelectWidget::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
    factory_ = InjectingFactory::From(resolver);
}

void MetaBossSelectWidget::Init(const DataMetaBoss& boss, MetaBossService& service) {
    // Kept for later refreshes and also captured by the tap below, so the record has to outlive
    // the card.
    boss_ = &boss;
    service_ = service.WeakSelf();
    SetText(NameText, boss.Name);
    Tint(Bg, boss.BgColor);
    SetImage(TicketImage, store_, boss.TicketIcon);
    SetImage(Icon, store_, boss.Icon);
    OnTap(Button.Get(), [weak = service_, data = &boss] {
        if (auto s = weak.lock())
            s->OpenLevelPanel(*data);
    });
    if (!boss.RewardDisplay.empty() && store_ && factory_) {
        if (const engine::Template* display = store_->FindTemplate(boss.RewardDisplay)) {
            // Moved to the front of the siblings, ahead of the card's own children.
            if (auto* made = factory_->CreateFromTemplate<engine::Transform>(*display, &GetTransform()))
                made->SetAsFirstSibling();
        }
    }
    // Updated reports later changes, so the first values have to be written here.
    UpdateInfo();
    SetText(BlackBoxText, fmt::format("Opens after completing <color=#FFAF2F>{}th</color> adventure level", boss.LevelNum));
    updated_ = service.Updated().Subscribe([this] { UpdateInfo(); });
}

void MetaBossSelectWidget::UpdateInfo() {
    const MetaBossPersistentData* saved = boss_ ? boss_->GetPersistentData() : nullptr;
    // The texts stay as they are without a saved entry. The popup avoids this by creating the
    // entry before it fills the card.
    if (!saved)
        return;
    SetText(DifficultyText, fmt::format("{}", saved->Difficulty));
    SetText(TicketText, fmt::format("{}/{}", saved->TicketCount, kMaxTickets));
    if (engine::GameObject* box = BlackBox.Get())
        box->SetActive(!saved->IsOpen);
}

void MetaBossSelectWidget::OnDisable() {
    // The handler captures this card's bare pointer and must not outlast it. Init is the one place
    // that subscribes.
    updated_.Reset();
}

void MetaBossLevelPopup::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    if (auto* service = resolver.TryResolve<MetaBossService>())
        service_ = service->WeakSelf();
    levelUi_ = resolver.TryResolve<UIManager>();
    staticData_ = resolver.TryResolve<StaticDataService>();
    factory_ = InjectingFactory::From(resolver);
}

void MetaBossLevelPopup::Start() {
    // Bound before the check below, so the window can be closed even when its services are
    // missing.
    CloseOnTap(CloseButton, *this);
    const auto service = service_.lock();
    engine::Transform* parent = CardsParent.Get();
    if (!service || !parent || !CardTemplate || !factory_ || !staticData_) {
        engine::Console::LogError("MetaBossLevelPopup: the window lacks its services or its card template");
        return;
    }
    for (MetaBossType type : Bosses) {
        const DataMetaBoss* boss = staticData_->GetData<DataMetaBoss>(type);
        // A type without a static record gets no card, and the rest still do.
        if (!boss)
            continue;
        // Must come before the card's Init, which reads the saved entry at once. An entry that
        // exists already is kept.
        boss->Init();
        auto* card = factory_->CreateFromTemplate<MetaBossSelectWidget>(*CardTemplate, parent);
        if (!card)
            return;
        card->GetGameObject().SetName(engine::EnumToString(type));
        card->Init(*boss, *service);
        widgets_.emplace_back(card);
    }
    if (engine::GameObject* soon = ComingSoon.Get())
        soon->GetTransform().SetAsLastSibling();
    if (service->HasBoss() && levelUi_)
        levelUi_->CreateHUDElement(HUDElementId::MetaTop, UIContainerDiffId::Main);
}

void MetaBossLevelPopup::Close() {
    // While the service has a boss, closing means going back to the arena: the service does that,
    // and the window's own Close is not called.
    if (auto service = service_.lock(); service && service->HasBoss()) {
        service->BackToMeta();
        return;
    }
    WindowsWithContent::Close();
}

void MetaBossPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    store_ = resolver.TryResolve<engine::ResourceStore>();
    factory_ = InjectingFactory::From(resolver);
}

void MetaBossPanel::Init(const DataMetaBoss& boss, MetaBossService& service) {
    boss_ = &boss;
    service_ = service.WeakSelf();
    UpdateInfo();
    SetText(Title, boss.Name);
    SetImage(Picture, store_, boss.BigIcon);
    Tint(Background, boss.BgColor);
    SetImage(TicketImage, store_, boss.TicketIcon);
    // Init can run again for another boss, but a second binding would make one tap act twice. The
    // handlers need no boss of their own, as they call the service without one.
    if (!bound_) {
        bound_ = true;
        const std::weak_ptr<MetaBossService> weak = service_;
        OnTap(ChallengeButton.Get(), [weak] {
            if (auto s = weak.lock())
                s->LoadScene();
        });
        OnTap(SweepButton.Get(), [weak] {
            if (auto s = weak.lock())
                s->GetPreviousRewards();
        });
        OnTap(TicketAdButton.Get(), [weak] {
            if (auto s = weak.lock())
                s->GetTickets();
        });
    }
    engine::Transform* parent = RewardParent.Get();
    const std::shared_ptr<DataReward> reward = service.GetReward(boss);
    const MetaBossPersistentData* saved = boss.GetPersistentData();
    // The same fallback as the boss itself uses in its fight.
    const int difficulty = saved ? saved->Difficulty : 1;
    if (parent && RewardWidgetTemplate && factory_) {
        if (auto* chests = dynamic_cast<MetaBossDataRewardChests*>(reward.get())) {
            // The reward record is shared, and its percents may still be those of another
            // difficulty, so they are worked out before the lines copy them.
            chests->UpdatePercentsBasedOnDifficulty(difficulty);
            for (const ChestChanceData& entry : chests->ChestChancesDataData) {
                if (auto* line = factory_->CreateFromTemplate<MetaBossRewardWidget>(*RewardWidgetTemplate, parent))
                    line->Init(entry);
            }
        } else if (auto* line = factory_->CreateFromTemplate<MetaBossRewardWidget>(*RewardWidgetTemplate, parent)) {
            // Any reward that is not a chest table takes a single line; a null one gives a line
            // with empty text.
            line->Init(reward, difficulty);
        }
    }
    updated_ = service.Updated().Subscribe([this] { UpdateInfo(); });
}

// Chooses the buttons from the saved counts. With 2 tickets at difficulty 1 only the challenge
// shows, and at difficulty 3 the sweep joins it. With no tickets but 1 ad left the ad button shows
// alone, and with neither the "no tickets" text takes its place.
void MetaBossPanel::UpdateInfo() {
    const MetaBossPersistentData* saved = boss_ ? boss_->GetPersistentData() : nullptr;
    if (!saved)
        return;
    SetText(DifficultyText, fmt::format("{}", saved->Difficulty));
    SetText(TicketsText, fmt::format("{}/{}", saved->TicketCount, kMaxTickets));
    if (ButtonWithText* ad = TicketAdButton.Get(); ad && ad->TextMesh())
        ad->TextMesh()->SetText(fmt::format("Get tickets \n <sprite=0> ({}/{})", saved->TicketCountADS, kMaxTickets));
    const bool hasTicket = saved->TicketCount > 0;
    ShowHolder(SweepButton.Get(), saved->Difficulty > 1 && hasTicket);
    ShowHolder(ChallengeButton.Get(), hasTicket);
    ShowHolder(TicketAdButton.Get(), !hasTicket && saved->TicketCountADS > 0);
    if (engine::Text* none = NoTicketsText.Get())
        none->GetGameObject().SetActive(!hasTicket && saved->TicketCountADS <= 0);
}

void MetaBossPanel::OnDisable() {
    updated_.Reset();
    WindowsWithContent::OnDisable();
}

void MetaBossResultPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    metaUi_ = resolver.TryResolve<MetaUIManager>();
}

void MetaBossResultPanel::BindClose() {
    if (bound_)
        return;
    // Guards against a second close handler and a second endless fade on the same text.
    bound_ = true;
    CloseOnTap(CloseButton, *this);
    if (engine::Text* text = TapToClose.Get()) {
        engine::Color color = text->GetColor();
        // The fade starts from the current alpha, so full opacity here makes it swing between 1
        // and 0.5.
        color.a = 1;
        text->SetColor(color);
        // A loop count of -1 never ends by itself; the link ties the tween's life to the window's
        // object.
        engine::TweenFade(*text, 0.5f, 1).SetLoops(-1, engine::LoopType::Yoyo).SetLink(GetGameObject());
    }
}

void MetaBossResultPanel::Close() {
    // Copied to a local because closing may destroy this window, after which its members must not
    // be read.
    MetaUIManager* ui = metaUi_;
    WindowsWithContent::Close();
    // Returns the player to the boss list, without opening a second one over a popup that is
    // already there.
    if (ui && !ui->GetWindow(WindowId::MetaBossLevelPopup))
        ui->CreateWindow(WindowId::MetaBossLevelPopup, UIContainerId::None);
}

void MetaBossVictoryPanel::Init(const std::shared_ptr<DataReward>& reward, int difficulty) {
    if (MetaBossRewardWidget* widget = RewardWidget.Get())
        widget->Init(reward, difficulty);
    // Runs on each Init, but binds just once thanks to its own flag.
    BindClose();
}

void MetaBossDefeatPanel::Init(MetaBossService& service) {
    BindClose();
    // The handlers capture this weak pointer and not the panel, so they need nothing from the
    // window when they run.
    const std::weak_ptr<MetaBossService> weak = service.WeakSelf();
    OnTap(ForgeButton.Get(), [weak] {
        if (auto s = weak.lock())
            s->GoToForge();
    });
    OnTap(SkillsButton.Get(), [weak] {
        if (auto s = weak.lock())
            s->GoToSkills();
    });
}

}  // namespace game
