#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace platform {

/// Why a request failed.
struct HttpError {
    enum class Kind {
        BadUrl,    ///< Not an http or https URL; reported without any network traffic.
        Network,   ///< Name look-up, connection, TLS (an unverified certificate too), or a
                   ///< connection lost before the reply was whole.
        Timeout,   ///< No byte moved for the idle time-out.
        Status,    ///< The server answered with a status outside 2xx, or with a redirect
                   ///< that is not followed.
        TooLarge,  ///< A reply held in memory passed the client's bound.
        File,      ///< A download's file could not be written.
    };
    Kind kind = Kind::Network;
    int status = 0;       ///< The HTTP status, when there was one.
    std::string message;  ///< A short text for logs.
};

/// Milliseconds without a byte moving, after which a request fails with `Kind::Timeout`.
inline constexpr std::int64_t kDefaultIdleTimeoutMs = 30000;

struct HttpHeader {
    std::string name;
    std::string value;
};

/// A GET of a short text. No cache is read or written: the request asks every cache on the
/// way to revalidate.
struct HttpGet {
    std::string url;
    std::int64_t idleTimeoutMs = kDefaultIdleTimeoutMs;
};

/// A POST. It is sent at most once: on a connection of its own, never reused, and never
/// repeated by the client, whatever happens to the connection.
struct HttpPost {
    std::string url;
    std::string contentType;
    std::vector<HttpHeader> headers;  ///< Sent besides Content-Type.
    std::string body;
    std::int64_t idleTimeoutMs = kDefaultIdleTimeoutMs;
};

/// A GET streamed into a file, which is created or emptied when the reply starts. Memory use
/// does not grow with the file. A download that fails or is cancelled leaves no file behind.
struct HttpDownload {
    std::string url;
    std::filesystem::path file;
    std::int64_t idleTimeoutMs = kDefaultIdleTimeoutMs;
};

/// Exactly one of success and failure follows each request that is not cancelled.
using HttpSuccess = std::function<void(std::string body)>;
using HttpFailure = std::function<void(const HttpError& error)>;

struct DownloadHandlers {
    std::function<void()> onOpen;  ///< The reply started and the file is open.
    /// Bytes written so far and the size that the server announced (0 when it gave none).
    /// Reports may be merged: a report covers every byte before it.
    std::function<void(std::int64_t loaded, std::int64_t total)> onProgress;
    std::function<void()> onComplete;  ///< The whole file is written and closed.
    HttpFailure onFailure;
};

/// HTTP and HTTPS for the client. Only http and https URLs are accepted; certificates are
/// always verified; a redirect is followed for GETs only, and never from https to http.
/// Callbacks run on the main thread, after the call that started the request has returned,
/// never inside it. Dropping the returned handle cancels the request at once.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    [[nodiscard]] virtual HttpRequest get(HttpGet request, HttpSuccess onSuccess, HttpFailure onFailure) = 0;
    [[nodiscard]] virtual HttpRequest post(HttpPost request, HttpSuccess onSuccess,
                                           HttpFailure onFailure) = 0;
    [[nodiscard]] virtual HttpRequest download(HttpDownload request, DownloadHandlers handlers) = 0;
};

/// Whether a URL names the http or https scheme (in any letter case) and something after it.
bool isHttpUrl(std::string_view url);

/// Whether the status is one of success, 200 to 299.
constexpr bool isSuccessStatus(long status) {
    return status >= 200 && status <= 299;
}

}  // namespace platform
