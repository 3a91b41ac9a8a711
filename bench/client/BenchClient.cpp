// The client's side of the benchmark: the whole client on the real window and painter, played
// against the practice server over loopback, one measure a run. Each run prints one
// "name value" line a figure, as the floor does. The measures and their figures:
//   table-frame [frames]         frame_ms draw_calls own_ms paint_ms finish_ms
//   table-frame-software [frames]  the same on SDL's software driver, the weakest profile
//   jackpot-cpu                  own_ms own_max_ms frames
//   marquee-allocations [frames] allocations frames other_frames other_allocations
//   first-frame                  first_frame_s server_start_s
//   peak-memory [rounds]         peak_rss_mb pictures_mb early_rss_mb late_rss_mb rounds theme_changes
//   bet-to-card [rounds]         bet_to_card_ms bet_to_card_max_ms reply_ms rounds
//   catalogue                    reply_bytes floor_ms decode_ms decode_10x_ms
#include <zlib.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "BenchSession.h"
#include "HeapCount.h"
#include "Wire.h"
#include "common/ProcessFigures.h"
#include "components/DX_ViewInGame.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "elements/DX_Card.h"
#include "engine/base/RG_Root.h"
#include "network/DX_Response.h"
#include "platform/codec/Base64.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/window/Window.h"

namespace {

using practice::Card;
using Clock = std::chrono::steady_clock;

// The size that the floor draws at, so that both fill the same pixels.
constexpr platform::Rect kWindow{0, 0, 960, 540};
constexpr const char* kTableType = "1c";
constexpr const char* kTableName = "A01";

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Faces as the wire numbers them, and the court cards' ranks.
constexpr int S = 1, H = 2, C = 3, D = 4;
constexpr int J = 11, Q = 12, K = 13, A = 14;

std::vector<Card> losingDeck() {
    return {{S, 2}, {H, 4}, {C, 6}, {D, 8}, {S, 10}, {H, Q}, {C, 3}};
}
// A flush in spades: a small win with its count-up.
std::vector<Card> flushDeck() {
    return {{S, 2}, {H, 3}, {S, 5}, {C, 7}, {S, 9}, {S, J}, {S, K}};
}
// A royal flush SERI 7 in hearts, which wins the jackpot.
std::vector<Card> jackpotDeck() {
    return {{H, 8}, {H, 9}, {H, 10}, {H, J}, {H, Q}, {H, K}, {H, A}};
}

int argument(int argc, char** argv, int fallback) {
    return argc > 2 ? std::max(1, std::atoi(argv[2])) : fallback;
}

void fail(const char* what) {
    std::fprintf(stderr, "varno-bench-client: %s\n", what);
    std::exit(2);
}

void seatAtTable(bench::BenchSession& session) {
    if (!session.logIn("bench01")) {
        fail("the login did not reach the lobby");
    }
    if (!session.joinTable(kTableType, kTableName)) {
        fail("the table did not open");
    }
}

// A full frame of the table with its seven cards dealt, drawn again each time and finished on
// the GPU, with the scene standing still. With a profile named, the painter changes to it once
// the table is open, as after a lost context.
int tableFrame(int frames, std::string_view profile = {}) {
    bench::BenchSession session(kWindow);
    seatAtTable(session);
    if (!profile.empty() && !session.window().tryProfile(profile)) {
        fail("the painter does not take the profile");
    }
    session.stackNextDeck(losingDeck());
    session.tap("BET");
    session.step(1000);
    session.tap("DEAL");
    session.step(1500);
    session.setDrawEveryFrame(true);
    for (int i = 0; i < 30; ++i) {
        session.frame(0);
    }
    std::size_t calls = 0;
    bench::FrameCost sum;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const bench::FrameCost cost = session.frame(0);
        calls = std::max(calls, cost.drawCalls);
        sum.tweens += cost.tweens + cost.stage + cost.flatten;
        sum.paint += cost.paint;
        sum.finish += cost.finish;
    }
    std::printf("frame_ms %.3f\n", msSince(start) / frames);
    std::printf("draw_calls %zu\n", calls);
    // Where the time went: our own work, the painter's calls and present, the GPU's finish.
    std::printf("own_ms %.3f\n", sum.tweens / frames);
    std::printf("paint_ms %.3f\n", sum.paint / frames);
    std::printf("finish_ms %.3f\n", sum.finish / frames);
    return 0;
}

// Our own work in the frames of the jackpot's presentation: the tweens, the updater and the
// flattening, without the painter's.
int jackpotCpu() {
    bench::BenchSession session(kWindow);
    seatAtTable(session);
    std::vector<double> own;
    const bool played = session.playRound(4, jackpotDeck(), [&](const bench::FrameCost& cost) {
        if (session.sectionShown().rfind("JP ", 0) == 0) {
            own.push_back(cost.own());
        }
    });
    if (!played || own.empty()) {
        fail("the jackpot round did not play");
    }
    double sum = 0;
    for (double ms : own) {
        sum += ms;
    }
    std::printf("own_ms %.4f\n", sum / static_cast<double>(own.size()));
    std::printf("own_max_ms %.4f\n", *std::max_element(own.begin(), own.end()));
    std::printf("frames %zu\n", own.size());
    return 0;
}

// Every text on the stage, in drawing order.
void collectTexts(const platform::DisplayObject& object, std::vector<std::string>& texts) {
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        texts.push_back(field->text());
    }
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&object)) {
        for (const platform::DisplayObject* child : sprite->children()) {
            collectTexts(*child, texts);
        }
    }
}

// The lobby, where the menubar's two marquees run and nothing else moves. The first marquee
// shows the date and time, so once a second a frame also sets a new text, and now and then a
// reply (the ping) arrives before a frame: those frames are counted apart, for they are not
// frames in which only the marquees move.
int marqueeAllocations(int frames) {
    bench::BenchSession session(kWindow);
    if (!session.logIn("bench01")) {
        fail("the login did not reach the lobby");
    }
    session.step(3000);
    session.setCountAllocations(true);
    long moving = 0;
    long other = 0;
    int movingFrames = 0;
    int otherFrames = 0;
    std::vector<std::string> before;
    std::vector<std::string> after;
    for (int i = 0; i < frames; ++i) {
        before.clear();
        collectTexts(*RG_Root::stage, before);
        const bench::FrameCost cost = session.frame(16);
        after.clear();
        collectTexts(*RG_Root::stage, after);
        if (before == after && cost.handedInAllocations == 0) {
            moving += cost.allocations;
            ++movingFrames;
        } else {
            other += cost.allocations + cost.handedInAllocations;
            ++otherFrames;
        }
    }
    std::printf("allocations %ld\n", moving);
    std::printf("frames %d\n", movingFrames);
    std::printf("other_frames %d\n", otherFrames);
    std::printf("other_allocations %ld\n", other);
    return 0;
}

// From the process's start to the first frame drawn of the login screen, on the program's
// own loop and clock.
int firstFrame() {
    bench::BenchSession session(kWindow);
    const Clock::time_point start = Clock::now();
    while (msSince(start) < 30000) {
        const std::optional<bench::FrameCost> cost = session.turn();
        if (cost && cost->drew && session.currentScreen() == "screen_login") {
            // The practice server's start is the bench's own, not the program's.
            std::printf("first_frame_s %.3f\n", bench::secondsSinceProcessStart() - session.serverSeconds());
            std::printf("server_start_s %.3f\n", session.serverSeconds());
            return 0;
        }
    }
    fail("the login screen did not come");
    return 2;
}

// Rounds at one table, a win every tenth and the theme changed every tenth, in both themes.
int peakMemory(int rounds) {
    // The program holds no server: the practice server runs beside it, as it does for a player.
    bench::BenchSession session(kWindow, bench::ServerPlace::OwnProcess);
    seatAtTable(session);
    session.setPace(50, 4);
    session.setFollowPeak(true);
    double early = 0;
    int changes = 0;
    bool sport = false;
    for (int round = 1; round <= rounds; ++round) {
        if (!session.playRound(1, round % 10 == 5 ? flushDeck() : losingDeck())) {
            fail("a round did not play");
        }
        if (round % 10 == 0) {
            sport = !sport;
            session.changeTheme(sport ? DX_CoreMobile::THEME_SPORT : DX_CoreMobile::THEME_ORIGINAL);
            session.step(500);
            ++changes;
        }
        if (round % std::max(1, rounds / 10) == 0) {
            std::printf("rss_mb_after_round_%d %.1f\n", round, bench::residentMiB());
            std::fflush(stdout);
        }
        if (round == std::max(1, rounds / 10)) {
            early = bench::residentMiB();
        }
    }
    std::printf("peak_rss_mb %.1f\n", bench::peakResidentMiB());
    std::printf("pictures_mb %.1f\n", session.picturesAtPeakMiB());
    std::printf("early_rss_mb %.1f\n", early);
    std::printf("late_rss_mb %.1f\n", bench::residentMiB());
    std::printf("rounds %d\n", rounds);
    std::printf("theme_changes %d\n", changes);
    return 0;
}

// From the release of BET to the end of the first frame in which the first card has moved,
// on the program's own loop and clock, with the server on loopback.
int betToCard(int rounds) {
    bench::BenchSession session(kWindow);
    seatAtTable(session);
    std::vector<double> delays;
    std::vector<double> replies;  // From the release to the turn in which the reply was handled.
    for (int round = 0; round < rounds; ++round) {
        DX_ViewInGame* view = session.table();
        const Clock::time_point settle = Clock::now();
        while (msSince(settle) < 5000 && !(view->buttonBet().enabled() && !view->isBusy())) {
            session.turn();
        }
        while (msSince(settle) < 500) {
            session.turn();
        }
        session.stackNextDeck(losingDeck());
        const platform::Rect bet = view->buttonBet().bounds(RG_Root::stage);
        const platform::DisplayObject& card = view->card(0).image();
        const float restY = card.y();
        session.pressAt(bet.x + bet.width / 2, bet.y + bet.height / 2);
        session.turn();
        session.releaseAt(bet.x + bet.width / 2, bet.y + bet.height / 2);
        const Clock::time_point released = Clock::now();
        double replied = -1;
        while (msSince(released) < 5000) {
            const std::optional<bench::FrameCost> cost = session.turn();
            if (replied < 0 && !view->model().nextCardSet().empty()) {
                replied = msSince(released);
            }
            if (cost && cost->drew && card.y() != restY) {
                delays.push_back(msSince(released));
                replies.push_back(replied);
                break;
            }
        }
        // The rest of the round passes on the hand-moved clock.
        session.step(1000);
        session.tap("DEAL");
        session.step(1000);
        if (!session.finishRound()) {
            fail("a round did not end");
        }
    }
    if (delays.empty()) {
        fail("no card moved after BET");
    }
    std::sort(delays.begin(), delays.end());
    std::sort(replies.begin(), replies.end());
    std::printf("bet_to_card_ms %.1f\n", delays[delays.size() / 2]);
    std::printf("reply_ms %.1f\n", replies[replies.size() / 2]);
    std::printf("bet_to_card_max_ms %.1f\n", delays.back());
    std::printf("rounds %zu\n", delays.size());
    return 0;
}

// A catalogue reply of `tables` tables with `hands` recent hands each, as the server sends it.
std::string catalogueReply(int tables, int hands) {
    namespace wire = practice::wire;
    wire::Node names = wire::map({});
    wire::Node greens = wire::map({});
    wire::Node colors = wire::map({});
    wire::Node history = wire::map({});
    wire::Node players = wire::map({});
    for (int id = 1; id <= tables; ++id) {
        names.children.push_back(wire::entry(wire::integer(id), wire::str("Meja " + std::to_string(id))));
        greens.children.push_back(wire::entry(wire::integer(id), wire::intList({10, 20, 30, 40})));
        wire::Node color{"awt-color", {}, {}, {}};
        if (id > 4) {
            color.attributes.push_back(
                {"reference", "../../entry[" + std::to_string(id % 4 + 1) + "]/awt-color"});
        } else {
            for (const char* part : {"red", "green", "blue", "alpha"}) {
                color.children.push_back(wire::Node{part, std::to_string(40 * id), {}, {}});
            }
        }
        colors.children.push_back(wire::entry(wire::integer(id), std::move(color)));
        wire::Node rows = wire::list({});
        for (int hand = 0; hand < hands; ++hand) {
            wire::Node cards = wire::list({});
            for (int c = 0; c < 7; ++c) {
                cards.children.push_back(wire::card({1 + (hand + c) % 4, 2 + (id + c * 3) % 13}));
            }
            rows.children.push_back(wire::list(
                {wire::integer(1 + hand % 30), wire::integer(100 * (hand + 1)), std::move(cards),
                 wire::str("pemain" + std::to_string(hand)), wire::integer(1 + hand % 4),
                 wire::str("2026-12-29"), wire::integer(500 * hand), wire::str("Meja " + std::to_string(id)),
                 wire::integer(3), wire::integer(12), wire::integer(0), wire::str("2026-12-29 10:00:00")}));
        }
        history.children.push_back(wire::entry(wire::integer(id), std::move(rows)));
        if (id % 3 == 0) {
            players.children.push_back(
                wire::entry(wire::integer(id), wire::str("pemain" + std::to_string(id))));
        }
    }
    const wire::Node root = wire::map(
        {wire::entry("errorCode", wire::integer(0)), wire::entry("tableNamesByTypeIDs", std::move(names)),
         wire::entry("greenBonusesByTableIDs", std::move(greens)),
         wire::entry("colorByTableId", std::move(colors)), wire::entry("dataHistory", std::move(history)),
         wire::entry("dataPlayers", std::move(players))});
    return wire::compressedReply("userSelectTablesType", varnoBuildSettings().serviceNamespace, root);
}

// One zlib stream inflated in steps, as the bytes of a reply are.
bool inflateAll(const std::string& packed, std::string& out) {
    z_stream stream{};
    if (::inflateInit(&stream) != Z_OK) {
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    char chunk[64 * 1024];
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
    }
    ::inflateEnd(&stream);
    return status == Z_STREAM_END;
}

// The fastest of some runs, in milliseconds.
template <class Work>
double fastest(int runs, Work work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        work();
        best = std::min(best, msSince(start));
    }
    return best;
}

// The reply from its bytes to the models, against only inflating and parsing it: the envelope
// parsed, the Base64 of its result decoded, inflated and parsed.
int catalogue() {
    RG_Root::settings = varnoBuildSettings();
    DX_MVC mvc;
    RG_Root::MVC = &mvc;
    DX_Response response;
    mvc.controllerInfo.setLatestTableType("1");
    auto decode = [&](const std::string& reply) {
        platform::Event event("completed", false, reply);
        response.userSelectTablesTypeHandler(event);
    };
    // The libraries alone: pugixml for both documents, zlib for the inflating; Base64 has no
    // library of its own here, so the client's decoder stands in.
    auto inflateAndParse = [](const std::string& reply) {
        pugi::xml_document envelope;
        envelope.load_buffer(reply.data(), reply.size());
        const std::string_view raw = envelope.select_node("//return").node().child_value();
        const std::optional<std::string> packed = platform::base64Decode(raw);
        std::string payload;
        if (!packed || !inflateAll(*packed, payload)) {
            fail("the catalogue does not inflate");
        }
        pugi::xml_document document;
        if (!document.load_buffer(payload.data(), payload.size())) {
            fail("the catalogue does not parse");
        }
    };
    const std::string reply = catalogueReply(200, 20);
    const std::string tenTimes = catalogueReply(2000, 20);
    decode(reply);
    if (mvc.modelInfo.tables().size() != 200) {
        fail("the catalogue did not reach the models");
    }
    constexpr int kRuns = 15;
    const double floor = fastest(kRuns, [&] { inflateAndParse(reply); });
    const double once = fastest(kRuns, [&] { decode(reply); });
    const double ten = fastest(5, [&] { decode(tenTimes); });
    if (mvc.modelInfo.tables().size() != 2000) {
        fail("the large catalogue did not reach the models");
    }
    RG_Root::MVC = nullptr;
    std::printf("reply_bytes %zu\n", reply.size());
    std::printf("floor_ms %.3f\n", floor);
    std::printf("decode_ms %.3f\n", once);
    std::printf("decode_10x_ms %.3f\n", ten);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string measure = argc > 1 ? argv[1] : "";
    try {
        if (measure == "table-frame") {
            return tableFrame(argument(argc, argv, 300));
        }
        if (measure == "table-frame-software") {
            return tableFrame(argument(argc, argv, 300), platform::kGpuProfiles.back().name);
        }
        if (measure == "jackpot-cpu") {
            return jackpotCpu();
        }
        if (measure == "marquee-allocations") {
            return marqueeAllocations(argument(argc, argv, 600));
        }
        if (measure == "first-frame") {
            return firstFrame();
        }
        if (measure == "peak-memory") {
            return peakMemory(argument(argc, argv, 1000));
        }
        if (measure == "bet-to-card") {
            return betToCard(argument(argc, argv, 5));
        }
        if (measure == "catalogue") {
            return catalogue();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varno-bench-client: %s\n", error.what());
        return 2;
    }
    std::fprintf(stderr,
                 "usage: varno-bench-client "
                 "table-frame|table-frame-software|jackpot-cpu|marquee-allocations|first-frame|"
                 "peak-memory|bet-to-card|catalogue [count]\n");
    return 2;
}
