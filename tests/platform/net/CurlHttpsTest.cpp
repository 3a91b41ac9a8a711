/*
 * Starts a plain and a TLS server on loopback and sends four HTTPS requests through two clients,
 * one given the run's own certificate as its CA file and one left at its defaults. Both clients
 * post to the queue of one MainLoop, and each request fills an Outcome of its own. The loop runs
 * until all four have a body or an error, and the results are compared after that.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "HttpServer.h"
#include "Loopback.h"
#include "platform/net/curl/CurlHttpClient.h"

namespace platform {
namespace {

using loopback::HttpServer;
using loopback::MainLoop;

/// A self-signed certificate for 127.0.0.1, made for this run.
class Certificate {
public:
    Certificate()
        : folder_(std::filesystem::temp_directory_path() / ("varno-tls-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
            key().string() + "' -out '" + cert().string() + "' 2>/dev/null";
        // A status of 0 means that openssl ran and succeeded. Without the command, made_ stays
        // false, which the test asserts on before it uses the paths.
        made_ = std::system(command.c_str()) == 0;
    }
    ~Certificate() { std::filesystem::remove_all(folder_); }
    bool made() const { return made_; }
    std::filesystem::path cert() const { return folder_ / "cert.pem"; }
    std::filesystem::path key() const { return folder_ / "key.pem"; }

private:
    std::filesystem::path folder_;
    bool made_ = false;
};

// The callbacks capture this, so an Outcome must neither move nor die before its request has
// ended.
struct Outcome {
    std::optional<std::string> body;
    std::optional<HttpError> error;
    bool done() const { return body || error; }
    HttpSuccess success() {
        return [this](std::string b) {
            body = std::move(b);
        };
    }
    HttpFailure failure() {
        return [this](const HttpError& e) {
            error = e;
        };
    }
};

TEST(CurlHttps, TrustsOnlyVerifiedCertificatesAndNeverRedirectsDownToHttp) {
    Certificate certificate;
    ASSERT_TRUE(certificate.made()) << "the openssl command is needed to make a test certificate";
    HttpServer plain;
    plain.server.Get("/properties", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("plain", "text/plain");
    });
    plain.start();
    HttpServer<httplib::SSLServer> secure(certificate.cert().c_str(), certificate.key().c_str());
    ASSERT_TRUE(secure.server.is_valid());
    secure.server.Get("/properties", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("secret", "text/plain");
    });
    secure.server.Get("/moved",
                      [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/properties"); });
    // The target is built at request time from the plain server's port, which its start() has
    // already set.
    secure.server.Get("/down", [&](const httplib::Request&, httplib::Response& r) {
        r.set_redirect(plain.url("/properties"));
    });
    secure.start();

    MainLoop loop;
    CurlHttpClient trusting(loop.queue, {.caFile = certificate.cert().string()});
    CurlHttpClient system(loop.queue);

    Outcome verified, moved, down, unverified;
    HttpRequest a = trusting.get({secure.url("/properties")}, verified.success(), verified.failure());
    HttpRequest b = trusting.get({secure.url("/moved")}, moved.success(), moved.failure());
    HttpRequest c = trusting.get({secure.url("/down")}, down.success(), down.failure());
    HttpRequest d = system.get({secure.url("/properties")}, unverified.success(), unverified.failure());
    ASSERT_TRUE(
        loop.runUntil([&] { return verified.done() && moved.done() && down.done() && unverified.done(); }));

    EXPECT_EQ(verified.body, "secret");
    // The redirect is relative, so following it stays on the TLS server and ends in the body of
    // /properties.
    EXPECT_EQ(moved.body, "secret");
    // The plain server would have answered with a body of its own, so an error without a body
    // shows that the step from HTTPS to HTTP was refused.
    ASSERT_TRUE(down.error);
    EXPECT_FALSE(down.body);
    ASSERT_TRUE(unverified.error);
    EXPECT_EQ(unverified.error->kind, HttpError::Kind::Network);
}

}  // namespace
}  // namespace platform
