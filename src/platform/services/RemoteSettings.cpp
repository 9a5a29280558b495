/*
 * Fetches a JSON object over HTTP and keeps its usable entries as text in one map. ForceUpdate
 * sends the request, Accept replaces the map from the answer, and onCompleted reports the outcome.
 * Text and Int read whatever the last accepted answer left.
 */
#include "platform/services/RemoteSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"

namespace dusk {
namespace {

std::map<std::string, std::string> values;

}  // namespace

void RemoteSettings::ForceUpdate() {
    const std::string url = Settings::Text("remoteSettingsUrl");
    if (url.empty()) return Services::AnswerLater([] { onCompleted(false, false, 0); });

    Http::Send(url, {}, [](const HttpResponse& response) {
        // Copied because Accept clears and refills the map; the comparison then tells whether any
        // entry really changed.
        const auto before = values;
        const bool isTaken = response.error.empty() && Accept(response.body);
        onCompleted(isTaken, values != before, response.status);
    });
}

bool RemoteSettings::Accept(const std::string& body) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the next test.
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return false;
    values.clear();
    for (const auto& [key, value] : answer.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        // Integers are kept as their digits, so 12 and "12" read alike. Fractions, booleans, nulls
        // and nested values are left out.
        if (value.is_number_integer()) values[key] = value.dump();
    }
    return true;
}

std::string RemoteSettings::Text(const std::string& key, const std::string& fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

int RemoteSettings::Int(const std::string& key, int fallback) { return ParseInt(Text(key, "")).value_or(fallback); }

}  // namespace dusk
