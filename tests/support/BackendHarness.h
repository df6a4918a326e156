#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "adapters/backend/BackendFunctions.h"
#include "adapters/backend/EmbeddedBackendClient.h"
#include "adapters/backend/EmbeddedBackendServer.h"
#include "engine/async/Task.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"

namespace testsupport {

// Steps the engine's virtual clock until the task ends (at most `maxSeconds` of it).
template <typename T>
bool StepUntilDone(engine::VirtualClockDriver& driver, const engine::Task<T>& task, double maxSeconds = 30) {
    return driver.RunUntil([&] { return task.IsDone(); }, maxSeconds);
}

// The embedded backend in a folder of its own, with its functions bound.
struct EmbeddedBackend {
    EmbeddedBackend(engine::Engine& engine, const std::filesystem::path& dataFolder) : server(engine, dataFolder) {
        adapters::BackendFunctions::BindAll(server);
    }
    std::unique_ptr<adapters::EmbeddedBackendClient> Connect(const std::string& device) {
        return server.Connect(device, randomBytes);
    }

    engine::SecureRandomBytes randomBytes;
    adapters::EmbeddedBackendServer server;
};

}  // namespace testsupport
