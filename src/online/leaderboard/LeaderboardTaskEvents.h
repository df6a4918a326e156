#pragma once

#include "engine/core/Event.h"
#include "infrastructure/enums/SubTaskId.h"

namespace game {

class DataItem;
class DataEquip;

// The one road from gameplay to the weekly league: what should count (a finished product, a served
// customer, a won fight, a worn item) is reported here, and the league task service listens. The
// hub keeps nothing: a report while nobody listens is lost. Main thread only.
class LeaderboardTaskEvents {
public:
    LeaderboardTaskEvents() = delete;

    static engine::Event<SubTaskId, double>& OnTaskUpgraded() { return onTaskUpgraded_; }
    static engine::Event<const DataItem&>& OnItemUpdate() { return onItemUpdate_; }
    static engine::Event<const DataEquip&>& OnMetaItemUpdate() { return onMetaItemUpdate_; }

    static void UpdateTask(SubTaskId kind, double score) { onTaskUpgraded_.Raise(kind, score); }
    static void UpdateItem(const DataItem& item) { onItemUpdate_.Raise(item); }
    static void UpdateMetaItem(const DataEquip& item) { onMetaItemUpdate_.Raise(item); }

    static void ClearAllListeners();

private:
    static inline engine::Event<SubTaskId, double> onTaskUpgraded_;
    static inline engine::Event<const DataItem&> onItemUpdate_;
    static inline engine::Event<const DataEquip&> onMetaItemUpdate_;
};

}  // namespace game
