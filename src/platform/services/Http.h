#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"

namespace dusk {

using FormFields = std::map<std::string, std::string>;

struct HttpResponse {
    int status = 0;     // 0 if no answer came
    std::string error;  // empty on success; a status of 300 or more is an error too
    std::string body;
};

// Real http and https that never block a frame. Certificates are checked against the system's authorities, or against
// those in caFile. Redirects are not followed, and a request has a time limit and a size limit.
class Http {
public:
    // A url-encoded POST when there are fields, otherwise a GET. The callback comes once, whatever happens.
    static void Send(const std::string& url, const FormFields& fields, Callback<const HttpResponse&> onFinished,
                     const std::string& caFile = "");

    static void Poll();
    // Sleeps until a request has news, or that long at most; at once if none is under way.
    static void AwaitNews(float seconds);
};

}  // namespace dusk
