/*
 * Finds the best poker hand in a few cards with wild jokers, and maps hand codes to paytable rows.
 * The cards are first sorted into a lookup of naturals and jokers; small pickers then try one
 * pattern each and report the cards used and the jokers spent. The evaluation tries the patterns
 * from the highest code down and returns at the first family that fits, so its order of steps is
 * part of the rules. Card positions travel as bits of one byte, which limits the input to eight
 * cards.
 */
#include "Hand.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace practice {
namespace {

constexpr int kSuits = 4;

// What the cards hold, sorted for picking: the naturals by rank and suit, and the jokers.
class Cards {
public:
    // Backs and cards outside the valid ranges are left out, but the others keep their position in
    // the span as index, since the result's bits refer to the caller's order.
    explicit Cards(std::span<const Card> cards) {
        for (size_t i = 0; i < cards.size(); ++i) {
            const Card& c = cards[i];
            if (c.isJoker())
                jokers_.push_back(int(i));
            else if (c.face >= 1 && c.face <= kSuits && c.rank >= 2 && c.rank <= 14)
                naturals_.push_back({int(i), c});
        }
        // Highest rank first, so that a pick takes the best cards.
        std::stable_sort(naturals_.begin(), naturals_.end(),
                         [](const Natural& a, const Natural& b) { return a.card.rank > b.card.rank; });
        for (const Natural& n : naturals_) {
            ++counts_[size_t(n.card.rank)];
            // Bit r of an entry stands for rank r. Entries 1 to 4 belong to the suits and entry 0
            // gathers them all, which is why suit 0 can mean any suit in has().
            ranksOfSuit_[size_t(n.card.face)] |= uint16_t(1u << n.card.rank);
            ranksOfSuit_[0] |= uint16_t(1u << n.card.rank);
        }
    }

    // Whether a natural of the rank (and suit, unless 0) is there; the ace answers for rank 1 too.
    bool has(int rank, int suit) const { return ranksOfSuit_[size_t(suit)] >> (rank == 1 ? 14 : rank) & 1; }

    int jokerCount() const { return int(jokers_.size()); }

    // Unlike has(), this does not turn rank 1 into the ace; callers pass 2 to 14.
    int count(int rank) const { return counts_[size_t(rank)]; }

    // Bits of up to `limit` naturals of a rank (any suit when suit is 0).
    uint8_t take(int rank, int suit, int limit, int* taken) const {
        // Rank 0 also matches any rank, which the flush uses to get the highest cards of a suit.
        // `taken` may end below `limit`; the caller makes up the difference with jokers.
        uint8_t mask = 0;
        *taken = 0;
        for (const Natural& n : naturals_) {
            if (*taken == limit)
                break;
            if ((rank == 0 || n.card.rank == rank) && (suit == 0 || n.card.face == suit)) {
                mask |= uint8_t(1u << n.index);
                ++*taken;
            }
        }
        return mask;
    }

    // Gives fewer bits than asked when the jokers run out, so callers compare the need with
    // jokerCount() first.
    uint8_t jokerBits(int count) const {
        uint8_t mask = 0;
        for (int i = 0; i < count && i < jokerCount(); ++i) mask |= uint8_t(1u << jokers_[size_t(i)]);
        return mask;
    }

private:
    struct Natural {
        int index;
        Card card;
    };
    std::vector<Natural> naturals_;
    std::vector<int> jokers_;
    std::array<int, 15> counts_{};
    std::array<uint16_t, kSuits + 1> ranksOfSuit_{};
};

// `used` already includes the bits of the jokers; `jokers` is kept apart because the codes depend
// on how many were spent.
struct Pick {
    uint8_t used = 0;
    int jokers = 0;
};

// A run of `length` consecutive ranks from `low` (1 stands for the ace below the two), of one
// suit, or of any suit when suit is 0. Jokers fill the gaps.
std::optional<Pick> run(const Cards& cards, int low, int length, int suit) {
    // The gaps are counted first, so that a hopeless run costs no picking. With 5, 6, 8, 9 and a
    // joker, the run from 5 lacks only the 7 and passes.
    int missing = 0;
    for (int r = low; r < low + length; ++r) missing += cards.has(r, suit) ? 0 : 1;
    if (missing > cards.jokerCount())
        return std::nullopt;
    Pick pick;
    for (int r = low; r < low + length; ++r) {
        int taken = 0;
        // take() compares real ranks, so the low ace has to be asked for as 14.
        const uint8_t bit = cards.take(r == 1 ? 14 : r, suit, 1, &taken);
        if (taken == 0)
            ++pick.jokers;
        else
            pick.used |= bit;
    }
    if (pick.jokers > cards.jokerCount())
        return std::nullopt;
    pick.used |= cards.jokerBits(pick.jokers);
    return pick;
}

// `size` cards of one rank, at least one of them natural.
std::optional<Pick> ofAKind(const Cards& cards, int rank, int size) {
    // Naturals are used before jokers: two queens and two jokers at size 4 give n = 2 and spend
    // both jokers. Without any natural there is no pick, so jokers alone never form a set.
    const int n = std::min(cards.count(rank), size);
    if (n == 0 || size - n > cards.jokerCount())
        return std::nullopt;
    int taken = 0;
    Pick pick{cards.take(rank, 0, size, &taken), 0};
    pick.jokers = size - taken;
    if (taken == 0 || pick.jokers > cards.jokerCount())
        return std::nullopt;
    pick.used |= cards.jokerBits(pick.jokers);
    return pick;
}

// The best of the suits for a suited run, preferring one without jokers.
std::optional<std::pair<Pick, int>> suitedRun(const Cards& cards, int low, int length) {
    std::optional<std::pair<Pick, int>> best;
    for (int suit = 1; suit <= kSuits; ++suit) {
        auto pick = run(cards, low, length, suit);
        // On an equal number of jokers the lower suit number stays.
        if (pick && (!best || pick->jokers < best->first.jokers))
            best = std::pair{*pick, suit};
    }
    return best;
}

HandResult best(int code, Pick pick, int suit = 0) {
    return HandResult{code, pick.used, 0, suit};
}

// Tries the starting ranks from high to low. Since each murni code is above its plain one, a run
// without jokers replaces a higher run that needed some; between equal codes the higher run stays.
std::optional<HandResult> royalOrStraightFlush(const Cards& cards, int highestLow, int lowestLow, int length,
                                               int murniCode, int plainCode) {
    std::optional<HandResult> found;
    for (int low = highestLow; low >= lowestLow; --low) {
        auto pick = suitedRun(cards, low, length);
        if (!pick)
            continue;
        const int code = pick->first.jokers == 0 ? murniCode : plainCode;
        if (!found || code > found->code)
            found = best(code, pick->first, pick->second);
    }
    return found;
}

// Gives each rank its own code without gaps: twos 7, tens 15, jacks 16, aces 19. All of them
// therefore fall in the paytable row keyed 7, below four of a kind at 20.
int fullHouseCode(int tripsRank) {
    return tripsRank <= 10 ? tripsRank + 5 : 16 + (tripsRank - 11);
}

}  // namespace

int paytableRow(int code) {
    // The keys rise, so searching from the end meets the closest key at or below the code first:
    // 21 stops at the row keyed 20. Code 1 is below every key and ends at -1, as does anything
    // above 34.
    for (int row = int(kPaytable.size()) - 1; row >= 0; --row)
        if (code >= kPaytable[size_t(row)].key && code <= 34)
            return row;
    return -1;
}

bool holdsFullHouseOf(std::span<const Card> span, int rank) {
    if (rank < 2 || rank > 14)
        return false;
    const Cards cards(span);
    // The jokers complete the three first; what they leave may pair any other rank.
    const int spare = cards.jokerCount() - std::max(0, 3 - cards.count(rank));
    if (spare < 0)
        return false;
    // Two spare jokers are a pair by themselves. evaluate() never builds that one, because three
    // naturals and two jokers already make five of a kind there.
    if (spare >= 2)
        return true;
    for (int other = 2; other <= 14; ++other)
        if (other != rank && cards.count(other) + spare >= 2)
            return true;
    return false;
}

std::optional<std::vector<Card>> parseCards(std::string_view text) {
    static constexpr std::string_view kRanks = "23456789TJQKA";
    static constexpr std::string_view kSuitLetters = "SHCD";
    std::vector<Card> cards;
    int jokers = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == ',') {
            ++at;
            continue;
        }
        // find_first_of gives npos for the last word, which min turns into the end of the text.
        const size_t end = std::min(text.find_first_of(" ,", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end;
        // The jokers get ranks 1 and 2 in turn. A third "*" fails this test and is then refused
        // for its length.
        if (word == "*" && jokers < 2) {
            cards.push_back({0, ++jokers});
            continue;
        }
        if (word.size() != 2 || kRanks.find(word[0]) == std::string_view::npos ||
            kSuitLetters.find(word[1]) == std::string_view::npos)
            return std::nullopt;
        // The place in each string is the value: "TD" has T at 8 and D at 3, giving rank 10 and
        // face 4.
        cards.push_back({int(kSuitLetters.find(word[1])) + 1, int(kRanks.find(word[0])) + 2});
    }
    return cards;
}

int fullHouseChoiceRank(const std::string& choice) {
    if (choice == "A")
        return 14;
    if (choice == "K")
        return 13;
    if (choice == "Q")
        return 12;
    if (choice == "J")
        return 11;
    // The text must match exactly, so "1", "02" and "T" all give 0.
    for (int r = 2; r <= 10; ++r)
        if (choice == std::to_string(r))
            return r;
    return 0;
}

// Depends on the order of the checks: later families may assume that every higher one has failed.
// Cards that make no paying hand, including a pair below aces, come back as high card with no bits
// set.
HandResult evaluate(std::span<const Card> span) {
    const Cards cards(span);
    const int jokers = cards.jokerCount();

    // Families in the order of their codes, highest first; within a family the highest code wins.
    if (auto r = royalOrStraightFlush(cards, 8, 8, 7, hand::kRoyalFlushSevenMurni, hand::kRoyalFlushSeven))
        return *r;
    if (auto r = royalOrStraightFlush(cards, 10, 10, 5, hand::kRoyalFlushMurni, hand::kRoyalFlush))
        return *r;
    for (int rank = 14; rank >= 2; --rank)
        if (auto pick = ofAKind(cards, rank, 6))
            return best(hand::kSixOfAKind, *pick);
    {
        std::optional<HandResult> found;
        for (int rank = 14; rank >= 2; --rank) {
            auto pick = ofAKind(cards, rank, 5);
            if (!pick)
                continue;
            // Five of a kind with two jokers has a higher code than with one, so all ranks are
            // tried before returning. The strict comparison keeps the higher rank when codes are
            // equal.
            const int code = pick->jokers >= 2 ? hand::kFiveOfAKindMinyak : hand::kFiveOfAKind;
            if (!found || code > found->code)
                found = best(code, *pick);
        }
        if (found)
            return *found;
    }
    if (auto r =
            royalOrStraightFlush(cards, 7, 1, 7, hand::kStraightFlushSevenMurni, hand::kStraightFlushSeven))
        return *r;
    if (auto r = royalOrStraightFlush(cards, 9, 1, 5, hand::kStraightFlushMurni, hand::kStraightFlush))
        return *r;
    {
        std::optional<HandResult> found;
        for (int rank = 14; rank >= 2; --rank) {
            auto pick = ofAKind(cards, rank, 4);
            if (!pick)
                continue;
            // The codes do not follow the number of jokers: one joker gives 20, none 21 and two
            // 22. Comparing codes rather than jokers is what respects that.
            const int code = pick->jokers == 0   ? hand::kFourOfAKindMurni
                             : pick->jokers == 1 ? hand::kFourOfAKind
                                                 : hand::kFourOfAKindMinyak;
            if (!found || code > found->code)
                found = best(code, *pick);
        }
        if (found)
            return *found;
    }
    for (int trips = 14; trips >= 2; --trips) {
        for (int pair = 14; pair >= 2; --pair) {
            // Both parts need a natural card. K, K, 5, 5 and a joker give kings over fives, code
            // 18, with one joker spent.
            if (pair == trips || cards.count(trips) == 0 || cards.count(pair) == 0)
                continue;
            if (std::max(0, 3 - cards.count(trips)) + std::max(0, 2 - cards.count(pair)) > jokers)
                continue;
            int takenTrips = 0;
            int takenPair = 0;
            const uint8_t a = cards.take(trips, 0, 3, &takenTrips);
            const uint8_t b = cards.take(pair, 0, 2, &takenPair);
            const int needed = (3 - takenTrips) + (2 - takenPair);
            if (takenTrips == 0 || takenPair == 0 || needed > jokers)
                continue;
            return HandResult{fullHouseCode(trips), uint8_t(a | b | cards.jokerBits(needed)), trips, 0};
        }
    }
    // The order of the suits does not matter for seven cards: two suits that both reach five with
    // the same jokers would take at least eight.
    for (int suit = 1; suit <= kSuits; ++suit) {
        int taken = 0;
        const uint8_t mask = cards.take(0, suit, 5, &taken);
        if (taken > 0 && 5 - taken <= jokers)
            return HandResult{hand::kFlush, uint8_t(mask | cards.jokerBits(5 - taken)), 0, suit};
    }
    // Starts at ten to ace and goes down to ace to five, so the first run found is the highest.
    for (int low = 10; low >= 1; --low)
        if (auto pick = run(cards, low, 5, 0))
            return best(hand::kStraight, *pick);
    for (int rank = 14; rank >= 2; --rank)
        if (auto pick = ofAKind(cards, rank, 3))
            return best(hand::kThreeOfAKind, *pick);
    // Two pairs pay only when the higher pair is tens or better.
    for (int high = 14; high >= 10; --high) {
        for (int low = high - 1; low >= 2; --low) {
            if (cards.count(high) == 0 || cards.count(low) == 0)
                continue;
            // With jokers in hand this point is out of reach for two pairs: one joker and a
            // natural pair, or two jokers and any natural, have already made three of a kind.
            if (std::max(0, 2 - cards.count(high)) + std::max(0, 2 - cards.count(low)) > jokers)
                continue;
            int takenHigh = 0;
            int takenLow = 0;
            const uint8_t a = cards.take(high, 0, 2, &takenHigh);
            const uint8_t b = cards.take(low, 0, 2, &takenLow);
            const int needed = (2 - takenHigh) + (2 - takenLow);
            if (takenHigh == 0 || takenLow == 0 || needed > jokers)
                continue;
            return HandResult{hand::kTwoPairs, uint8_t(a | b | cards.jokerBits(needed)), 0, 0};
        }
    }
    // One ace and a joker are enough here.
    if (auto pick = ofAKind(cards, 14, 2))
        return best(hand::kPairOfAces, *pick);
    return HandResult{};
}

}  // namespace practice
