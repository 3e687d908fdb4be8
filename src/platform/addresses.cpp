/*
 * Reads the address configuration from JSON and fills in what it leaves out. `fieldsOf` ties each
 * key to a reference into an `Addresses`, with its kind and default path; `parse` looks keys up in
 * that table and `filledFrom` walks it for empty values. The kind decides both which addresses are
 * accepted and how a default is built. A refused configuration ends in a `ConfigError`, so no
 * half-read result gets out.
 */
#include "platform/addresses.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/json_limits.h"
#include "platform/url.h"

namespace tembarol {
namespace {

enum class Kind {
    Server,     // A base that paths are added to.
    Page,       // An address used as it stands.
    PlainPage,  // A page that is fetched over plain HTTP by design.
};

// `value` refers into the `Addresses` given to `fieldsOf`, so a field must not outlive it. Even a
// const `Field` can be written through.
struct Field {
    std::string key;
    std::string& value;
    Kind kind;
    // Empty for servers, so an alternate server left out becomes the main server itself.
    std::string defaultPath = {};  // On the main server.
};

// A new address needs a row here: without one its key is refused as unknown and its default is not
// filled in.
std::vector<Field> fieldsOf(Addresses& addresses) {
    std::vector<Field> fields{
        {"main_server", addresses.main_server, Kind::Server},
        {"main_server_alternate", addresses.main_server_alternate, Kind::Server},
        {"second_server", addresses.second_server, Kind::Server},
        {"realtime_database", addresses.realtime_database, Kind::Server},
        {"web_site", addresses.web_site, Kind::Page, "/"},
        {"support_page", addresses.support_page, Kind::Page, "/whatsapp.html"},
        {"download_page", addresses.download_page, Kind::Page, "/android/"},
        {"referral_page", addresses.referral_page, Kind::Page, "/r.php"},
        {"support_chat", addresses.support_chat, Kind::Page, "/sayfa/destek"},
        {"privacy_page", addresses.privacy_page, Kind::Page, "/sayfa/gizlilik"},
        {"races_page", addresses.races_page, Kind::Page, "/sayfa/yarislar"},
        {"social_page", addresses.social_page, Kind::Page, "/sayfa/sosyal"},
        {"group_page", addresses.group_page, Kind::Page, "/sayfa/grup"},
        {"channel_page", addresses.channel_page, Kind::Page, "/sayfa/kanal"},
        {"ip_echo", addresses.ip_echo, Kind::PlainPage, "/ip.php"},
    };
    // Paths count from 1 and the array from 0: index 3 is "horoscope_yengec" at /burc/4.
    for (std::size_t i = 0; i < Addresses::signs.size(); ++i)
        fields.push_back({fmt::format("horoscope_{}", Addresses::signs[i]), addresses.horoscopes[i], Kind::Page,
                          fmt::format("/burc/{}", i + 1)});
    return fields;
}

std::string withoutEndSlash(std::string_view base) {
    // For a text that is empty or all slashes the search gives npos, and npos + 1 wraps to 0, so
    // the result is empty.
    return std::string(base.substr(0, base.find_last_not_of('/') + 1));
}

void read(const Field& field, const nlohmann::json& json) {
    const auto refusal = [&](std::string_view fault) {
        return ConfigError(fmt::format("\"{}\" {}", field.key, fault));
    };
    if (!json.is_string()) throw refusal("must be a text");
    const auto address = json.get<std::string>();
    const auto url = Url::parse(address);
    if (!url) throw refusal("must be a web address such as https://example.org");
    if (!url->secure && !url->loopback() && field.kind != Kind::PlainPage)
        throw refusal("must use https; http is accepted only for loopback");
    if (field.kind == Kind::Server && url->rest.find_first_of("?#") != std::string::npos)
        throw refusal("is a base address and cannot have a query or a fragment");
    // Reached only when all checks have passed. A page keeps its end slash, since nothing is added
    // to it.
    field.value = field.kind == Kind::Server ? withoutEndSlash(address) : address;
}

/// The start of a text, as JSON, so that it stays one short line whatever it holds.
std::string quotedStart(std::string_view text) {
    // The strict `dump` throws on broken UTF-8, but a key that came through the JSON parser is
    // whole.
    if (text.size() <= Addresses::maxQuotedBytes) return nlohmann::json(text).dump();
    // A code point cut in two becomes a replacement character.
    const std::string start = nlohmann::json(text.substr(0, Addresses::maxQuotedBytes))
                                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return fmt::format("{}... ({} bytes)", start, text.size());
}

nlohmann::json parseObject(std::string_view text) {
    if (const auto refusal = jsonRefusal(text)) throw ConfigError("is " + *refusal);
    try {
        auto json = nlohmann::json::parse(text);
        if (json.is_object()) return json;
    } catch (const nlohmann::json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw ConfigError(fmt::format("not valid JSON (line {})", line));
    } catch (const nlohmann::json::out_of_range&) {
        // A number too large to read is no address either.
    }
    throw ConfigError("must be one JSON object of addresses");
}

}  // namespace

Addresses Addresses::parse(std::string_view json) {
    Addresses addresses;
    const auto fields = fieldsOf(addresses);
    // Needs a name of its own: `items()` only refers to the object, so a temporary would be gone
    // while the loop runs.
    const auto object = parseObject(json);
    for (const auto& [key, value] : object.items()) {
        const auto field = std::ranges::find(fields, key, &Field::key);
        // Quoted as JSON, so that the message stays one line whatever the key holds.
        if (field == fields.end()) throw ConfigError("unknown key " + quotedStart(key));
        read(*field, value);
    }
    return addresses;
}

// Tests the same three servers that `filledFrom` takes from `base`; keep the two in step. The
// alternate is left out because it falls back to the main server.
bool Addresses::lacksServer() const {
    return main_server.empty() || second_server.empty() || realtime_database.empty();
}

Addresses Addresses::filledFrom(std::string_view base) const {
    Addresses filled = *this;
    // Servers come first, because the defaults below are built on `main_server`.
    for (std::string* server : {&filled.main_server, &filled.second_server, &filled.realtime_database})
        if (server->empty()) *server = withoutEndSlash(base);
    for (const Field& field : fieldsOf(filled)) {
        if (!field.value.empty()) continue;
        field.value = filled.main_server + field.defaultPath;
        if (field.kind == Kind::PlainPage) field.value = overPlainHttp(field.value);
    }
    return filled;
}

std::string overPlainHttp(std::string_view address) {
    const auto url = Url::parse(address);
    return url && url->secure ? "http://" + url->host + url->rest : std::string(address);
}

}  // namespace tembarol
