/*
 * Applies a boost's amount to one field of a staff record, fills in its description, and turns
 * boosts into JSON and back. Boost and UnBoost reach the field through the member pointer each
 * kind returns, so a new kind needs little more than its own Field. Reading goes from the "$type"
 * name through MakeItemBoost to a new object of that kind, which FillRecord then fills.
 */
#include "level/wardrobe/DataItemBoost.h"

#include <fmt/format.h>

#include "infrastructure/utils/TextReplace.h"
#include "level/wardrobe/DataItemBoosts.h"

namespace game {

std::string DataItemBoost::GetTotalDescription(float total) const {
    return ReplaceAll(_description, "{value}", fmt::format("{}", total));
}

void DataItemBoost::Boost(game::Boost& record) const {
    record.*Field() += Amount();
}

// The amount is computed anew, not remembered, so a profit boost is undone exactly only if the
// owner's level has not changed since Boost.
void DataItemBoost::UnBoost(game::Boost& record) const {
    record.*Field() -= Amount();
}

// Each name must equal the Kind() of its class, as Write stores that name and Read looks it up
// here.
DataItemBoostPtr MakeItemBoost(std::string_view kind) {
    if (kind == "AllProfitBoost")
        return std::make_shared<AllProfitBoost>();
    if (kind == "SpeedBoost")
        return std::make_shared<SpeedBoost>();
    if (kind == "ProductionTimeBoost")
        return std::make_shared<ProductionTimeBoost>();
    if (kind == "InstantlyBoost")
        return std::make_shared<InstantlyBoost>();
    if (kind == "PerfectBoost")
        return std::make_shared<PerfectBoost>();
    return nullptr;
}

}  // namespace game

namespace engine {

void JsonCodec<game::DataItemBoostPtr>::Write(JsonWriter& w, const game::DataItemBoostPtr& v) {
    if (!v) {
        w.Null();
        return;
    }
    w.BeginObject();
    w.Key("$type");
    w.String(std::string(v->Kind()));
    jsondetail::WriteVisitor visitor(w);
    v->Visit(visitor);
    w.EndObject();
}

bool JsonCodec<game::DataItemBoostPtr>::Read(const Json& j, game::DataItemBoostPtr& out,
                                             JsonReadContext& ctx) {
    if (!j.is_object())
        return ctx.WrongType(j, "a boost record");
    const auto tag = j.find("$type");
    if (tag == j.end() || !tag->is_string())
        return ctx.Fail("a boost names its kind in \"$type\"");
    game::DataItemBoostPtr boost = game::MakeItemBoost(tag->get_ref<const std::string&>());
    if (!boost)
        return ctx.Fail("unknown boost kind '" + tag->get<std::string>() + "'");
    jsondetail::FillRecord(j, *boost, ctx);
    // The output is set last, so a missing or unknown kind leaves it as it was.
    out = std::move(boost);
    return true;
}

}  // namespace engine
