/*
 * Answers the game's requests for documents, queries and functions as JSON over HTTP or HTTPS. The
 * constructor chooses the server type, sets its limits and registers the routes; after that Bind
 * has to succeed before Listen, and Stop makes Listen return. Handlers run inside a shared wrapper
 * that turns exceptions into error answers. The helpers check a request's parts and throw Refused
 * on bad input, so a handler reads straight through and answers only when the backend call has
 * returned.
 */
#include "app/backend/BackendHttpServer.h"

#include <httplib.h>

#include <cstdio>
#include <stdexcept>

#include "adapters/backend/BackendFunctions.h"
#include "adapters/backend/BackendWire.h"
#include "adapters/backend/DocumentStore.h"
#include "app/backend/PgConnection.h"
#include "app/backend/PostgresBackend.h"

namespace backend {

namespace {

using adapters::BackendRefusal;
using adapters::BackendWire;
using engine::Json;

// A request the server answers with a status and {"error"}.
struct Refused {
    // The struct does not derive from std::exception, so a catch of that type would miss it. Code
    // that throws it has to run inside the handle wrapper in Routes.
    int status;
    std::string why;
};

void Answer(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// A kind without a case here is answered as 500, so a new kind needs its own line.
int StatusOf(BackendRefusal::Kind kind) {
    switch (kind) {
        case BackendRefusal::Kind::BadRequest: return 400;
        case BackendRefusal::Kind::PermissionDenied: return 403;
        case BackendRefusal::Kind::NotFound: return 404;
        case BackendRefusal::Kind::VersionConflict: return 409;
    }
    return 500;
}

// Arrays and bare values are refused along with malformed text, because callers go on to use find
// and value, and value throws on anything but an object.
Json BodyOf(const httplib::Request& req) {
    engine::JsonParseResult parsed = engine::ParseJson(req.body);
    if (!parsed || !parsed.value.is_object())
        throw Refused{400, "the body must be a JSON object"};
    return std::move(parsed.value);
}

// The version goes out with the fields so that a client can send it back as ifVersion with a later
// write.
Json DocumentJson(const adapters::DocumentSnapshot& s) {
    return Json{{"path", s.path}, {"exists", s.exists}, {"fields", BackendWire::ToWire(s.data)}, {"version", s.version}};
}

Json DocumentsJson(const std::vector<adapters::DocumentSnapshot>& found) {
    Json out = Json::array();
    for (const auto& s : found)
        out.push_back(DocumentJson(s));
    return Json{{"documents", std::move(out)}};
}

// "Bearer abc" gives "abc". A missing header, another scheme, a differently cased prefix or
// nothing after the prefix all give an empty string, which callers treat as having no token.
std::string BearerToken(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    if (header.size() <= kBearer.size() || header.compare(0, kBearer.size(), kBearer) != 0)
        return "";
    return header.substr(kBearer.size());
}

// Used for a whole request body and for a single item of a commit, so both take fields by the same
// rules. Missing fields are refused; an empty map passes this check.
Json FieldsOf(const Json& body) {
    const auto it = body.find("fields");
    if (it == body.end() || !it->is_object())
        throw Refused{400, "fields must be a map"};
    std::optional<Json> fields = BackendWire::FromWire(*it);
    if (!fields)
        throw Refused{400, "a field holds a malformed special value"};
    return std::move(*fields);
}

// Missing and null both mean that no version is required, while 0 is passed on as a real
// requirement. The type is tested before the value is read, since reading text as a number would
// throw and be answered as 500 instead of 400. A fraction such as 3.0 is refused too.
std::optional<int64_t> IfVersionOf(const Json& body) {
    const auto it = body.find("ifVersion");
    if (it == body.end() || it->is_null())
        return std::nullopt;
    if (!it->is_number_integer() || it->get<int64_t>() < 0)
        throw Refused{400, "ifVersion must be a whole number"};
    return it->get<int64_t>();
}

// Only collection is required. Parts that are left out, or null for orderBy and limit, keep the
// defaults of DocumentQuery.
adapters::DocumentQuery QueryOf(const Json& body) {
    adapters::DocumentQuery query;
    const auto collection = body.find("collection");
    if (collection == body.end() || !collection->is_string())
        throw Refused{400, "collection must be text"};
    query.collection = collection->get<std::string>();
    if (const auto equal = body.find("equal"); equal != body.end()) {
        if (!equal->is_object())
            throw Refused{400, "equal must be a map"};
        for (const auto& [field, value] : equal->items()) {
            // Text, numbers, booleans and null may be compared; maps and lists may not. The field
            // name is checked here as well, before it goes into the query.
            if (!adapters::DocumentPath::ValidName(field) || value.is_object() || value.is_array())
                throw Refused{400, "equal takes plain values by field name"};
            query.equalTo.emplace_back(field, value);
        }
    }
    if (const auto order = body.find("orderBy"); order != body.end() && !order->is_null()) {
        if (!order->is_string() || !adapters::DocumentPath::ValidName(order->get<std::string>()))
            throw Refused{400, "orderBy must be a field name"};
        // A missing descending counts as true. A request with false is refused rather than
        // answered in the wrong order.
        if (body.value("descending", true) != true)
            throw Refused{400, "only descending order is served"};
        query.orderByDescending = order->get<std::string>();
    }
    if (const auto limit = body.find("limit"); limit != body.end() && !limit->is_null()) {
        // The sign is checked on the signed value before it is read as size_t, where -1 would turn
        // into a huge limit.
        if (!limit->is_number_integer() || limit->get<int64_t>() < 0 || limit->get<int64_t>() > 1000)
            throw Refused{400, "limit must be 0 to 1000"};
        query.limit = limit->get<size_t>();
    }
    return query;
}

}  // namespace

BackendHttpServer::BackendHttpServer(PostgresBackend& backend, const BackendHttpSettings& settings)
    : backend_(backend),
      settings_(settings),
      players_(settings.playerRequestsPerSecond, settings.playerBurst),
      anonymous_(settings.anonymousReportsPerSecond, settings.anonymousBurst) {
    // ParseBackendOptions makes the same check, but settings can also reach this constructor
    // without going through it.
    if (settings.tlsCert.empty() != settings.tlsKey.empty())
        throw std::runtime_error("--tls-cert and --tls-key go together");
    if (!settings.tlsCert.empty()) {
        // SSLServer derives from Server, so the rest of the class works through one pointer. Its
        // constructor does not throw on a bad certificate or key, which is why is_valid has to be
        // asked.
        auto ssl = std::make_unique<httplib::SSLServer>(settings.tlsCert.c_str(), settings.tlsKey.c_str());
        if (!ssl->is_valid())
            throw std::runtime_error("cannot load the TLS certificate or key");
        server_ = std::move(ssl);
        tls_ = true;
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // httplib calls this factory when it starts listening and takes ownership of the pool, hence
    // the bare new. The thread count is copied into the lambda.
    server_->new_task_queue = [threads = settings.threads] { return new httplib::ThreadPool(threads); };
    // httplib turns away bodies over 65,536 bytes itself, before a handler sees them.
    server_->set_payload_max_length(kMaxBody);
    // Ten seconds for reading and for writing, so a stalled client does not keep a worker thread
    // for good.
    server_->set_read_timeout(10, 0);
    server_->set_write_timeout(10, 0);
    Routes();
}

// Stop only asks Listen to return. A caller that runs Listen on another thread has to join that
// thread before destroying the server.
BackendHttpServer::~BackendHttpServer() {
    Stop();
}

// For port 0 the result is the port the system picked, so callers have to use the returned number
// and not the one they passed. Any other port comes back unchanged on success.
int BackendHttpServer::Bind(const std::string& host, int port) {
    if (port == 0)
        return server_->bind_to_any_port(host);
    return server_->bind_to_port(host, port) ? port : -1;
}

void BackendHttpServer::Listen() {
    server_->listen_after_bind();
}

void BackendHttpServer::Stop() {
    if (server_)
        server_->stop();
}

bool BackendHttpServer::Running() const {
    return server_ && server_->is_running();
}

// The routes outlive this call, so the local lambdas are captured by value. They also hold this,
// which ties them to the server object's lifetime.
void BackendHttpServer::Routes() {
    // Every handler answers its refusals as {"error"} with their status; the database's own reasons
    // stay in the server's log.
    auto handle = [](auto body) {
        return [body](const httplib::Request& req, httplib::Response& res) {
            // The most general catch stands last; placed first, it would also take any refusal
            // type derived from std::exception and answer it as 500.
            try {
                body(req, res);
            } catch (const Refused& r) {
                Answer(res, r.status, Json{{"error", r.why}});
            } catch (const BackendRefusal& r) {
                Answer(res, StatusOf(r.GetKind()), Json{{"error", r.what()}});
            } catch (const std::exception& e) {
                std::fprintf(stderr, "anvilworks-backend: %s %s failed: %s\n", req.method.c_str(), req.path.c_str(),
                             e.what());
                Answer(res, 500, Json{{"error", "internal error"}});
            }
        };
    };
    // The token's player, within its rate.
    auto player = [this](const httplib::Request& req) {
        // The token is resolved first because the rate is counted by uid: all tokens of one player
        // share one allowance, and an unknown token gets 401 without using any.
        const std::optional<std::string> uid = backend_.Authenticate(BearerToken(req));
        if (!uid)
            throw Refused{401, "sign in first"};
        if (!players_.Allow(*uid))
            throw Refused{429, "too many requests"};
        return *uid;
    };

    server_->Post("/v1/auth/anonymous", handle([this](const httplib::Request&, httplib::Response& res) {
        const PostgresBackend::Credentials made = backend_.SignIn();
        Answer(res, 200, Json{{"uid", made.uid}, {"token", made.token}});
    }));

    // Exactly two parts, neither holding a slash or colon: "/v1/documents/a/b" becomes the path
    // "a/b".
    const std::string document = R"(/v1/documents/([^/:]+)/([^/:]+))";
    server_->Get(document, handle([this, player](const httplib::Request& req, httplib::Response& res) {
        const std::string uid = player(req);
        const std::string path = std::string(req.matches[1]) + "/" + std::string(req.matches[2]);
        // One path is asked for, so the first snapshot is the answer. at throws on an empty list,
        // which ends as a 500 instead of a read out of bounds.
        Answer(res, 200, DocumentJson(backend_.Get(uid, {path}).at(0)));
    }));
    // PATCH and PUT share this handler and differ only in merge. The player check comes before the
    // body is parsed, so a request without a valid token is refused without that work.
    auto write = [this, player](bool merge) {
        return [this, player, merge](const httplib::Request& req, httplib::Response& res) {
            const std::string uid = player(req);
            const Json body = BodyOf(req);
            adapters::DocumentWrite w;
            w.kind = adapters::DocumentWrite::Kind::Set;
            w.path = std::string(req.matches[1]) + "/" + std::string(req.matches[2]);
            w.data = FieldsOf(body);
            w.merge = merge;
            w.requiredVersion = IfVersionOf(body);
            Answer(res, 200, DocumentJson(backend_.Commit(uid, {w}).at(0)));
        };
    };
    server_->Patch(document, handle(write(true)));
    server_->Put(document, handle(write(false)));

    server_->Post("/v1/documents:batchGet", handle([this, player](const httplib::Request& req, httplib::Response& res) {
        const std::string uid = player(req);
        const Json body = BodyOf(req);
        const auto paths = body.find("paths");
        // An empty list is accepted here, unlike in commit, which needs at least one write.
        if (paths == body.end() || !paths->is_array() || paths->size() > 100)
            throw Refused{400, "paths must be a list of at most 100"};
        std::vector<std::string> texts;
        for (const Json& p : *paths) {
            if (!p.is_string())
                throw Refused{400, "a path is text"};
            texts.push_back(p.get<std::string>());
        }
        Answer(res, 200, DocumentsJson(backend_.Get(uid, texts)));
    }));

    server_->Post("/v1/documents:commit", handle([this, player](const httplib::Request& req, httplib::Response& res) {
        const std::string uid = player(req);
        const Json body = BodyOf(req);
        const auto writes = body.find("writes");
        if (writes == body.end() || !writes->is_array() || writes->empty() || writes->size() > 100)
            throw Refused{400, "writes must be a list of 1 to 100"};
        // The whole batch is checked before Commit is called, so one malformed item refuses the
        // request before anything is handed to the backend.
        std::vector<adapters::DocumentWrite> batch;
        for (const Json& item : *writes) {
            if (!item.is_object() || !item.contains("path") || !item.at("path").is_string())
                throw Refused{400, "a write names its path"};
            adapters::DocumentWrite w;
            // A write without a kind is a set, and merge is off unless the item turns it on.
            const std::string kind = item.value("kind", "set");
            if (kind != "set" && kind != "update")
                throw Refused{400, "a write is a set or an update"};
            w.kind = kind == "update" ? adapters::DocumentWrite::Kind::Update : adapters::DocumentWrite::Kind::Set;
            w.path = item.at("path").get<std::string>();
            w.data = FieldsOf(item);
            w.merge = item.value("merge", false) == true;
            w.requiredVersion = IfVersionOf(item);
            batch.push_back(std::move(w));
        }
        Answer(res, 200, DocumentsJson(backend_.Commit(uid, batch)));
    }));

    server_->Post("/v1/query", handle([this, player](const httplib::Request& req, httplib::Response& res) {
        const std::string uid = player(req);
        Answer(res, 200, DocumentsJson(backend_.Query(uid, QueryOf(BodyOf(req)))));
    }));

    server_->Post(R"(/v1/functions/([A-Za-z0-9_]+))",
                  handle([this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        std::optional<std::string> caller;
        const std::string token = BearerToken(req);
        // Only kExceptionReceiver may be called without a token, and then it is limited by remote
        // address with caller left empty. If a token is sent it is checked even for that function,
        // so a bad one gives 401 and does not fall back to an anonymous report.
        if (!token.empty() || name != adapters::BackendFunctions::kExceptionReceiver) {
            caller = backend_.Authenticate(token);
            if (!caller)
                throw Refused{401, "sign in first"};
            if (!players_.Allow(*caller))
                throw Refused{429, "too many requests"};
        } else if (!anonymous_.Allow("report:" + req.remote_addr)) {
            throw Refused{429, "too many requests"};
        }
        const Json body = BodyOf(req);
        // Missing data is taken as an empty object, so functions without arguments can be called
        // with a body of {}.
        std::optional<Json> data = BackendWire::FromWire(body.value("data", Json::object()));
        if (!data)
            throw Refused{400, "data holds a malformed special value"};
        try {
            // A refusal by the function is part of its result and is answered as 200 with
            // {"error"}: PermissionDenied does not become 403 here. NotFound alone is thrown on,
            // and the handle wrapper answers it as 404.
            Answer(res, 200, Json{{"data", BackendWire::ToWire(backend_.CallFunction(name, caller, *data))}});
        } catch (const BackendRefusal& r) {
            if (r.GetKind() == BackendRefusal::Kind::NotFound)
                throw;
            Answer(res, 200, Json{{"error", r.what()}});
        }
    }));
}

}  // namespace backend
