#pragma once

#include <functional>
#include <string>
#include <thread>

#include "support/Sandbox.h"

struct ssl_ctx_st;

namespace dusk {

// A real HTTP server on 127.0.0.1, or with TLS an HTTPS one under a certificate of its own making.
class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;

        // A field of the url-encoded body.
        std::string Field(const std::string& name) const;
    };
    struct Response {
        std::string body;
        int status = 200;
    };
    enum class Security { plain, tls };

    // The handler runs on the server's thread.
    explicit LoopbackServer(std::function<Response(const Request&)> handler, Security security = Security::plain);
    ~LoopbackServer();

    const std::string& host() const { return host_; }  // "127.0.0.1:port"
    std::string Url(const std::string& path) const { return (tls_ ? "https://" : "http://") + host_ + path; }
    std::string caFile() const { return folder_ / "certificate.pem"; }

private:
    void MakeCertificate();
    void Serve(int connection);

    std::function<Response(const Request&)> handler_;
    TempDir folder_;
    ssl_ctx_st* tls_ = nullptr;
    int listener_ = -1;
    std::string host_;
    std::thread thread_;
};

}  // namespace dusk
