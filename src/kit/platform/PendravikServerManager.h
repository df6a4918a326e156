#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace kit {

class Pendravik;

// The studio's server time from its info endpoint.
struct PendravikServerTime {
    int64_t ts_int = -1;
    template <class V>
    void Visit(V& v) {
        v("ts_int", ts_int);
    }
};

class PendravikServerManager {
public:
    static constexpr double RequestTimeout = 3.0;

    explicit PendravikServerManager(Pendravik& library) : library_(library) {}

    // Unix seconds, or -1 when there is no good answer; completes when the request has ended.
    engine::Task<int64_t> GetServerTime();

private:
    Pendravik& library_;
};

}  // namespace kit
