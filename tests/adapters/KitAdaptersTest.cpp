/*
 * Checks the local Java-side helpers, crash records, callable functions and dependency check. Most
 * of them are called directly and answer at once. The dependency check answers on another thread,
 * so its test has to guard or wait for what the callback writes. Files are kept in memory, which
 * also lets a test make every write fail.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "adapters/backend/LocalBackendSdk.h"
#include "adapters/backend/LocalCrashReporter.h"
#include "adapters/backend/LocalFunctionCaller.h"
#include "adapters/javaside/LocalJavaSide.h"
#include "engine/io/MemoryFileService.h"

namespace {

using adapters::LocalJavaSide;

TEST(LocalJavaSideTest, LanguageComesFromTheLocaleEnvironment) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string language;
    };
    // The language is the part before the underscore, in lower case, so FR_fr gives fr. LC_ALL
    // wins over LANG unless it is empty, and C, POSIX or no variable at all fall back to en.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LC_ALL", "pt_BR"}, {"LANG", "de_DE.UTF-8"}}, "pt"},
        {{{"LC_MESSAGES", "ru_RU@euro"}}, "ru"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LC_ALL", ""}, {"LANG", "FR_fr"}}, "fr"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        // Plays the part of getenv: null means the variable is unset, an empty string that it is
        // set to nothing. The returned pointer belongs to the case's map, which outlives the call.
        const auto get = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(LocalJavaSide::LanguageFromLocale(get), c.language);
    }
}

TEST(LocalJavaSideTest, PerformanceClassFromCoresAndMemory) {
    // The ull suffix makes the product 64 bits wide; 8 GiB is 8589934592 and would not fit in 32.
    constexpr uint64_t GiB = 1024ull * 1024 * 1024;
    EXPECT_EQ(LocalJavaSide::PerformanceClassOf(8, 8 * GiB), "High");
    // The weaker of the two numbers decides: 16 cores with 6 GiB reach only Medium, and 2 cores
    // with 16 GiB stay Low.
    EXPECT_EQ(LocalJavaSide::PerformanceClassOf(16, 6 * GiB), "Medium");
    EXPECT_EQ(LocalJavaSide::PerformanceClassOf(4, 4 * GiB), "Medium");
    EXPECT_EQ(LocalJavaSide::PerformanceClassOf(2, 16 * GiB), "Low");
}

TEST(LocalJavaSideTest, AnswersTheKitsHelpersAndNothingElse) {
    LocalJavaSide java;
    const int64_t process =
        java.CallStaticLong(LocalJavaSide::kTimeUtils, "getMillisecondsSinceProcessStart");
    EXPECT_GE(process, 0);
    java.MarkActivityCreated();
    const int64_t activity =
        java.CallStaticLong(LocalJavaSide::kTimeUtils, "getMillisecondsSinceActivityCreation");
    EXPECT_GE(activity, 0);
    // The activity was marked after the process began and its time was read first, so it cannot
    // exceed this later process reading, though both may fall in the same millisecond.
    EXPECT_LE(activity, java.CallStaticLong(LocalJavaSide::kTimeUtils, "getMillisecondsSinceProcessStart"));
    EXPECT_FALSE(java.CallStaticString(LocalJavaSide::kSystemUtils, "getDevicePerformanceClass")->empty());
    // An unknown class throws instead of returning a default, and so does a known class asked for
    // a method it does not have.
    EXPECT_THROW(java.CallStaticLong("com.pendravik.Pendravik", "Init"), adapters::JavaCallError);
    EXPECT_THROW(java.CallStaticString(LocalJavaSide::kTimeUtils, "getSystemLanguage"),
                 adapters::JavaCallError);
}

TEST(LocalCrashReporterTest, KeepsTheLatestRecordsWithKeysAndBreadcrumbs) {
    engine::MemoryFileService files;
    adapters::LocalCrashReporter crash(files);
    crash.SetCustomKey("Zelvanto", "1.5.7");
    crash.Log("before");
    // Five records more than the limit: n0 to n4 are pushed out and n5 becomes the oldest one
    // kept.
    for (size_t i = 0; i < adapters::LocalCrashReporter::kMaxRecords + 5; ++i)
        crash.RecordException("std::runtime_error", "n" + std::to_string(i), "");
    const std::string text = files.Read(adapters::LocalCrashReporter::kDefaultFileName).text;
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    EXPECT_EQ(lines, adapters::LocalCrashReporter::kMaxRecords);
    EXPECT_NE(text.find("\"message\":\"n5\""), std::string::npos);
    // The closing quote in the pattern matters: without it, n4 would also match a record such as
    // n40.
    EXPECT_EQ(text.find("\"message\":\"n4\""), std::string::npos);
    EXPECT_NE(text.find("\"Zelvanto\":\"1.5.7\""), std::string::npos);

    // With collection off a record leaves the file exactly as it was, so the whole text is
    // compared and not just the line count.
    crash.SetCollectionEnabled(false);
    crash.RecordException("x", "not kept", "");
    EXPECT_EQ(files.Read(adapters::LocalCrashReporter::kDefaultFileName).text, text);
}

TEST(LocalFunctionCallerTest, BoundFunctionsAnswerAndOthersFail) {
    adapters::LocalFunctionCaller functions;
    functions.Bind("echo", [](const engine::Json& in) { return in; });
    functions.Bind("broken", [](const engine::Json&) -> engine::Json { throw std::runtime_error("inside"); });
    EXPECT_EQ(functions.Call("echo", {{"a", 1}}).Result()["a"], 1);
    // An exception thrown inside a bound function ends up in the task, the same way as a call to a
    // name that was never bound; neither throws at the caller.
    EXPECT_TRUE(functions.Call("broken", {}).IsFaulted());
    EXPECT_TRUE(functions.Call("exceptionReceiver", {}).IsFaulted());
}

TEST(LocalBackendSdkThreaded, TheCheckAnswersOnAWorkerThread) {
    engine::OutsideOperations outside;
    engine::MemoryFileService files;
    // Zero means that no answer has come yet. The callbacks store different numbers for the
    // expected status and for another one, so a failure shows which of the two happened.
    std::atomic<int> answered{0};
    std::thread::id answeredOn;
    std::mutex mutex;
    {
        adapters::LocalBackendSdk sdk(outside, files);
        sdk.CheckAndFixDependencies([&](adapters::DependencyStatus status) {
            // The thread id is a plain variable written on the worker, so both sides take the
            // mutex for it; the atomic needs no lock.
            std::lock_guard lock(mutex);
            answeredOn = std::this_thread::get_id();
            answered = status == adapters::DependencyStatus::Available ? 1 : 2;
        });
    }  // waits for the check
    EXPECT_EQ(answered.load(), 1);
    std::lock_guard lock(mutex);
    EXPECT_NE(answeredOn, std::this_thread::get_id());

    // With writes failing, the check has to report missing permission. The codes 3 and 4 differ
    // from the 1 that the first check left behind.
    files.FailAllWrites(true);
    adapters::LocalBackendSdk refused(outside, files);
    refused.CheckAndFixDependencies([&](adapters::DependencyStatus status) {
        answered = status == adapters::DependencyStatus::UnavailablePermission ? 3 : 4;
    });
    // This sdk is still alive at the assertion, so its destructor has not waited for the check.
    // The loop polls instead, for at most 200 times 5 ms, about one second.
    for (int i = 0; i < 200 && answered != 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(answered.load(), 3);
}

}  // namespace
