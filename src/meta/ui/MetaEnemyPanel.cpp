/*
 * Fills the card from the enemy and the hero's equipment service, and sends the player to the
 * arena on a press. Init reads the services that Inject stored, so injection comes first. Without
 * the equipment service the stat boxes are left as they are, while the face, name and properties
 * still fill in.
 */
#include "meta/ui/MetaEnemyPanel.h"

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "meta/battle/MetaBattleService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/stats/StatHelper.h"
#include "meta/ui/PropertyInfoWidget.h"
#include "meta/ui/StatBoxWidget.h"
#include "meta/units/MetaEnemy.h"

namespace game {

void MetaEnemyPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    equipService_ = resolver.TryResolve<MetaCharacterEquipService>();
    battleService_ = resolver.TryResolve<MetaBattleService>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

void MetaEnemyPanel::Init(const MetaEnemy& enemy) {
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(enemy.IconSprite);
    if (engine::Text* name = Name.Get())
        name->SetText(enemy.Name);
    // Bound once, so that another Init does not make one press call Fight twice.
    if (engine::Button* button = Button.Get(); button && !bound_) {
        bound_ = true;
        AudioExtensions::ClickWithSound(
            *button,
            [self = engine::Handle<MetaEnemyPanel>(this)] {
                if (MetaEnemyPanel* panel = self.Get())
                    panel->Fight();
            },
            haptics_);
    }
    const std::vector<EquipProperty> none;
    // An enemy without an effect manager counts as one with no properties.
    const std::vector<EquipProperty>& properties =
        enemy.EffectManager() ? enemy.EffectManager()->Properties() : none;
    if (equipService_) {
        const double enemyPower = equipService_->CalculateGeneralStatValue(enemy.Stats, properties);
        // The enemy's power goes first and the verdict is inverted: 100 against the hero's 120
        // gives More, so More speaks for the hero.
        if (StatBoxWidget* box = GeneralStatBox.Get())
            box->Init(StatHelper::CompareStats(enemyPower, equipService_->CalculateGeneralStatValue()),
                      false);
        // Here the hero's set goes first and fixes the rows: a stat only the enemy has gets none.
        const std::vector<StatComparisonResult> rows =
            StatHelper::CompareStats(equipService_->GetStats(), &enemy.Stats);
        for (size_t i = 0; i < StatBoxes.size(); ++i) {
            StatBoxWidget* box = StatBoxes[i].Get();
            if (!box)
                continue;
            // With 3 rows and 5 boxes the last 2 boxes hide; rows beyond the boxes are not shown.
            box->GetGameObject().SetActive(i < rows.size());
            if (i < rows.size())
                box->Init(rows[i], true);
        }
    }
    // Lines beyond the enemy's properties stay hidden.
    for (size_t i = 0; i < PropertyLines.size(); ++i) {
        PropertyInfoWidget* line = PropertyLines[i].Get();
        if (!line)
            continue;
        line->GetGameObject().SetActive(i < properties.size());
        if (i < properties.size())
            line->Init(properties[i].PropertyType(), properties[i].Chance());
    }
}

void MetaEnemyPanel::Fight() {
    if (battleService_)
        battleService_->GoToArena();
    // Closes even when there is no battle service to call.
    Close();
}

}  // namespace game
