/*
 * Brings the game's configuration up at start: a local copy is applied first, then a fresh
 * document is requested, applied or only checked, and stored for the next start. Local and
 * downloaded text pass through the same reader, and applying a document spreads its values over
 * the library's own fields. The initialized flag marks the end of this phase, not its success: it
 * is also set when no request can be sent or the answer is unusable.
 */
#include "kit/platform/PendravikRemoteConfig.h"

#include <exception>

#include <fmt/format.h>

#include "engine/data/JsonRecord.h"
#include "engine/data/JsonText.h"
#include "engine/io/AsideFile.h"
#include "engine/io/FileService.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "kit/core/ExceptionInfo.h"
#include "kit/core/Zelvanto.h"
#include "kit/platform/Pendravik.h"
#include "kit/platform/PendravikRequests.h"

namespace kit {

namespace {

// The document read whole, with the text of its "game_config" member.
struct ReadDocument {
    PendravikRemoteJSONConfig document;
    std::optional<std::string> gameConfigJson;
};

// The failure when the text is not a configuration document.
std::optional<std::string> Read(std::string_view text, ReadDocument& out) {
    // Fails in two stages, for text that is not JSON and for JSON that does not fit the record.
    // The caller may use the output only when no failure is returned.
    const engine::JsonParseResult parsed = engine::ParseJson(text, {.source = "PendravikRemoteJSONConfig"});
    if (!parsed)
        return "the document is not valid JSON (" + parsed.Describe() + ")";
    const engine::Json& tree = parsed.value;
    const engine::JsonReadResult result =
        engine::ReadJsonTree(tree, out.document, {.source = "PendravikRemoteJSONConfig", .log = false});
    if (!result)
        return result.Describe();
    // Keeps the member as compact JSON text next to the parsed record, so members the record does
    // not know survive in it. The replace handler substitutes invalid UTF-8, where the default one
    // would throw.
    if (const auto member = tree.find("game_config"); member != tree.end())
        out.gameConfigJson = member->dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    return std::nullopt;
}

// Wraps the message for the logger's exception parameter without throwing anything.
std::exception_ptr Failure(const std::string& message) {
    return std::make_exception_ptr(ApplicationException(message));
}

}  // namespace

// The version is part of the name, so after an app update the cache of the older version is no
// longer looked up: game "g1" at 2.0 uses "GameConfig_g1_2.0".
std::string PendravikRemoteConfig::ConfigName(std::string_view gameId, std::string_view appVersion) {
    return "GameConfig_" + std::string(gameId) + "_" + std::string(appVersion);
}

std::optional<std::string> PendravikRemoteConfig::Apply(std::string_view text, bool local) {
    // Reads into a local record first, so a failure returns before any library field has changed
    // and the configuration in force stays.
    ReadDocument read;
    if (auto failure = Read(text, read))
        return failure;
    Pendravik& p = library_;
    p.remoteConfig_ = read.document.game_config;
    p.debugDevice_ = read.document.debug;
    p.mediationDebugger_ = read.document.mediation_debugger;
    p.localization_.Setup(read.document.localization);
    version_ = read.document.version.value_or("");
    // Without a "game_config" member the text from an earlier document stays in place.
    if (read.gameConfigJson)
        p.remoteConfigJson_ = std::move(read.gameConfigJson);
    // Must follow the copies above, because it moves the document they read from.
    remoteJsonConfig_ = std::move(read.document);
    if (local) {
        p.isLocalConfig_ = true;
        Zelvanto::Logger().Log(LoggerOrigin, "Local config loaded");
    }
    return std::nullopt;
}

std::optional<std::string> PendravikRemoteConfig::BuiltInText(const std::string& name) {
    engine::ResourceStore& resources = library_.deps_.resources;
    // The first name that exists wins, and the others are not looked at.
    for (const std::string& file : {name + ".json", name, name + ".txt"}) {
        if (resources.Exists(file))
            return resources.ReadText(file);
    }
    return std::nullopt;
}

void PendravikRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& appVersion) {
    ILoggerService& logger = Zelvanto::Logger();
    engine::IFileService& files = library_.deps_.files;
    const std::string name = ConfigName(gameId, appVersion);
    std::string text;
    bool fromCache = false;
    if (files.Exists(name)) {
        const engine::FileText read = files.Read(name);
        if (read.Ok()) {
            text = read.text;
            fromCache = true;
        } else {
            logger.LogError(LoggerOrigin, "LoadLocalGameConfig exception: " + read.status.message);
        }
    }
    // Reached with no cache, an unreadable one or an empty one; all three fall back to the
    // built-in copy. Clearing the flag matters below, where only a text from the cache is set
    // aside.
    if (text.empty()) {
        text = BuiltInText(name).value_or("");
        fromCache = false;
    }
    // With no local copy at all the start goes on without one, and nothing is logged.
    if (text.empty())
        return;
    std::optional<std::string> failure = Apply(text, true);
    if (!failure)
        return;
    logger.LogError(LoggerOrigin, "LoadLocalGameConfig Resources exception: " + *failure, Failure(*failure));
    // The built-in copy was the last resort, so there is nothing left to try.
    if (!fromCache)
        return;
    // A broken cache would break every later start too: it is kept aside, and the built-in copy
    // stands in.
    engine::KeepAside(files, name, library_.deps_.engine.WallClock());
    const std::string builtIn = BuiltInText(name).value_or("");
    if (builtIn.empty())
        return;
    if ((failure = Apply(builtIn, true)))
        logger.LogError(LoggerOrigin, "LoadLocalGameConfig Resources exception: " + *failure,
                        Failure(*failure));
}

// Writes the text as given, without checking it. The routine calls this only after the same text
// has been read successfully.
bool PendravikRemoteConfig::EmbedConfig(std::string_view text, const std::string& gameId) {
    const std::string name = ConfigName(gameId, library_.OwnAppVersion());
    const engine::FileStatus status = library_.deps_.files.Write(name, text);
    if (!status)
        Zelvanto::Logger().LogError(LoggerOrigin, "EmbedConfig exception: " + status.message);
    return status.Ok();
}

std::string PendravikRemoteConfig::GetEndPoint() {
    const Pendravik& p = library_;
    const int requestId = p.deps_.engine.Random().Range(100000000, 900000000);
    // The device ids are percent-encoded because a raw "&" in one would begin a new query
    // parameter: "a&b" is sent as "a%26b".
    return p.deps_.server.ConfigHost + "/mobile/configs/" + p.GameId() + "/" + p.OwnAppVersion() +
           "?request_id=" + std::to_string(requestId) +
           "&device_idfa=" + PendravikRequests::UrlEncode(p.deviceIDFA_) +
           "&device_id=" + PendravikRequests::UrlEncode(p.deviceId_);
}

engine::Routine PendravikRemoteConfig::RemoteConfigRoutine(bool firstConfigLoaded) {
    // Taken once, before the wait, so the local copy and the cache clean-up after the answer use
    // the same names.
    const std::string gameId = library_.GameId();
    const std::string appVersion = library_.OwnAppVersion();
    LoadLocalGameConfig(gameId, appVersion);
    // Lets the start go on before the request is even sent, whether or not a local copy was found.
    if (firstConfigLoaded)
        initialized_ = true;

    engine::HttpClient* http = library_.deps_.http;
    const std::string url = GetEndPoint();
    // Checked before the request is built, since the request will carry the app's token.
    if (!PendravikRequests::MayCarryToken(url)) {
        Zelvanto::Logger().LogError(LoggerOrigin,
                                    "Error: the configuration host is not HTTPS; the request is not sent");
        initialized_ = true;
        co_return;
    }
    if (!http) {
        Zelvanto::Logger().LogError(LoggerOrigin, "Error: no web requests in this build");
        initialized_ = true;
        co_return;
    }
    const engine::Task<engine::HttpResponse> sent =
        http->SendAsync(PendravikRequests::Authorized(url, library_.deps_.server.AppToken, RequestTimeout));
    co_await sent;
    const engine::HttpResponse response = sent.Result();

    // Only these two failures are handled as having no answer. Others, such as an HTTP error
    // status, go to the branch below, where anything but 200 leaves both the configuration and the
    // cache alone.
    if (response.failure == engine::HttpFailure::Connection ||
        response.failure == engine::HttpFailure::DataProcessing) {
        Zelvanto::Logger().LogError(LoggerOrigin, "Error: " + response.error);
    } else {
        Zelvanto::Logger().Log(LoggerOrigin,
                               fmt::format("Configuration response: {} bytes", response.bytesReceived));
        if (response.status == 200) {
            std::optional<std::string> failure;
            if (firstConfigLoaded) {
                // Not applied now, but checked: the cache must hold a document the next start can read.
                ReadDocument probe;
                failure = Read(response.body, probe);
            } else {
                failure = Apply(response.body, false);
                if (failure) {
                    // The failed document has changed nothing in the library. The cache is deleted
                    // before the reload, so the reload finds none and turns to the built-in copy.
                    const std::string name = ConfigName(gameId, appVersion);
                    if (library_.deps_.files.Exists(name))
                        library_.deps_.files.Delete(name);
                    LoadLocalGameConfig(gameId, appVersion);
                } else {
                    // Recorded only when a download has really been applied, not when it was
                    // merely checked.
                    library_.SaveFirstRemoteConfigLoaded();
                }
            }
            if (failure) {
                Zelvanto::Logger().LogError(LoggerOrigin, "Failed to download remote config",
                                            Failure(*failure));
            } else {
                // Stored only after the document has been read, so a broken download does not
                // replace a good cache.
                EmbedConfig(response.body, gameId);
            }
        }
    }
    // When the start waits for the download, this comes after applying and caching, so a caller
    // that sees the flag set also sees the new values.
    initialized_ = true;
}

}  // namespace kit
