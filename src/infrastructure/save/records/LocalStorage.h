/*
 * Groups the sections of one world's save, with resets that each cover a part of them.
 * SaveLoadService keeps a main and an event instance and combines the resets: clearing the main
 * storage also drops its tasks, while ClearEventStorage keeps tasks and event state. Load attaches
 * the shared record before it migrates, since Migration_0_1 reaches through it.
 */
#pragma once

#include <memory>

#include "infrastructure/save/ISaveData.h"
#include "infrastructure/save/records/AnalyticsData.h"
#include "infrastructure/save/records/EventData.h"
#include "infrastructure/save/records/GeneralData.h"
#include "infrastructure/save/records/MoneyData.h"
#include "infrastructure/save/records/OtherData.h"
#include "infrastructure/save/records/SharedGeneralData.h"
#include "infrastructure/save/records/TaskData.h"
#include "infrastructure/save/records/UpgradeData.h"
#include "infrastructure/save/records/WorkshopData.h"

namespace game {

// The saved state of one world (main or event).
class LocalStorage : public ISaveData {
public:
    game::MoneyData MoneyData;
    game::WorkshopData WorkshopData;
    // After loading, the shared record of both storages: storage.GeneralData->Crystal.
    SharedGeneralData GeneralData;
    game::UpgradeData UpgradeData;
    game::OtherData OtherData;
    game::AnalyticsData AnalyticsData;
    game::EventData EventData;
    game::TaskData TaskData;
    // Zero means a save from before versioning; Load stamps 1 on a storage that no file filled, so
    // no migration runs on it.
    int Version = 0;

    int GetVersion() const override { return Version; }
    void SetVersion(int version) override { Version = version; }

    // New gold (10), workshop, menu-upgrade and level-run sections; the rest stays.
    void Clear() {
        MoneyData = {};
        WorkshopData = {};
        UpgradeData = {};
        OtherData = {};
    }
    void ClearTaskData() { TaskData = {}; }
    void ClearEvent() { EventData = {}; }

    template <class V>
    void Visit(V& v) {
        v("MoneyData", MoneyData);
        v("WorkshopData", WorkshopData);
        // TryLoad skips this member, so the shared record comes from its own file.
        v("GeneralData", GeneralData);
        v("UpgradeData", UpgradeData);
        v("OtherData", OtherData);
        v("AnalyticsData", AnalyticsData);
        v("EventData", EventData);
        v("TaskData", TaskData);
        v("Version", Version);
    }
};

}  // namespace game
