#include "KitTestSupport.h"

#include "kit/analytics/LazyAnalyticsService.h"
#include "kit/core/ExceptionInfo.h"

namespace kittest {

void RecordingOutput::LogError(const std::string& line, const std::exception_ptr& error) {
    Add("E:" + line + (error ? " <" + kit::ExceptionMessage(error) + ">" : std::string()));
}

bool RecordingOutput::Has(const std::string& line, bool prefix) const {
    if (prefix)
        return IndexOf(line) >= 0;
    for (const std::string& l : Lines()) {
        if (l == line)
            return true;
    }
    return false;
}

int RecordingOutput::IndexOf(const std::string& prefix) const {
    const auto lines = Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

KitHarness::KitHarness(std::string settings) {
    folder.Write("ZelvantoSettings.json", settings);
    functions.Bind("exceptionReceiver", [this](const engine::Json& data) {
        reports.push_back(data);
        return engine::Json::object();
    });
    StartProcess();
}

KitHarness::~KitHarness() {
    kit::Zelvanto::ResetStaticState();
    engine.reset();
    kit::Zelvanto::ResetStaticState();
}

void KitHarness::StartProcess() {
    kit::Zelvanto::ResetStaticState();
    engine = std::make_unique<engine::Engine>();
    preferences = std::make_unique<engine::Preferences>(files);
    resources = std::make_unique<engine::ResourceStore>(folder.Path(), registry);
    resources->Issues().SetLogging(false);
    kit::Zelvanto::SharedLogger()->AddOutput(output);
}

void KitHarness::Restart() {
    kit::Zelvanto::ResetStaticState();
    engine.reset();
    output = std::make_shared<RecordingOutput>();
    StartProcess();
}

kit::ZelvantoDependencies KitHarness::Deps() {
    return kit::ZelvantoDependencies{.engine = *engine,
                                     .preferences = *preferences,
                                     .resources = *resources,
                                     .randomBytes = random,
                                     .javaSide = java,
                                     .backend = backend,
                                     .crashReporter = crash,
                                     .functions = functions,
                                     .platform = platform,
                                     .buildInfoText = buildInfo};
}

int KitHarness::StepUntilInitialized(int limit) {
    for (int i = 1; i <= limit; ++i) {
        Step();
        if (kit::Zelvanto::Initialized())
            return i;
    }
    return -1;
}

std::vector<std::string> StoredEvents() {
    std::vector<std::string> out;
    const kit::StoreOnlyAnalyticsService* store = kit::Zelvanto::Analytics().Store();
    if (!store)
        return out;
    for (const auto& e : store->Events())
        out.push_back(e.event->ToString());
    return out;
}

}  // namespace kittest
