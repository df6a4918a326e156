/*
 * Registers the clothes, headdress and preview components under the names templates use, each with
 * a reader that fills the component from template fields. Both clothes kinds share one reader, and
 * so do both headdress kinds, which differ only in the field name and member of their key.
 */
#include "level/clothes/ClothesComponents.h"

#include "level/clothes/CashierHeaddress.h"
#include "level/clothes/Clothes.h"
#include "level/clothes/ClothesPreview.h"
#include "level/clothes/Preview.h"

namespace game {

namespace {

void ReadClothes(Clothes& c, engine::FieldReader& f) {
    c.ClothesContainers = ReadClothesContainers(f);
}

// Each entry's key and its headdress template.
template <typename Headdress, typename Key>
void ReadHeaddresses(Headdress& h, engine::FieldReader& f, std::string_view keyName,
                     Key Headdress::DataHeaddress::*key) {
    f.ReadComponent("body", h.Body);
    // Collected apart and moved in at the end, so the component's list is replaced as a whole
    // rather than appended to.
    std::vector<typename Headdress::DataHeaddress> entries;
    f.ReadList("headdresses", [&](engine::FieldReader& item) {
        typename Headdress::DataHeaddress entry;
        // The member pointer picks the key to fill: "locationType" goes to LocationType for
        // CashierHeaddress, "eventType" to EventType for CashierEventHeaddress.
        item.Read(keyName, entry.*key);
        item.ReadTemplate("headdress", entry.Headdress);
        entries.push_back(entry);
    });
    h.Headdresses = std::move(entries);
}

}  // namespace

// The order of the entries matters when a slot is listed twice: Clothes::FillContainers adds them
// with TryAdd, so the first one keeps the slot.
std::vector<ClothesContainer> ReadClothesContainers(engine::FieldReader& f) {
    std::vector<ClothesContainer> sockets;
    f.ReadList("clothesContainers", [&](engine::FieldReader& item) {
        ClothesContainer socket;
        item.Read("itemContainer", socket.ItemContainer);
        item.ReadComponent("itemPosTransform", socket.ItemPosTransform);
        sockets.push_back(socket);
    });
    return sockets;
}

void RegisterClothesComponents(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<Clothes>("Clothes", ReadClothes);
    // ReadClothes takes the base type, so the lambda accepts a ClothesPreview and passes it on as
    // a Clothes.
    c.Register<ClothesPreview>("ClothesPreview",
                               [](ClothesPreview& p, engine::FieldReader& f) { ReadClothes(p, f); });
    c.Register<CashierHeaddress>("CashierHeaddress", [](CashierHeaddress& h, engine::FieldReader& f) {
        ReadHeaddresses(h, f, "locationType", &CashierHeaddress::DataHeaddress::LocationType);
    });
    c.Register<CashierEventHeaddress>(
        "CashierEventHeaddress", [](CashierEventHeaddress& h, engine::FieldReader& f) {
            ReadHeaddresses(h, f, "eventType", &CashierEventHeaddress::DataHeaddress::EventType);
        });
    c.Register<Preview>("Preview", [](Preview& p, engine::FieldReader& f) {
        f.ReadTemplate("previewTemplate", p.PreviewTemplate);
        f.ReadComponent("swipeRotate", p.SwipeRotate);
        f.Read("position", p.Position);
    });
}

}  // namespace game
