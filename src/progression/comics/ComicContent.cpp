/*
 * Tells the content registry how to fill the comic components from their template fields. The
 * panel gets its list of comics, its child components and its delays, a page gets its pictures,
 * and a picture its canvas group and motion values. The string keys are the names the content
 * uses, so renaming one here needs the same change there.
 */
#include "progression/comics/ComicContent.h"

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "progression/comics/ComicImageView.h"
#include "progression/comics/ComicPanel.h"

namespace game {

void RegisterComicContent(engine::ContentRegistry& registry) {
    engine::ComponentRegistry& c = registry.components;
    c.Register<ComicPanel>("ComicPanel", [](ComicPanel& p, engine::FieldReader& f) {
        // Gathered in a local list and moved in whole, so reading replaces the earlier comics. The
        // order of the entries counts: the first becomes comic 0, the number ShowComic takes.
        std::vector<DataComic> comics;
        f.ReadList("comics", [&](engine::FieldReader& item) {
            DataComic comic;
            item.ReadTemplates("pages", comic.Pages);
            comics.push_back(std::move(comic));
        });
        p.Comics = std::move(comics);
        f.ReadComponent("rootCanvas", p.RootCanvas);
        f.ReadComponent("skipButton", p.SkipButton);
        f.ReadComponent("continueButton", p.ContinueButton);
        f.ReadComponent("pagesParent", p.PagesParent);
        f.Read("imageDelay", p.imageDelay);
        f.Read("pageAutoFlipDelay", p.pageAutoFlipDelay);
        f.Read("skipButtonDelay", p.skipButtonDelay);
        f.Read("keepAcrossLoads", p.keepAcrossLoads);
    });
    c.Register<ComicPageView>("ComicPageView", [](ComicPageView& p, engine::FieldReader& f) {
        // List order is playing order: ComicService shows the pictures from first to last.
        f.ReadComponents("images", p.Images);
    });
    c.Register<ComicImageView>("ComicImageView", [](ComicImageView& v, engine::FieldReader& f) {
        f.ReadComponent("canvasGroup", v.CanvasGroup);
        f.Read("fadeDuration", v.fadeDuration);
        f.Read("moveOffset", v.moveOffset);
    });
}

}  // namespace game
