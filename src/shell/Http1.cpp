/*
 * Runs an HTTP request as a routine of this component, which looks for the answer each frame and
 * then calls the caller back.
 */
#include "shell/Http1.h"

#include <optional>

namespace dusk {

void Http1::Request(const std::string& url, const FormFields& data, Callback<const HttpResponse&> call,
                    const std::string& caFile) {
    StartRoutine(ProcRequest(url, data, std::move(call), caFile));
}

Routine Http1::ProcRequest(std::string url, FormFields data, Callback<const HttpResponse&> call, std::string caFile) {
    // Shared with the send callback, so a late response still has a place to go after the routine
    // has been stopped.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Http::Send(
        url, data, [answer](const HttpResponse& response) { *answer = response; }, caFile);
    while (!answer->has_value()) co_await NextFrame();
    call(answer->value());
}

}  // namespace dusk
