/*
 * Runs HTTP requests through libcurl on a pool of worker threads and posts the responses to the
 * main thread. Send begins an outside operation and queues a job; WorkerLoop takes it, calls the
 * blocking Perform, posts the callback and ends the operation. mutex_ guards queue_, performing_
 * and stopping_, while the atomics abort_ and alive_ let the destructor stop transfers and silence
 * callbacks already posted.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cmath>

#include "engine/runtime/Engine.h"

namespace engine {

namespace {

void GlobalInit() {
    // A function-local static is initialized once even when several threads arrive together, so
    // Perform may call this from any of them.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

// curl may call this many times for one body, so the pieces are appended. Returning less than was
// offered would make curl fail with a write error.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<HttpResponse*>(user);
    r->body.append(data, size * count);
    r->bytesReceived += size * count;
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<HttpResponse*>(user);
    std::string line(data, size * count);
    const auto colon = line.find(':');
    // Split at the first colon only: "Host: a:80" gives "Host" and "a:80". Repeated names stay
    // separate entries, in order of arrival.
    if (colon != std::string::npos) {
        auto trim = [](std::string s) {
            const auto b = s.find_first_not_of(" \t\r\n");
            const auto e = s.find_last_not_of(" \t\r\n");
            return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
        };
        r->headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    } else if (line.rfind("HTTP/", 0) == 0) {
        r->headers.clear();  // a new response (after a redirect or 100-continue)
    }
    return size * count;
}

// A non-zero result makes curl abort the transfer, which Perform then reports as a Connection
// failure. Without a flag the transfer runs on.
int OnProgress(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* flag = static_cast<const std::atomic<bool>*>(abort);
    return flag && flag->load() ? 1 : 0;
}

}  // namespace

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* abort) {
    GlobalInit();
    HttpResponse r;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        r.done = true;
        r.failure = HttpFailure::Connection;
        r.error = "could not create an HTTP handle";
        return r;
    }
    CURL* h = curl.get();
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    // Keeps curl from using signals for time-outs, which does not work with several threads
    // transferring at once.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &r);
    // curl leaves progress callbacks off by default; without this OnProgress would not run and
    // abort would go unnoticed.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abort));
    if (request.method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST" || request.method == "PUT" || request.method == "PATCH") {
        // POSTFIELDS alone would send a POST; the custom verb lets PUT and PATCH share this path.
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // curl keeps this pointer without copying, so request.body must stay unchanged until the
        // transfer is over. The explicit size lets the body hold zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // A redirect must not turn the write into a GET or send it elsewhere.
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    } else if (request.method != "GET") {
        r.done = true;
        r.failure = HttpFailure::Connection;
        r.error = "unsupported HTTP method " + request.method;
        return r;
    }
    if (request.timeoutSeconds > 0) {
        // Rounded up because curl reads 0 as no time-out: 0.0004 s becomes 1 ms instead of 0.
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::ceil(request.timeoutSeconds * 1000.0)));
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    // curl does not copy the list, so it has to outlive curl_easy_perform; this owner frees it on
    // return.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(headers, curl_slist_free_all);
    if (headers)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);

    const CURLcode code = curl_easy_perform(h);
    r.done = true;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
        // These two codes mean that data arrived but could not be taken in; other codes, time-outs
        // and aborts among them, count as Connection.
        r.failure = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING
                        ? HttpFailure::DataProcessing
                        : HttpFailure::Connection;
        r.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (r.status >= 400) {
        r.failure = HttpFailure::Protocol;
        r.error = "HTTP/1.1 " + std::to_string(r.status);
    }
    return r;
}

HttpClient::HttpClient(Engine& engine, size_t workers)
    : engine_(engine), alive_(std::make_shared<std::atomic<bool>>(true)) {
    GlobalInit();
    for (size_t i = 0; i < workers; ++i)
        workers_.emplace_back([this] { WorkerLoop(); });
}

// Clears alive_ first, so callbacks already posted do nothing, then sets abort_ to break off
// running transfers. Queued operations are ended here, since no worker will take them; those being
// performed are released here and ended by their workers. The joins come after the lock is
// dropped, because a finishing worker needs mutex_ to leave performing_.
HttpClient::~HttpClient() {
    alive_->store(false);
    abort_ = true;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const Job& j : queue_)
            engine_.Outside().End(j.operation);
        queue_.clear();
        for (uint64_t op : performing_)
            engine_.Outside().Release(op);
    }
    wake_.notify_all();
    for (auto& t : workers_)
        t.join();
}

void HttpClient::Send(HttpRequest request, Callback onDone) {
    {
        std::lock_guard lock(mutex_);
        // Taken in queue order: the gate lets answers through in the order their operations began.
        const uint64_t op = engine_.Outside().Begin(request.timeoutSeconds);
        queue_.push_back(Job{std::move(request), std::move(onDone), op});
    }
    wake_.notify_one();
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
    TaskCompletionSource<HttpResponse> source;
    // The task is completed by this callback alone, so destroying the client first leaves it
    // without a result from here.
    Send(std::move(request), [source](const HttpResponse& r) { source.TrySetResult(r); });
    return source.GetTask();
}

void HttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping wins over waiting jobs.
            if (stopping_)
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
            // Done under the same lock as the pop, so the destructor finds the operation in either
            // queue_ or performing_.
            performing_.insert(job.operation);
        }
        // Runs without the lock, so Send and the other workers are not held up by a slow transfer.
        auto response = std::make_shared<HttpResponse>(Perform(job.request, &abort_));
        // Under a virtual clock the answer is handed over between frames: a fast one lands in the
        // same frame as a slow one.
        if (!abort_)
            engine_.Outside().PassGate(job.operation);
        // Read again, as the client may have begun to shut down while this thread was at the gate.
        if (!abort_) {
            // Queued before the operation ends, so a held clock finds the answer waiting.
            engine_.MainThread().Post([alive = alive_, cb = std::move(job.onDone), response] {
                if (alive->load() && cb)
                    cb(*response);
            });
        }
        {
            std::lock_guard lock(mutex_);
            // Erased before End, so the destructor does not release an operation that has already
            // ended.
            performing_.erase(job.operation);
        }
        engine_.Outside().End(job.operation);
    }
}

}  // namespace engine
