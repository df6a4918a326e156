/*
 * Provides the recorders and the harness on which the kit tests run. KitHarness plays a process:
 * StartProcess clears the kit's static state and builds a new engine, preferences and resource
 * store, while files, bound functions and collected reports live on across Restart. Tests pass
 * Deps() to the kit, step the engine and then read the recorded lines, reports and events through
 * the search helpers.
 */
#include "KitTestSupport.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/LazyAnalyticsService.h"
#include "kit/core/ExceptionInfo.h"

namespace kittest {

// Marks the line with "E:" and appends the exception's text, so "failed" with the cause "refused"
// becomes "E:failed <refused>". Without an exception there are no brackets.
void RecordingOutput::LogError(const std::string& line, const std::exception_ptr& error) {
    Add("E:" + line + (error ? " <" + kit::ExceptionMessage(error) + ">" : std::string()));
}

// Compares the whole line unless prefix is set, so a line that ends in a changing value such as a
// time needs the prefix form.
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
        // Position 0 limits the match to the start of the line; a hit further in does not count.
        if (lines[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

KitHarness::KitHarness(std::string settings) {
    folder.Write("ZelvantoSettings.json", settings);
    // Captures this, so the harness must stay at one address. It is bound once, outside
    // StartProcess, and therefore keeps filling the same reports after a Restart.
    functions.Bind("exceptionReceiver", [this](const engine::Json& data) {
        reports.push_back(data);
        return engine::Json::object();
    });
    StartProcess();
}

KitHarness::~KitHarness() {
    // The kit lets go of its state while the engine still exists. The second reset clears whatever
    // the engine's destruction may have set again, so the next test starts without it.
    kit::Zelvanto::ResetStaticState();
    engine.reset();
    kit::Zelvanto::ResetStaticState();
}

void KitHarness::StartProcess() {
    kit::Zelvanto::ResetStaticState();
    // The engine comes first because the preferences use its wall clock. They read the same files
    // as before, which is how stored values survive a restart.
    engine = std::make_unique<engine::Engine>();
    preferences = std::make_unique<engine::Preferences>(files, engine->WallClock());
    resources = std::make_unique<engine::ResourceStore>(folder.Path(), registry);
    resources->Issues().SetLogging(false);
    // Added after the reset and before a test calls Create, so the kit's first lines are recorded
    // too.
    kit::Zelvanto::SharedLogger()->AddOutput(output);
}

void KitHarness::Restart() {
    kit::Zelvanto::ResetStaticState();
    engine.reset();
    // A new recorder: checks after a restart see only the new run, while a pointer taken earlier
    // still holds the old lines.
    output = std::make_shared<RecordingOutput>();
    StartProcess();
}

// Built from the current engine, preferences and resources, so it has to be taken again after a
// Restart.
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
                                     .hostedAnalytics = hosted,
                                     .buildInfoText = buildInfo};
}

// Returns the number of the step that completed the start, counted from 1, or -1 if limit steps
// were not enough. At least one step runs when limit is positive, even if the kit is already
// initialized.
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
    // An empty result can mean no events or no store.
    if (!store)
        return out;
    for (const auto& e : store->Events())
        out.push_back(e.event->ToString());
    return out;
}

}  // namespace kittest

namespace kittest {

std::vector<std::string> RecordingHostedAnalytics::Logged::ParameterNames() const {
    std::vector<std::string> out;
    for (const auto& p : parameters)
        out.push_back(p.name);
    return out;
}

bool RecordingHostedAnalytics::Logged::Has(const std::string& parameter) const {
    for (const auto& p : parameters) {
        if (p.name == parameter)
            return true;
    }
    return false;
}

// Gives any value type as text, so an integer 7 becomes "7". An absent parameter gives the same
// result as an empty one; Has tells them apart.
std::string RecordingHostedAnalytics::Logged::Value(const std::string& parameter) const {
    for (const auto& p : parameters) {
        if (p.name == parameter)
            return std::visit([](const auto& v) { return fmt::format("{}", v); }, p.value);
    }
    return {};
}

std::vector<std::string> RecordingHostedAnalytics::Names() const {
    std::vector<std::string> out;
    for (const auto& e : Events())
        out.push_back(e.name);
    return out;
}

RecordingHostedAnalytics::Logged RecordingHostedAnalytics::Last(const std::string& name) const {
    const auto events = Events();
    // Walks backwards, so the newest of several events with the same name is returned.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name == name)
            return *it;
    }
    // ASSERT and FAIL cannot be used in a function that returns a value. This marks the test as
    // failed but lets it go on with an empty event.
    ADD_FAILURE() << "no hosted event " << name;
    return {};
}

// Names still in the builder's static queue, in queue order; they have not reached the hosted
// recorder.
std::vector<std::string> WaitingHostedEvents() {
    std::vector<std::string> out;
    for (const auto& e : kit::FirebaseEventBuilder::QueuedEvents())
        out.push_back(e.Name);
    return out;
}

}  // namespace kittest
