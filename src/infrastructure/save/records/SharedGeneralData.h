#pragma once

#include <memory>

#include "engine/data/JsonRecord.h"
#include "infrastructure/save/records/GeneralData.h"

namespace game {

// A storage's reference to the shared GeneralData. The storage files carry a copy of it, which is
// written with the storage and never read back: the shared record comes from its own file.
struct SharedGeneralData {
    std::shared_ptr<GeneralData> record = std::make_shared<GeneralData>();

    GeneralData* operator->() const { return record.get(); }
    GeneralData& operator*() const { return *record; }
};

}  // namespace game

template <>
struct engine::JsonCodec<game::SharedGeneralData> {
    static void Write(JsonWriter& w, const game::SharedGeneralData& v) {
        JsonCodec<game::GeneralData>::Write(w, *v.record);
    }
    static bool Read(const Json&, game::SharedGeneralData&, JsonReadContext&) { return true; }
};
