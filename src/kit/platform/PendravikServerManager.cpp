/*
 * Asks the info endpoint for the server's time and hands the answer back as a task. Failures do
 * not surface as exceptions from the callback: a missing client, a refused address, a bad status
 * and an unreadable body all complete the task with -1.
 */
#include "kit/platform/PendravikServerManager.h"

#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"
#include "engine/net/HttpClient.h"
#include "kit/platform/Pendravik.h"
#include "kit/platform/PendravikRequests.h"

namespace kit {

engine::Task<int64_t> PendravikServerManager::GetServerTime() {
    engine::TaskCompletionSource<int64_t> answer;
    engine::HttpClient* http = library_.deps_.http;
    const std::string url = library_.deps_.server.InfoHost + "/info";
    if (!http || !PendravikRequests::MayCarryToken(url)) {
        engine::Console::LogError(http ? "Server time: the info host is not HTTPS; the request is not sent"
                                       : "Server time: no web requests in this build");
        // The task is completed before it is returned, so a caller awaiting it does not wait for
        // an answer that cannot come.
        answer.TrySetResult(int64_t{-1});
        return answer.GetTask();
    }
    http->Send(PendravikRequests::Authorized(url, library_.deps_.server.AppToken, RequestTimeout),
               [answer](const engine::HttpResponse& response) {
                   // Any status other than 200 counts as no answer, even another successful one.
                   if (!response.Succeeded() || response.status != 200) {
                       answer.TrySetResult(int64_t{-1});
                       return;
                   }
                   PendravikServerTime time;
                   const engine::JsonReadResult read =
                       engine::ReadJson(response.body, time, {.source = "PendravikServerTime", .log = false});
                   if (!read) {
                       engine::Console::Log("Error parsing server response: " + read.Describe());
                       answer.TrySetResult(int64_t{-1});
                       return;
                   }
                   answer.TrySetResult(time.ts_int);
               });
    return answer.GetTask();
}

}  // namespace kit
