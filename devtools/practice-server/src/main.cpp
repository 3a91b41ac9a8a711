// The practice server program: the core behind an HTTP listener on loopback.
#include "PracticeServer.h"

#include <httplib.h>
#include <CLI/CLI.hpp>

#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// The installer's pace: a quarter of a megabyte in about two seconds.
constexpr std::size_t kSliceBytes = 16 * 1024;
// A body of 256 KiB makes 16 slices, and 16 pauses of 120 ms come to 1.92 seconds.
constexpr int kSlicePauseMs = 120;

/// The whole text as a decimal number, or nothing.
std::optional<int> wholeNumber(std::string_view text) {
    // A minus sign is accepted, but a leading space or plus, trailing characters and values
    // outside int are not: "-24" gives -24, "5x" gives nothing.
    int value = 0;
    const char* stop = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), stop, value);
    if (text.empty() || error != std::errc{} || end != stop)
        return std::nullopt;
    return value;
}

}  // namespace

// Options are turned into decks, roads and refusals before the port is bound, so a bad value ends
// the program without ever listening. Besides the option parser's own codes, 2 means a value that
// could not be understood, and 1 a log file or port that could not be had, or a listener that
// failed.
int main(int argc, char** argv) {
    CLI::App app{
        "Practice game server for the Varno client: play credit only, state in memory, loopback only."};
    int port = 8477;
    // Drawn before the options are parsed, so it stands only when --seed is absent. The start-up
    // line prints it, so that the same seed can be given again.
    uint64_t seed = std::random_device{}();
    // Zero is excluded, so the system never picks the port and the number printed at the start is
    // the real one.
    app.add_option("--port", port, "TCP port on 127.0.0.1 to listen on")->check(CLI::Range(1, 65535));
    app.add_option("--seed", seed, "Seed of the shuffles, tokens and the room (random when not given)");
    std::string logPath;
    app.add_option("--log", logPath,
                   "File to append one line to for every SOAP call served: the method, the error code, "
                   "the player and their credit after the call");
    std::vector<std::string> deckTexts;
    app.add_option("--deck", deckTexts,
                   "Cards that the next round on the server deals first, whoever plays it, in the table "
                   "positions 0 to 6: \"AS KH TD 2C *\" (ace of spades, king of hearts, ten of diamonds, "
                   "two of clubs, a joker); \"... +23\" at the end makes hand 23 the round's extra "
                   "bonus. Given again, it stacks the round after that");
    std::vector<std::string> refusals;
    app.add_option("--refuse", refusals,
                   "METHOD:CODE:MESSAGE: the first call of the method is answered with this error and "
                   "changes nothing, as \"userPlaceBet:10:Kredit tidak mencukupi.\"; given again for the "
                   "same method, the call after that");
    std::string offeredVersion;
    app.add_option("--offer-version", offeredVersion,
                   "Version that the update-properties file offers (the client's own by default); a newer "
                   "one shows the client's update screen");
    std::vector<std::string> roadTexts;
    app.add_option(
        "--send", roadTexts,
        "ROAD[:AMOUNT]: the next call that can take the road takes it; given again, the one after "
        "that. credit-in-bet:500 (a bet reply adds 500 credits), credit-in-query:500 "
        "(userIsCreditModified reports 500 added), promo-credit:250 (a bet reply used 2.50 of "
        "promotion credit), discrepancy (a bet is refused with hasCreditDiscrepancy), stale-reply "
        "(a bet reply names an older round token), refused-bet (code 4 or 10), refused-type (-24), "
        "captcha (the next login demands one)");
    bool nowAndThen = false;
    app.add_flag("--now-and-then", nowAndThen,
                 "Take those roads by itself now and then, drawn from the seed, and demand a captcha at "
                 "some logins, as a live server does");
    bool captcha = false;
    app.add_flag("--captcha", captcha, "Every login must answer a captcha drawn for it");
    int idleSeconds = 0;
    app.add_option("--idle-timeout", idleSeconds,
                   "Seconds without a call after which a session ends (0, the default: never)")
        ->check(CLI::NonNegativeNumber);
    bool mirrorFails = false;
    app.add_flag(
        "--installer-mirror-fails", mirrorFails,
        "The first installer URL of the properties file answers 503, so that a client tries the next");
    bool wrongDigest = false;
    app.add_flag(
        "--wrong-installer-digest", wrongDigest,
        "The properties file names a digest that is not the installer's, which a client must refuse");
    CLI11_PARSE(app, argc, argv);
    // Kept in command-line order until the core exists; repeated options rely on that order.
    std::vector<std::pair<practice::Road, int>> roads;
    for (const std::string& text : roadTexts) {
        const std::size_t colon = text.find(':');
        // Without a colon the count is npos, which takes the whole text as the name.
        const std::string name = text.substr(0, colon);
        // Starts as 0 rather than empty, so that "captcha" alone is valid with amount 0, while
        // "captcha:" or "captcha:x" empties it and is refused below.
        std::optional<int> amount = 0;
        if (colon != std::string::npos)
            amount = wholeNumber(std::string_view(text).substr(colon + 1));
        std::optional<practice::Road> road;
        // The cast needs the Road values to run without gaps from 0 to kRoadCount - 1.
        // IdleSessionEnded is shut out by value, so asking for it ends in the same error as an
        // unknown name.
        for (std::size_t i = 0; i < practice::kRoadCount; ++i)
            if (name == practice::roadName(practice::Road(i)) &&
                practice::Road(i) != practice::Road::IdleSessionEnded)
                road = practice::Road(i);
        if (!road || !amount) {
            std::fprintf(stderr, "varno-practice-server: --send \"%s\" names no road; see --help.\n",
                         text.c_str());
            return 2;
        }
        roads.emplace_back(*road, *amount);
    }
    std::vector<practice::Deck> decks;
    for (const std::string& text : deckTexts) {
        // "AS KH +23" splits into the cards "AS KH " and hand 23. Without a plus the whole text is
        // cards and the bonus stays 0.
        const std::size_t plus = text.find('+');
        std::optional<std::vector<practice::Card>> cards = practice::parseCards(text.substr(0, plus));
        std::optional<int> handBonus = 0;
        if (plus != std::string::npos)
            handBonus = wholeNumber(std::string_view(text).substr(plus + 1));
        // A bad bonus discards the cards as well, so both mistakes share one error path.
        if (!handBonus)
            cards.reset();
        if (!cards) {
            std::fprintf(stderr,
                         "varno-practice-server: --deck \"%s\" is no list of cards; write them as AS, KH, "
                         "TD, 2C and * for a joker.\n",
                         text.c_str());
            return 2;
        }
        decks.push_back({std::move(*cards), *handBonus});
    }

    std::FILE* log = nullptr;
    if (!logPath.empty()) {
        // Append mode keeps the lines of earlier runs. The callback below holds this handle, so it
        // must stay open for as long as the core can serve calls.
        log = std::fopen(logPath.c_str(), "a");
        if (log == nullptr) {
            std::fprintf(stderr, "varno-practice-server: cannot open the log file %s for appending.\n",
                         logPath.c_str());
            return 1;
        }
    }
    std::function<void(const practice::Served&)> onServed;
    if (log != nullptr) {
        // Each line is flushed at once, so that a reader sees a call as soon as it is answered.
        onServed = [log](const practice::Served& served) {
            const std::string credit = served.credit ? std::to_string(*served.credit) : "-";
            // An absent user or credit is written as "-", so those fields keep their place in the
            // line; the road is added only when one was taken, as in "credit=500 road=captcha".
            std::fprintf(log, "%s error=%d user=%s credit=%s%s%s\n", served.method.c_str(), served.errorCode,
                         served.userId.empty() ? "-" : served.userId.c_str(), credit.c_str(),
                         served.road ? " road=" : "", served.road ? practice::roadName(*served.road) : "");
            std::fflush(log);
        };
    }
    // The decks are moved into the core and must not be used afterwards. The idle time is widened
    // before the multiplication: 3,000,000 seconds make 3,000,000,000 ms, more than a 32-bit int
    // holds.
    practice::PracticeServer core({.seed = seed,
                                   .port = port,
                                   .clock = {},
                                   .onServed = onServed,
                                   .decks = std::move(decks),
                                   .offeredVersion = offeredVersion,
                                   .nowAndThen = nowAndThen,
                                   .captcha = captcha,
                                   .idleTimeoutMs = int64_t(idleSeconds) * 1000,
                                   .firstInstallerUrlFails = mirrorFails,
                                   .wrongInstallerDigest = wrongDigest});
    // Queued before the listener starts, so that the very first call can already meet a road.
    for (const auto& [road, amount] : roads) core.sendNext(road, amount);
    for (const std::string& refusal : refusals) {
        const std::size_t first = refusal.find(':');
        // Only the first two colons separate, so the message may contain more. In
        // "userPlaceBet:10:Kredit tidak mencukupi." they stand at 12 and 15, and the code is the
        // 15 - 12 - 1 = 2 characters from 13, "10".
        const std::size_t second = first == std::string::npos ? first : refusal.find(':', first + 1);
        std::optional<int> code;
        if (first != std::string::npos && first > 0 && second != std::string::npos)
            code = wholeNumber(std::string_view(refusal).substr(first + 1, second - first - 1));
        if (!code) {
            std::fprintf(stderr, "varno-practice-server: --refuse \"%s\" is not METHOD:CODE:MESSAGE.\n",
                         refusal.c_str());
            return 2;
        }
        core.forceNextError(refusal.substr(0, first), *code, refusal.substr(second + 1));
    }
    // The listener serves on a pool of threads; the core is served one request at a time.
    std::mutex lock;
    httplib::Server server;
    // Runs on the library's threads and captures main's locals by reference. That holds because
    // main stays in listen_after_bind while requests are served.
    const auto serve = [&](const httplib::Request& in, httplib::Response& out) {
        practice::Reply reply;
        {
            // The lock covers the core alone and ends with this block. Preparing and sending the
            // reply happen outside it, so a slow download does not hold up other calls.
            std::lock_guard guard(lock);
            // The core gets the full target, query string included, whereas the test for the
            // installer below looks at the path without the query. A missing header arrives as an
            // empty string.
            reply = core.handle({in.method, in.target, in.get_header_value("SOAPAction"), in.body,
                                 in.get_header_value("Content-Type")});
        }
        out.status = reply.status;
        // Only a successful download is sliced; an error reply under the same path goes out whole.
        if (in.method == "GET" && in.path.rfind("/update/", 0) == 0 && reply.status == 200) {
            // The installer goes out in slices with a pause between them, so that a download
            // over loopback shows its progress move in steps, as it would over a real line.
            auto body = std::make_shared<std::string>(std::move(reply.body));
            // The provider is called after this handler has returned, when reply is gone, so it
            // shares ownership of the body. The size passed here is the length announced to the
            // client.
            out.set_content_provider(
                body->size(), reply.contentType,
                [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    // Sleeps before each slice, the first included, and blocks only the thread
                    // that serves this download.
                    std::this_thread::sleep_for(std::chrono::milliseconds(kSlicePauseMs));
                    // Sends at most one slice, and the library calls again with a later offset
                    // until everything is out: 40 KiB go as 16, 16 and 8. A failed write returns
                    // false, which ends the transfer.
                    return sink.write(body->data() + offset, std::min(length, kSliceBytes));
                });
            return;
        }
        out.set_content(reply.body, reply.contentType.c_str());
    };
    // The library's default would share the port with another listener (SO_REUSEPORT); a port
    // in use must be refused instead, so only a lingering closed socket is tolerated.
    server.set_socket_options([](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The pattern matches every path, so it is the core that decides how an unknown one is
    // answered.
    server.Get(".*", serve);
    server.Post(".*", serve);

    // Binding is separate from serving, so that a refused port is reported here and the
    // "listening" line appears only once the port is held.
    if (!server.bind_to_port("127.0.0.1", port)) {
        std::fprintf(
            stderr,
            "varno-practice-server: cannot listen on 127.0.0.1:%d; the port is in use or not allowed. "
            "Stop the other program or choose another port with --port.\n",
            port);
        return 1;
    }
    std::printf("varno-practice-server: listening on http://127.0.0.1:%d (seed %llu)\n", port,
                static_cast<unsigned long long>(seed));
    // Output to a pipe or file is buffered and the next call blocks, so without the flush a
    // program waiting for this line might not see it.
    std::fflush(stdout);
    // Blocks until the server stops; false means that listening failed.
    return server.listen_after_bind() ? 0 : 1;
}
