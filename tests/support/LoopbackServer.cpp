/*
 * Serves HTTP, or HTTPS with a certificate made on the spot, to clients on the same machine. The
 * constructor opens the listener and starts a thread that takes connections one after another.
 * Serve reads one request from each, passes it to the handler and writes the response. The handler
 * therefore runs on that thread, not on the test's, and never twice at once.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "platform/core/Strings.h"

namespace dusk {
namespace {

template <class T, class Free>
auto Owned(T* pointer, Free free) {
    return std::unique_ptr<T, Free>(pointer, free);
}

// Gives fewer bytes than asked for when the stream ends, fails or times out; callers tell by the
// length.
std::string Read(BIO* stream, size_t count) {
    std::string bytes;
    for (char byte = 0; bytes.size() < count && BIO_read(stream, &byte, 1) == 1;) bytes += byte;
    return bytes;
}

}  // namespace

// Finds the first field of that name in a form body and decodes its percent escapes: in
// "a=1&b=x%20y", "b" gives "x y". The equals sign is part of the match, so "id" does not find
// "idle=3". A missing field looks the same as an empty one.
std::string LoopbackServer::Request::Field(const std::string& name) const {
    std::istringstream fields(body);
    for (std::string field; std::getline(fields, field, '&');) {
        if (!field.starts_with(name + "=")) continue;
        return Owned(curl_easy_unescape(nullptr, field.c_str() + name.size() + 1, 0, nullptr), curl_free).get();
    }
    return "";
}

LoopbackServer::LoopbackServer(std::function<Response(const Request&)> handler, Security security)
    : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    std::signal(SIGPIPE, SIG_IGN);
    // Keeps curl from sending these requests through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    // Has to come before the thread starts, because Serve reads tls_ to choose between plain and
    // encrypted streams.
    if (security == Security::tls) MakeCertificate();

    // The port is left at 0, so the system picks a free one and getsockname reads it back for
    // host_.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, general, size) || listen(listener_, 8) || getsockname(listener_, general, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    host_ = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    thread_ = std::thread([this] {
        for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) Serve(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept with an error, which ends its loop. The listener and tls_ are
    // released only after the join, since the thread uses both.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    SSL_CTX_free(tls_);
}

// Makes a self-signed certificate: issuer and subject are the same, and its own key signs it.
// Signing comes after the fields are set because the signature covers them. The copy in caFile
// lets a client verify the server, and the alternative name matches the address it connects to.
void LoopbackServer::MakeCertificate() {
    const auto key = Owned(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto owned = Owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    const auto address =
        Owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    X509_add_ext(certificate, address.get(), -1);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());
    PEM_write_bio_X509(Owned(BIO_new_file(caFile().c_str(), "w"), BIO_free).get(), certificate);

    tls_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(tls_, certificate);
    SSL_CTX_use_PrivateKey(tls_, key.get());
}

void LoopbackServer::Serve(int connection) {
    // Stops a silent client from holding the thread, and with it the destructor's join, for good.
    const timeval patience{.tv_sec = 10};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    BIO* socket = BIO_new_socket(connection, BIO_CLOSE);
    const auto stream = Owned(tls_ ? BIO_push(BIO_new_ssl(tls_, 0), socket) : socket, BIO_free_all);

    std::string head;
    // Reading single bytes stops exactly at the blank line, leaving the body in the stream for the
    // Content-Length step.
    while (!head.ends_with("\r\n\r\n")) {
        const std::string byte = Read(stream.get(), 1);
        if (byte.empty()) return;
        head += byte;
    }
    Request request;
    std::istringstream words(head);
    words >> request.method >> request.path;
    for (std::string word; words >> word;) {
        if (word == "Content-Length:" && words >> word) request.body = Read(stream.get(), ParseInt(word).value_or(0));
    }

    const Response response = handler_(request);
    const std::string text = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                         response.status, response.body.size(), response.body);
    BIO_write(stream.get(), text.data(), int(text.size()));
}

}  // namespace dusk
