/*
 * Runs HTTP requests side by side on one libcurl multi handle, without threads of its own. Send
 * sets up a transfer and stores it in the client, Poll moves the transfers along and passes
 * finished ones to Finish, and Finish queues the callback with Services::AnswerLater. Nothing
 * progresses unless Poll is called repeatedly; AwaitNews only sleeps until there is something for
 * Poll to do.
 */
#include "platform/services/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "platform/services/Services.h"

namespace dusk {
namespace {

constexpr long kTimeLimitSeconds = 15;
constexpr size_t kSizeLimit = 1 << 20;

// Must stay at one address while under way, because libcurl holds a pointer to response.body;
// hence the unique_ptr in the map.
struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
    HttpResponse response;
    Callback<const HttpResponse&> onFinished;
};

struct Client {
    ~Client() {
        // Easy handles have to leave the multi handle before they are cleaned up, and the multi
        // handle goes last.
        for (const auto& [handle, transfer] : transfers) curl_multi_remove_handle(multi, handle);
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    CURLM* multi = nullptr;  // made for the first request
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
} client;

// Called by libcurl for each piece of the body; the unnamed size argument is always 1, so count is
// in bytes.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than offered makes libcurl abort with CURLE_WRITE_ERROR, which Finish
    // reports as too large. A body of exactly 1048576 bytes still passes.
    if (body.size() + count > kSizeLimit) return 0;
    body.append(bytes, count);
    return count;
}

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.data(), int(text.size())),
                                                              &curl_free);
    return escaped.get();
}

// Fields come out in the order of their names: "a b" = "1&2" and "c" = "3" give "a%20b=1%262&c=3".
std::string EncodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return form;
}

void Finish(Transfer& transfer, CURLcode result) {
    HttpResponse& response = transfer.response;
    long status = 0;
    // Leaves 0 when no answer came, such as after a failed connection.
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    if (result == CURLE_WRITE_ERROR) {
        response.error = "The answer is too large";
    } else if (result != CURLE_OK) {
        // To libcurl a 404 is a successful transfer, so the status needs its own test after this
        // one.
        response.error = curl_easy_strerror(result);
    } else if (status >= 300) {
        response.error = fmt::format("HTTP status {}", status);
    }
    // The response is copied, since Poll destroys the transfer before the callback runs.
    Services::AnswerLater([onFinished = transfer.onFinished, response] { onFinished(response); });
}

}  // namespace

void Http::Send(const std::string& url, const FormFields& fields, Callback<const HttpResponse&> onFinished,
                const std::string& caFile) {
    if (!client.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        client.multi = curl_multi_init();
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->onFinished = std::move(onFinished);

    CURL* handle = transfer->handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeLimitSeconds);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // a name lookup that hangs is left behind, not waited for
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->response.body);
    if (!caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
    // Setting the fields is what turns the request into a POST. libcurl copies the text, so the
    // temporary may go; it measures the text up to the first zero byte, and escaping leaves none.
    if (!fields.empty()) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(fields).c_str());

    curl_multi_add_handle(client.multi, handle);
    client.transfers[handle] = std::move(transfer);
}

void Http::Poll() {
    if (client.transfers.empty()) return;
    int count = 0;
    curl_multi_perform(client.multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(client.multi, &count)) {
        CURL* handle = message->easy_handle;
        // Finish comes first, because removing the handle invalidates the message and erasing the
        // transfer destroys the handle and the response.
        Finish(*client.transfers.at(handle), message->data.result);
        curl_multi_remove_handle(client.multi, handle);
        client.transfers.erase(handle);
    }
}

void Http::AwaitNews(float seconds) {
    // Waits without moving any transfer along, so Poll has to follow. 0.25 seconds become 250
    // milliseconds.
    if (!client.transfers.empty()) curl_multi_poll(client.multi, nullptr, 0, int(seconds * 1000), nullptr);
}

}  // namespace dusk
