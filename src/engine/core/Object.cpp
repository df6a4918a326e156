/*
 * Keeps the table of slots behind object ids. Register reuses a freed slot or appends one, and
 * Unregister retires the id by raising the slot's generation.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

std::vector<ObjectDb::Slot>& ObjectDb::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is "none"
    return slots;
}

ObjectId ObjectDb::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    // Taken only after the table has grown, since growing may move the slots.
    Slot& s = slots[index];
    s.object = object;
    return ObjectId{index, s.generation};
}

void ObjectDb::Unregister(ObjectId id) {
    auto& slots = Slots();
    // A stale id or "none" is ignored, so a slot is not freed twice.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    Slot& s = slots[id.index];
    s.object = nullptr;
    // If slot 3 was freed at generation 0, its next object gets generation 1 and old handles stay
    // empty.
    ++s.generation;
    FreeSlots().push_back(id.index);
}

size_t ObjectDb::LiveCount() {
    size_t n = 0;
    for (const Slot& s : Slots()) n += s.object ? 1 : 0;
    return n;
}

}  // namespace engine
