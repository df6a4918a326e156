#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/net/HttpTypes.h"

namespace engine {

class Engine;

// HTTP GET, HEAD, POST, PUT and PATCH over libcurl on worker threads. Each response is handed to its callback on the
// main thread at the end of a frame; while a request is in flight the virtual clock holds, and under
// it an answer within its time-out comes at the end of the frame after the one that sent it.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Engine& engine, size_t workers = 4);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Aborts what is in flight; callbacks of aborted requests never run.
    ~HttpClient();

    void Send(HttpRequest request, Callback onDone);
    // The same as a task: it completes with the response (failures included) on the main thread.
    Task<HttpResponse> SendAsync(HttpRequest request);

    // Blocking, on the calling thread; what the workers run.
    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* abort = nullptr);

private:
    struct Job {
        HttpRequest request;
        Callback onDone;
        uint64_t operation;
    };

    void WorkerLoop();

    Engine& engine_;
    std::shared_ptr<std::atomic<bool>> alive_;
    std::atomic<bool> abort_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::unordered_set<uint64_t> performing_;  // operations taken by a worker
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
