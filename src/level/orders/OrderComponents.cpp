/*
 * Makes the order components known to the content registry under fixed names, and tells it which
 * fields to fill. The readers write straight into the components, and the quoted names are the
 * keys looked up in the content, so renaming one breaks the data that uses it.
 */
#include "level/orders/OrderComponents.h"

#include "level/orders/DestroyMoney.h"
#include "level/orders/ItemPoint.h"
#include "level/orders/OrderInfo.h"
#include "level/orders/OrderPoint.h"
#include "level/orders/OrderTable.h"
#include "level/orders/TipJar.h"

namespace game {

void RegisterOrderComponents(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<OrderPoint>("OrderPoint", [](OrderPoint& p, engine::FieldReader& f) {
        f.ReadComponent("customerPos", p._customerPos);
        f.ReadComponent("cashierPos", p._cashierPos);
        f.ReadTemplate("tipJar", p._tipJar);
    });
    c.Register<TipJar>("TipJar", [](TipJar& j, engine::FieldReader& f) {
        f.ReadTemplate("particleSystemTemplate", j._particleSystemTemplate);
        f.Read("percent", j._percent);
    });
    // Registered by name alone, with no fields to read.
    c.Register<ItemPoint>("ItemPoint");
    c.Register<DestroyMoney>("DestroyMoney");
    c.Register<OrderTable>("OrderTable");
    c.Register<OrderInfo>("OrderInfo", [](OrderInfo& o, engine::FieldReader& f) {
        f.ReadComponent("orderInfoTarget", o._orderInfoTarget);
    });
}

}  // namespace game
