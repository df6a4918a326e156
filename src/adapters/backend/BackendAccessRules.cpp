/*
 * Decides whether a client may read a collection or write a document, giving an empty text for yes
 * and the reason for no. Both checks first require a signed-in user. Reads are then matched
 * against a fixed list of collections, while writes branch by path to the profile, league or
 * server time rule, and whatever no branch takes is refused. The checks keep no state, so the
 * order of calls does not matter.
 */
#include "adapters/backend/BackendAccessRules.h"

#include <array>

#include "adapters/backend/BackendLeagues.h"

namespace adapters {

namespace {

constexpr std::array<std::string_view, 3> kReadable = {"users", "leaderboard", "config"};

// Demands exactly three maps but no particular key in them: an empty map passes, {"level": 2}
// passes, {"level": 2.0} fails because it is not stored as an integer. The first offence found is
// the one reported.
std::string CheckItems(const engine::Json& items, std::string_view field) {
    if (!items.is_array() || items.size() != BackendAccessRules::kItemEntries)
        return std::string(field) + " must hold three entries";
    for (const engine::Json& entry : items) {
        if (!entry.is_object())
            return std::string(field) + " entries must be maps";
        for (const auto& [key, value] : entry.items()) {
            if (key != "index" && key != "level" && key != "rarity")
                return std::string(field) + " entries hold only index, level and rarity";
            if (!value.is_number_integer())
                return std::string(field) + "." + key + " must be an integer";
        }
    }
    return {};
}

// Works as a list of permitted fields, so a new profile field is refused until it gets a branch
// here. Required fields are checked after the loop, because the loop sees only the fields that are
// present.
std::string CheckProfile(const std::string& userId, const engine::Json& doc) {
    if (!doc.is_object())
        return "a profile is a map";
    for (const auto& [key, value] : doc.items()) {
        if (key == "id") {
            if (!value.is_string() || value.get<std::string>() != userId)
                return "id must be the caller's user id";
        } else if (key == "name") {
            if (!value.is_string())
                return "name must be text";
            // The limit counts UTF-16 units, not bytes: 32 two-byte letters fit, but 17 four-byte
            // emoji make 34 units and are refused. Text that is not UTF-8 gives none and is
            // refused with the same message.
            const auto units = BackendAccessRules::Utf16Length(value.get<std::string>());
            if (!units || *units > BackendAccessRules::kMaxNameUnits)
                return "name must be at most 32 characters";
        } else if (key == "iconNum") {
            if (!value.is_number_integer())
                return "iconNum must be an integer";
        } else if (key == "itemsData" || key == "metaItemsData") {
            if (std::string why = CheckItems(value, key); !why.empty())
                return why;
        } else {
            return "a profile has no field " + key;
        }
    }
    if (!doc.contains("id") || !doc.contains("name"))
        return "a profile needs id and name";
    return {};
}

}  // namespace

std::optional<size_t> BackendAccessRules::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length. C0 and C1 could only encode ASCII in overlong
        // form, and bytes above F4 would pass the last Unicode code point, so both are refused, as
        // is a stray continuation byte.
        size_t length = 0;
        if (c < 0x80)
            length = 1;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            length = 2;
        else if ((c & 0xF0) == 0xE0)
            length = 3;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            length = 4;
        else
            return std::nullopt;
        // Must come before the loop below, which would otherwise read past the end of text cut off
        // in mid-sequence.
        if (i + length > text.size())
            return std::nullopt;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        }
        // Four-byte sequences lie above U+FFFF and need a surrogate pair. "a" followed by an emoji
        // is 5 bytes and gives 1 + 2 = 3 units.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

std::string BackendAccessRules::CheckRead(const std::optional<std::string>& userId,
                                          std::string_view collection) {
    if (!userId || userId->empty())
        return "sign in first";
    for (std::string_view readable : kReadable) {
        if (collection == readable)
            return {};
    }
    return "no reads of " + std::string(collection);
}

std::string BackendAccessRules::CheckWrite(const std::optional<std::string>& userId, const DocumentPath& path,
                                           const engine::Json& request, const engine::Json& result) {
    // A profile is judged as it would be stored; the time and league documents by what the caller sends.
    if (!userId || userId->empty())
        return "sign in first";
    if (path.collection == "users") {
        if (path.id != *userId)
            return "only the caller's own profile may be written";
        // Judging the stored result lets a merge send iconNum alone, as long as the document
        // already holds id and name.
        return CheckProfile(*userId, result);
    }
    if (path.collection == BackendLeagues::kCollection)
        return BackendLeagues::CheckWrite(*userId, path, request);
    if (path.collection == "config" && path.id == "serverTime") {
        // Only the placeholder is accepted, so a client cannot choose the time itself; a literal
        // timestamp or a second field is refused.
        const bool onlyTime = request.is_object() && request.size() == 1 && request.contains("time") &&
                              IsServerTimestamp(request.at("time"));
        if (!onlyTime)
            return "config/serverTime takes only the server's time";
        return {};
    }
    return "no writes to " + path.Text();
}

}  // namespace adapters
