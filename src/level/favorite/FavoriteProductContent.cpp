/*
 * Tells the content registry how to fill the favourite product's windows, cards and HUD timer:
 * each component gets a name and a function that reads its public handles from named fields. The
 * quoted names are the link to the content, so they can differ from the members, as
 * buttonStateSwitcher does from StateSwitcher, and changing one needs the same change in the
 * content. The components test these handles before use.
 */
#include "level/favorite/FavoriteProductContent.h"

#include "infrastructure/countdown/UIMinAndSecTimer.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "infrastructure/windows/HudElementCheck.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/favorite/ActiveSkillWidget.h"
#include "level/favorite/ActiveSkillsPanel.h"
#include "level/favorite/FavoriteProductPanel.h"
#include "level/favorite/FavoriteProductWidget.h"
#include "level/favorite/HUDActiveSkillTimer.h"

namespace game {

void RegisterFavoriteProductContent(engine::ContentRegistry& registry) {
    // Only adds the check for the HUD timer's element to the registry's list; its body runs when
    // the checks are called, not during this registration.
    registry.checks.emplace_back([](engine::ContentCheckContext& c) {
        CheckHudElementRoot<HUDActiveSkillTimer>(c, HUDElementId::ActiveSkillTimer, "HUDActiveSkillTimer");
    });

    auto& c = registry.components;
    c.Register<HUDActiveSkillTimer>("HUDActiveSkillTimer",
                                    [](HUDActiveSkillTimer& t, engine::FieldReader& f) {
                                        f.ReadComponent("button", t.Button);
                                        f.ReadComponent("fill", t.Fill);
                                        f.ReadComponent("icon", t.Icon);
                                    });
    c.Register<ActiveSkillsPanel>("ActiveSkillsPanel", [](ActiveSkillsPanel& p, engine::FieldReader& f) {
        // The shared helper reads what belongs to the base window, so only the fields added by the
        // panel itself are listed after it.
        ReadWindowsWithContent(p, f);
        f.ReadComponent("widget", p.Widget);
        f.ReadComponent("closeButton", p.CloseButton);
    });
    c.Register<ActiveSkillWidget>("ActiveSkillWidget", [](ActiveSkillWidget& w, engine::FieldReader& f) {
        f.ReadComponent("button", w.Button);
        f.ReadComponent("buttonStateSwitcher", w.StateSwitcher);
        // ActiveIcon and Cross are handles to whole objects, since the card only switches them on
        // and off; hence ReadObject and not ReadComponent.
        f.ReadObject("activeIcon", w.ActiveIcon);
        f.ReadComponent("productIcon", w.ProductIcon);
        f.ReadObject("cross", w.Cross);
        f.ReadComponent("timer", w.Timer);
        f.ReadComponent("productButton", w.ProductButton);
        f.ReadComponent("skillIconSwitchSprite", w.SkillIconSwitchSprite);
        f.ReadComponent("frameSwitchSprite", w.FrameSwitchSprite);
    });
    c.Register<FavoriteProductPanel>("FavoriteProductPanel",
                                     [](FavoriteProductPanel& p, engine::FieldReader& f) {
                                         ReadWindowsWithContent(p, f);
                                         f.ReadComponent("container", p.Container);
                                         // The card is read as a template, not as a live
                                         // component: the panel makes all its cards from it.
                                         f.ReadTemplate("widget", p.WidgetTemplate);
                                         f.ReadComponent("closeButton", p.CloseButton);
                                     });
    c.Register<FavoriteProductWidget>("FavoriteProductWidget",
                                      [](FavoriteProductWidget& w, engine::FieldReader& f) {
                                          f.ReadComponent("icon", w.Icon);
                                          f.ReadComponent("button", w.Button);
                                          // Lets the card dim as a whole when its product can't be
                                          // chosen.
                                          f.ReadComponent("canvasGroup", w.CanvasGroup);
                                      });
}

}  // namespace game
