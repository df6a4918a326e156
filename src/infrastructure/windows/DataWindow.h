#pragma once

#include "infrastructure/enums/UIContainerDiffId.h"
#include "infrastructure/enums/UIContainerId.h"
#include "infrastructure/enums/WindowId.h"
#include "infrastructure/staticdata/IStaticData.h"
#include "infrastructure/windows/WindowBase.h"

namespace game {

// How one window is made and kept: its template, whether the registry holds it while it is open,
// whether it waits for the open windows to close, its layer and sub-container, and whether the
// shared close button stands above it.
struct DataWindow : IStaticDataWithTemplate<WindowId, WindowBase> {
    bool AddInCollection = true;
    bool CanWait = false;
    // None lets the caller choose.
    UIContainerId Container = UIContainerId::Normal;
    UIContainerDiffId ContainerDiff = UIContainerDiffId::Main;
    bool UseCloseButton = false;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Template", Template);
        v("AddInCollection", AddInCollection);
        v("CanWait", CanWait);
        v("Container", Container);
        v("ContainerDiff", ContainerDiff);
        v("UseCloseButton", UseCloseButton);
    }
};

}  // namespace game
