/*
 * Plays a round on screen, from the cards sliding in through the winning tag, the player's tap and
 * the counted result to the sweep and clean-up. Model changes, touches and timeline callbacks all
 * arrive as events at onRoundEvent(), which asks game_table::nextRoundState() for the next state
 * and then acts on it. Motion is built as pieces that enqueue() appends to one timeline, shared
 * with the model as model_.animation, so they play one after another. The pieces raise events in
 * turn when they start, reach a mark or end, and this drives the round on. A second timeline,
 * winningTagTimeline_, times the blink and the moment a tap counts.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "components/DX_ViewInGame.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/managers/RG_SoundManager.h"
#include "managers/DX_ThemeManager.h"
#include "network/DX_Request.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "themes/DX_Theme.h"
#include "tools/DX_SoundList.h"
#include "tools/DX_Utils.h"

namespace {

using game_table::RoundEvent;
using game_table::RoundState;
using platform::Position;
using Prop = platform::Property;

// Dealing.
constexpr double DEAL_SLIDE_SECONDS = 0.1;
constexpr double FLIP_SECONDS = 0.3;
constexpr std::size_t ROUND_ENTRIES = 9;  ///< Slots 0 to 6, then the reveals of slots 1 and 3.
constexpr std::size_t FIRST_REVEAL = 7;
constexpr double KICKER_DELAY = 0.0375;
constexpr double KICKER_TINT_SECONDS = 0.05;
constexpr int CARD_SLOTS = 7;

// The winning tag, counted from its arrival.
constexpr double WIN_BLINK_AT = 1.5;
constexpr double WIN_TAP_AT = 1.75;

// The result.
constexpr double PART_GAP = 0.5;     ///< Before the winning-hand part, and before the sweep.
constexpr double COUNT_DELAY = 1.5;  ///< From a section's texts to its counts.
constexpr double HAND_DELAY_AFTER_JP = 1;
constexpr int BIG_HAND = 20;  ///< Hands from here on are named on screen.
constexpr int ROW_DIVISOR = 300;
constexpr int BONUS_DIVISOR = 1000;
constexpr int JP_EXTRA_DIVISOR = 1000;
constexpr double JP_RUN_SECONDS = 10;
// With ten rows on the paytable this is 3 * 10 + 1; the extra step leads from -1, no row lit, onto
// row 0.
constexpr int JP_RUN_LAPS_STEPS = 31;  ///< Three laps and one step onto row 0.
constexpr double JP_BLINK_AT = 10;
constexpr double JP_SHOW_AT = 11.5;
// Equals JP_SHOW_AT + COUNT_DELAY, 11.5 + 1.5, so that the row and the balance start counting
// together with the total, which is given COUNT_DELAY itself. Change the three together.
constexpr double JP_COUNT_AT = 13;
constexpr int JACKPOT_ANIMATION = 35;
constexpr std::uint32_t FADER_COLOR = 0x000000;
constexpr float FADER_ALPHA = 0.25f;
constexpr float TEXT_X = 240, TEXT_Y = 54;
constexpr int NUMBER_X = 240, NUMBER_Y = 92;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;

// The sweep.
constexpr double SWEEP_FIRST = 0.5;
constexpr double SWEEP_STAGGER = 0.0375;
constexpr double SWEEP_SECONDS = 0.05;
constexpr float SWEEP_OFFSET = 256;  ///< Below the stage.

// Null while there is no theme manager or no current theme, so callers check the result. Callbacks
// ask again when they run, since the theme may have changed after their piece was built.
DX_Theme* theme() {
    return RG_Root::themeManager != nullptr ? RG_Root::themeManager->currentTheme() : nullptr;
}

}  // namespace

// Does nothing when there is no sound manager or the sound has not been added, so a missing sound
// never holds up a round.
void DX_ViewInGame::playSound(const std::string& id, std::int32_t loops) {
    if (RG_SoundManager* sfx = RG_Root::SFX(); sfx != nullptr && sfx->soundIsAdded(id)) {
        sfx->playSound(id, 1, loops);
    }
}

void DX_ViewInGame::stopSound(const std::string& id) {
    if (RG_SoundManager* sfx = RG_Root::SFX(); sfx != nullptr && sfx->soundIsAdded(id)) {
        sfx->stopSound(id);
    }
}

// Filled by position: stays busy, all seven slots dealt, the tag has a paytable row, round ended.
// Read anew for each event, so the model must be up to date before an event is raised.
game_table::RoundFacts DX_ViewInGame::roundFacts() const {
    return {game_table::staysBusy(model_.numOfBet(), model_.isLastBet()),
            model_.nextCardSet().size() >= static_cast<std::size_t>(CARD_SLOTS),
            game_table::rowOfHand(model_.winningTag()).has_value(), model_.isEndOfRound()};
}

// The one entry for whatever moves a round on. It works in a fixed order: the new state is stored,
// then come the effects of the event itself, then the undoing of the state left, then the entry
// into the new one. Storing first matters because an action can raise another event from inside
// this call, as Cleaning does, and that event must start from the new state.
void DX_ViewInGame::onRoundEvent(RoundEvent event) {
    const RoundState from = round_;
    const RoundState to = game_table::nextRoundState(from, event, roundFacts());
    round_ = to;
    const bool moved = from != to;

    // What the event does whatever the state.
    switch (event) {
        case RoundEvent::DealPieceDone:
            // A finished deal frees the table only if the new state allows it, and setBusy() can
            // still overrule that from the model.
            setBusy(game_table::isBusyIn(to));
            break;
        case RoundEvent::PieceStarted:
            setBusy(true);
            break;
        case RoundEvent::EndOfRound:
            if (to != RoundState::Cleaning) {
                // Runs before the entry actions below, so in a lost round the kicker piece is
                // queued ahead of the sweep.
                generateAnimations();
            }
            break;
        case RoundEvent::BlinkMark:
            if (to == RoundState::Winning) {
                // The mark may fire after the round has moved on, hence the check of the state;
                // the row is looked up again because the tag may have changed.
                if (const std::optional<int> row = game_table::rowOfHand(model_.winningTag())) {
                    _combinations[static_cast<std::size_t>(*row)]->restartAnimation();
                }
            }
            break;
        case RoundEvent::SectionDone:
            if (to == RoundState::Celebrating) {
                // The state stays Celebrating while the sweep waits and runs; SweepDone leads out
                // of it. If the result was cut short before this mark, no sweep is queued.
                cleanCards(game_table::rowOfHand(model_.winningTag()));
            }
            break;
        case RoundEvent::Shown:
            // The main screen attaches the menubar and then its view when its show completes,
            // which can be after a result has begun: the menubar stays off until the clean-up.
            if (game_table::showsResult(to) && menubar_ != nullptr) {
                menubar_->removeListeners();
            }
            break;
        default:
            break;
    }

    // What leaving the state undoes.
    const bool cutShort =
        game_table::showsResult(from) && !game_table::showsResult(to) && event != RoundEvent::SweepDone;
    // stopPresentation() kills the queue itself, so the other branch is for a view hidden while no
    // result was being cut short.
    if (cutShort) {
        stopPresentation();
    } else if (event == RoundEvent::Hidden) {
        killQueue();
    }

    // What entering the state does.
    if (moved && game_table::showsResult(to) && !game_table::showsResult(from) && menubar_ != nullptr) {
        menubar_->removeListeners();
    }
    // A new tag while already Winning does not change the state but must restart the marks, so
    // that blink and tap count from the latest tag.
    const bool tagAgain = event == RoundEvent::WinningTag && to == RoundState::Winning;
    if (!moved && !tagAgain) {
        return;
    }
    switch (to) {
        case RoundState::Dealing:
            // Sets busy outright, without asking the model as setBusy() does.
            setIsBusy(true);
            break;
        case RoundState::Lost:
            // No tap and no sound: the sweep is queued behind the cards still being dealt.
            cleanCards(std::nullopt);
            break;
        case RoundState::Winning:
            setIsBusy(true);
            startWinningMarks();
            break;
        case RoundState::Waiting:
            playSound(DX_SoundList::win(model_.winningTag()));
            break;
        case RoundState::Celebrating:
            startWinningAnimation();
            break;
        case RoundState::Cleaning:
            // Only the sweep's own end brings the menubar back; a round cut short or ended
            // unseen leaves it to the screen: with the next view, and on the way to the login
            // not at all.
            cleanRounds(event == RoundEvent::SweepDone);
            // Raised once the clean-up is complete. The nested call stores the next state and
            // carries out its entry, so nothing that relies on the old state may follow it here.
            onRoundEvent(RoundEvent::CleanedUp);
            break;
        case RoundState::Idle:
            // After CleanedUp the table has already been freed by cleanRounds(); after Hidden the
            // busy flag is left as it is.
            if (event != RoundEvent::CleanedUp && event != RoundEvent::Hidden) {
                setIsBusy(false);
            }
            break;
        case RoundState::Open:
        case RoundState::Closing:
            break;
    }
}

// Appends the piece behind whatever is queued, creating the timeline if the model has none. queue_
// remembers which timeline this view has used, so that killQueue() can tell whether the model
// still holds the same one.
void DX_ViewInGame::enqueue(const std::shared_ptr<platform::Timeline>& piece) {
    if (!model_.animation) {
        model_.animation = platform::Timeline::create(true);
    }
    queue_ = model_.animation;
    queue_->add(piece, Position::end());
    queue_->play();
}

// Deals the entries that are new since the last call as one piece. Entries inside a piece move
// together; separate calls follow one another through the queue. An empty set brings back the logo
// and raises no event.
void DX_ViewInGame::updateNextCardSet() {
    auto& cards = model_.nextCardSet.quietly();
    if (cards.empty()) {
        _logo.setVisible(true);
        return;
    }
    _logo.setVisible(false);

    auto piece = platform::Timeline::create();
    piece->tie(life());
    // Just those card counts that end a dealing step report back; after the others the table stays
    // as busy as it was. The full size is tested, not the limited one below.
    if (game_table::dealEndsStep(cards.size())) {
        piece->onComplete([this] { onRoundEvent(RoundEvent::DealPieceDone); });
    }
    // A round has nine entries; anything further has no place on the table.
    const std::size_t entries = std::min(cards.size(), ROUND_ENTRIES);
    for (std::size_t i = 0; i < entries; ++i) {
        DX_CardEntry& entry = cards[i];
        if (!entry.needUpdate) {
            continue;
        }
        if (i >= FIRST_REVEAL) {
            // Entry 7 turns over the card in slot 1 and entry 8 the one in slot 3. Both cards
            // already lie on the table, so they flip instead of sliding in.
            DX_Card& revealed = *_cards[i == FIRST_REVEAL ? 1 : 3];
            piece->add(revealed.generateFlipTimeline(entry.face, entry.rank, FLIP_SECONDS), Position::at(0));
        } else {
            DX_Card& card = *_cards[i];
            // The face is set at once, although the slide may wait in the queue. After a sweep the
            // image is still 256 points down, out of sight until the tween brings it to 0.
            card.setCard(entry.face, entry.rank);
            piece->add(platform::Tween::to(card.image(), DEAL_SLIDE_SECONDS, {{Prop::Y, 0}},
                                           platform::Ease::CircOut),
                       Position::at(0));
        }
        // The set grows during a round and is passed through here again, so a dealt entry is
        // marked to keep it from being dealt twice.
        entry.needUpdate = false;
    }
    enqueue(piece);
    // Comes after enqueue(), so that anything this event queues in turn plays behind these cards.
    onRoundEvent(RoundEvent::CardPushed);
}

// A request to free the table is overruled while the model says it must stay busy. Code that has
// to free it regardless calls setIsBusy(false) directly.
void DX_ViewInGame::setBusy(bool busy) {
    setIsBusy(game_table::staysBusy(model_.numOfBet(), model_.isLastBet()) || busy);
}

// A tag without a row on the paytable raises no event, so it starts no marks and waits for no tap.
void DX_ViewInGame::updateWinningTag() {
    if (game_table::rowOfHand(model_.winningTag())) {
        onRoundEvent(RoundEvent::WinningTag);
    }
}

// The second clock of a round: counted from the tag, while the last cards may still be dealt.
void DX_ViewInGame::startWinningMarks() {
    // The marks of an earlier tag would otherwise still fire, and a tap would count too early for
    // the new one.
    if (winningTagTimeline_) {
        winningTagTimeline_->kill();
    }
    auto timeline = platform::Timeline::create(true);
    timeline->tie(life());
    timeline->call([this] { onRoundEvent(RoundEvent::BlinkMark); }, Position::at(WIN_BLINK_AT));
    timeline->call([this] { onRoundEvent(RoundEvent::TapMark); }, Position::at(WIN_TAP_AT));
    timeline->play();
    winningTagTimeline_ = timeline;
}

// The end of the round's own motion: the kicker piece. The sweep of a round without a tap
// follows from the state it enters.
void DX_ViewInGame::generateAnimations() {
    if (model_.doKicker()) {
        auto piece = platform::Timeline::create();
        piece->tie(life());
        // Runs when the queue reaches this piece, not when it is built, so the table turns busy as
        // the motion begins.
        piece->onStart([this] { onRoundEvent(RoundEvent::PieceStarted); });
        for (std::int32_t slot : model_.kickers()) {
            // The slots come from the model and index _cards directly, so a number outside 0 to 6
            // is skipped.
            if (slot < 0 || slot >= CARD_SLOTS) {
                continue;
            }
            // All kickers are tinted at the same time. The tint stays until cleanRounds() or
            // stopPresentation() sets the cards back to PLAIN.
            piece->add(
                platform::Tween::to(_cards[static_cast<std::size_t>(slot)]->image(), KICKER_TINT_SECONDS,
                                    {{Prop::Color, static_cast<double>(DX_Card::KICKER)}}),
                Position::at(KICKER_DELAY));
        }
        enqueue(piece);
    }
}

void DX_ViewInGame::onTouch(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    if (touch != nullptr && touch->phase == platform::TouchPhase::Ended) {
        waitForPlayerAction();
    }
}

// A touch before the 1.75 s mark, or with no result waiting, does nothing.
void DX_ViewInGame::waitForPlayerAction() {
    onRoundEvent(RoundEvent::Tap);
}

// Builds the jackpot part and the hand part in one go and queues them as a single piece. Either
// may be null and is then left out. Scores and durations are read now, before any of the counts
// has run, so a number changed later does not alter the plan.
void DX_ViewInGame::startWinningAnimation() {
    auto piece = platform::Timeline::create();
    piece->tie(life());
    piece->onStart([this] { onRoundEvent(RoundEvent::PieceStarted); });
    if (auto jackpot = generateJPAnimation()) {
        piece->add(jackpot, Position::at(0));
    }
    if (auto hand = generateWHAnimation()) {
        piece->add(hand, Position::end(PART_GAP));
    }
    enqueue(piece);
}

// Adds to the balance on show instead of counting to a fixed total, so several sections can follow
// one another and add up. The value is scaled first: 500 at a table multiplier of 2 raises the
// balance by 1000.
std::shared_ptr<platform::Animation> DX_ViewInGame::generateCreditAnimation(double seconds,
                                                                            std::int32_t value) {
    const double delta = static_cast<double>(value) * static_cast<double>(model_.tableMultiplier());
    auto count = platform::Tween::valueBy([this] { return static_cast<double>(_accountBalance.number()); },
                                          [this](double v) { _accountBalance.setNumber(v); }, delta, seconds,
                                          platform::Ease::Linear);
    count->tie(life());
    // The sections run one after another, so no two count-ups overlap.
    count->onStart(
        [this] { playSound(DX_SoundList::SOUND_COUNTING, std::numeric_limits<std::int32_t>::max()); });
    // The sound is started with the largest loop count, so it has to be stopped here. A count
    // killed on the way does not get this far, which is why stopPresentation() stops the sound
    // too.
    count->onComplete([this] { stopSound(DX_SoundList::SOUND_COUNTING); });
    return count;
}

// Counts the score of the row down to 0, in the theme's style if there is one and with a plain
// linear tween if not. The row is captured by reference and must outlive the animation.
std::shared_ptr<platform::Animation> DX_ViewInGame::countDownRow(DX_Combination& row) {
    if (DX_Theme* t = theme()) {
        return t->generateCombinationAnimation(row, RED, ROW_DIVISOR);
    }
    return platform::Tween::valueTo(
        [&row] { return static_cast<double>(row.score()); }, [&row](double v) { row.setScore(v); }, 0,
        game_table::countSeconds(row.score(), ROW_DIVISOR), platform::Ease::Linear);
}

// Times are counted from the start of the part: the light runs from 0 to 10 s, the row blinks at
// 10, the name appears at 11.5 and the counts start at 13. An extra prize follows when those
// counts end. Returns null when there is no prize.
std::shared_ptr<platform::Timeline> DX_ViewInGame::generateJPAnimation() {
    const std::int32_t prize = model_.jpBonusPrize();
    if (prize <= 0) {
        return nullptr;
    }
    DX_Theme* t = theme();
    auto part = platform::Timeline::create();
    part->tie(life());
    // The light's run is a relative change, so it lands on the right row only if it starts from
    // -1.
    setSelectedCombination(-1);

    // The light stops on the row of jpBonus(). The blink and the row's count use the row of the
    // extra tag instead when that tag is not 0.
    const std::optional<int> runRow = game_table::rowOfHand(model_.jpBonus());
    const std::int32_t extraTag = model_.jpExtraTag();
    const std::optional<int> jackpotRow = game_table::rowOfHand(extraTag != 0 ? extraTag : model_.jpBonus());

    // The light runs three laps and stops on the jackpot's row; a jackpot without a row on
    // the paytable has no light, blink or row count, but is still named and paid.
    if (runRow) {
        // For row 4 the value changes by 4 + 31 = 35, from -1 to 34: three laps of ten rows, then
        // row 4.
        part->add(platform::Tween::valueBy([this] { return static_cast<double>(_selectedCombination); },
                                           [this](double v) { setSelectedCombination(static_cast<int>(v)); },
                                           *runRow + JP_RUN_LAPS_STEPS, JP_RUN_SECONDS),
                  Position::at(0));
    }
    // Without a row there is no score to derive a duration from, so total and balance count for
    // one second.
    int seconds = 1;
    if (jackpotRow) {
        DX_Combination& row = *_combinations[static_cast<std::size_t>(*jackpotRow)];
        part->call([&row] { row.restartAnimation(); }, Position::at(JP_BLINK_AT));
        seconds = game_table::countSeconds(row.score(), ROW_DIVISOR);
        part->add(countDownRow(row), Position::at(JP_COUNT_AT));
    }
    // Captured by value below, because the call runs long after this method has returned.
    const std::string name = "JP " + game_table::handName(model_.jpBonus());
    part->call(
        [name, prize] {
            if (DX_Theme* now = theme()) {
                now->playAnimation(JACKPOT_ANIMATION, FADER_COLOR, FADER_ALPHA);
                now->showWinningHandText(TEXT_X, TEXT_Y);
                now->changeWinningText(name, prize, RED, GREEN);
            }
        },
        Position::at(JP_SHOW_AT));
    if (t != nullptr) {
        part->add(t->generateTotalScoreAnimation(prize, NUMBER_X, NUMBER_Y, seconds, COUNT_DELAY),
                  Position::at(JP_SHOW_AT));
    }
    part->add(generateCreditAnimation(seconds, prize), Position::at(JP_COUNT_AT));
    // From here on end marks where the next section may begin; with a count of 4 seconds it is 17.
    double end = JP_COUNT_AT + seconds;

    // Counted whenever there is an extra prize, named or not: it is in the server's balance.
    const std::int32_t extraPrize = model_.jpExtraBonusPrize();
    if (extraPrize > 0) {
        const std::string extraName = "JP EXTRA " + game_table::handName(extraTag);
        const int extraSeconds = extraPrize / JP_EXTRA_DIVISOR;  // No minimum: a small prize jumps.
        part->call(
            [extraName, extraPrize] {
                if (DX_Theme* now = theme()) {
                    now->showWinningHandText(TEXT_X, TEXT_Y);
                    now->changeWinningText(extraName, extraPrize, RED, GREEN);
                }
            },
            Position::at(end));
        if (t != nullptr) {
            part->add(
                t->generateTotalScoreAnimation(extraPrize, NUMBER_X, NUMBER_Y, extraSeconds, COUNT_DELAY),
                Position::at(end));
        }
        part->add(generateCreditAnimation(extraSeconds, extraPrize), Position::at(end + COUNT_DELAY));
        // With end at 17 and a prize of 2500, the division gives 2 whole seconds: the balance
        // counts from 18.5 and the part ends at 20.5.
        end += COUNT_DELAY + extraSeconds;
    }
    // Clears the jackpot's text and blink as the last step of the part, so the hand part starts on
    // an empty stage.
    part->call([this, jackpotRow] { cleanJPAnimation(jackpotRow); }, Position::at(end));
    return part;
}

// Shows the hand first and then each bonus won, one after another. The variable end carries the
// running time: each section starts where the previous count stopped. Returns null for a tag
// without a paytable row.
std::shared_ptr<platform::Timeline> DX_ViewInGame::generateWHAnimation() {
    const std::int32_t tag = model_.winningTag();
    const std::optional<int> rowIndex = game_table::rowOfHand(tag);
    if (!rowIndex) {
        return nullptr;
    }
    DX_Theme* t = theme();
    DX_Combination& row = *_combinations[static_cast<std::size_t>(*rowIndex)];
    const std::int32_t score = row.score();
    const int seconds = game_table::countSeconds(score, ROW_DIVISOR);
    auto part = platform::Timeline::create();
    part->tie(life());

    // The themes have armatures for the big hands only; for the others this shows nothing.
    part->call(
        [tag] {
            if (DX_Theme* now = theme()) {
                now->playAnimation(tag, FADER_COLOR, FADER_ALPHA);
            }
        },
        Position::at(0));
    double end = 0;
    // A big hand shows its name and total first and counts after 1.5 s. A smaller one has no text
    // and counts at once, or one second later if a jackpot tag is set.
    if (tag >= BIG_HAND) {
        const std::string name = game_table::handName(tag);
        part->call(
            [name, score] {
                if (DX_Theme* now = theme()) {
                    now->showWinningHandText(TEXT_X, TEXT_Y);
                    now->changeWinningText(name, score, GREEN, GREEN);
                }
            },
            Position::at(0));
        if (t != nullptr) {
            part->add(t->generateTotalScoreAnimation(score, NUMBER_X, NUMBER_Y, seconds, COUNT_DELAY),
                      Position::at(0));
        }
        part->add(countDownRow(row), Position::at(COUNT_DELAY));
        part->add(generateCreditAnimation(seconds, score), Position::at(COUNT_DELAY));
        // Taken when the counting starts: the name has been up for 1.5 s by then.
        part->call([this] { submitBigRewardScreenshot(); }, Position::at(COUNT_DELAY));
        end = COUNT_DELAY + seconds;
    } else {
        const double start = model_.jpBonus() > 0 ? HAND_DELAY_AFTER_JP : 0;
        part->add(countDownRow(row), Position::at(start));
        part->add(generateCreditAnimation(seconds, score), Position::at(start));
        part->call([this] { submitBigRewardScreenshot(); }, Position::at(start));
        end = start + seconds;
    }

    game_table::RoundResult result{model_.greenBonus(),     model_.winningGreenBonuses(),
                                   model_.redBonusTop(),    model_.redBonusBottom(),
                                   model_.isFullhouseWin(), model_.extraBonus()};
    // Each section takes COUNT_DELAY for its text plus its own count. If there are none, end stays
    // at the end of the hand's count.
    for (const game_table::BonusSection& section : game_table::bonusSections(result)) {
        DX_NumberText* label = nullptr;
        switch (section.kind) {
            case game_table::BonusKind::Green:
                label = _greenBonuses[static_cast<std::size_t>(section.greenIndex)].get();
                break;
            case game_table::BonusKind::UpperRed:
                label = &_redBonusTop;
                break;
            case game_table::BonusKind::LowerRed:
                label = &_redBonusBottom;
                break;
            case game_table::BonusKind::Extra:
                // The extra bonus is a name and score pair, so its score field is picked out to be
                // read like the other labels.
                label = &_extraBonus.scoreTextfield();
                break;
        }
        const bool extra = section.kind == game_table::BonusKind::Extra;
        // Two amounts are in play: the number on the label sets the duration and is the one
        // counted down, while the credited amount goes into the text and the balance.
        const std::int32_t shown = label->number();
        const int sectionSeconds = game_table::countSeconds(shown, extra ? ROW_DIVISOR : BONUS_DIVISOR);
        // The section list is gone by the time the callback runs, so title, colour and amount are
        // copied for it.
        const std::string title(section.title);
        const std::uint32_t titleColor = section.titleColor;
        const std::int32_t credited = section.credited;
        part->call(
            [title, titleColor, credited] {
                if (DX_Theme* now = theme()) {
                    now->showWinningHandText(TEXT_X, TEXT_Y);
                    now->changeWinningText(title, credited, titleColor, GREEN);
                }
            },
            Position::at(end));
        if (t != nullptr) {
            part->add(t->generateTotalScoreAnimation(shown, NUMBER_X, NUMBER_Y, sectionSeconds, COUNT_DELAY),
                      Position::at(end));
            part->add(extra ? t->generateCombinationAnimation(_extraBonus, RED, ROW_DIVISOR)
                            : t->generateNumberTextAnimation(*label, RED, BONUS_DIVISOR),
                      Position::at(end + COUNT_DELAY));
        } else {
            // Without a theme the label still counts down to 0, in the same time and at the same
            // moment.
            part->add(platform::Tween::valueTo([label] { return static_cast<double>(label->number()); },
                                               [label](double v) { label->setNumber(v); }, 0, sectionSeconds,
                                               platform::Ease::Linear),
                      Position::at(end + COUNT_DELAY));
        }
        part->add(generateCreditAnimation(sectionSeconds, credited), Position::at(end + COUNT_DELAY));
        // With end at 3 and a count of 2 seconds, label and balance run from 4.5 to 6.5, and the
        // next section starts at 6.5.
        end += COUNT_DELAY + sectionSeconds;
    }
    // Placed after the last section; onRoundEvent() answers it by queuing the sweep.
    part->call([this] { onRoundEvent(RoundEvent::SectionDone); }, Position::at(end + PART_GAP));
    return part;
}

void DX_ViewInGame::cleanJPAnimation(std::optional<int> row) {
    if (row) {
        _combinations[static_cast<std::size_t>(*row)]->stopAnimation();
    }
    if (DX_Theme* t = theme()) {
        t->stopAnimation();
        t->removeWinningText();
    }
}

// Texts, theme animation and the row's blink stop at once, while the sweep waits its turn in the
// queue. A lost round passes no row, since none is blinking for it.
void DX_ViewInGame::cleanCards(std::optional<int> row) {
    if (row) {
        _combinations[static_cast<std::size_t>(*row)]->stopAnimation();
    }
    if (DX_Theme* t = theme()) {
        t->removeWinningText();
        t->stopAnimation();
    }
    auto sweep = platform::Timeline::create();
    sweep->tie(life());
    sweep->onStart([this] { onRoundEvent(RoundEvent::PieceStarted); });
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // The cards leave in slot order: slot 0 starts at 0.5 s, slot 6 at 0.5 + 6 * 0.0375 =
        // 0.725, and the last is gone at 0.775.
        sweep->add(platform::Tween::to(_cards[i]->image(), SWEEP_SECONDS, {{Prop::Y, SWEEP_OFFSET}},
                                       platform::Ease::CircOut),
                   Position::at(SWEEP_FIRST + SWEEP_STAGGER * static_cast<double>(i)));
    }
    // Leads to the clean-up, which therefore runs from inside the queue it is about to replace.
    sweep->onComplete([this] { onRoundEvent(RoundEvent::SweepDone); });
    enqueue(sweep);
}

void DX_ViewInGame::cleanRounds(bool menubarOn) {
    // The queue that runs this call is replaced below; it stays alive until the call is over.
    const std::shared_ptr<platform::Timeline> running = queue_;
    // setBusy(false) could be overruled here, because the model still holds the numbers of the
    // finished round until controller_.cleanup() below.
    setIsBusy(false);
    // The next round gets an empty timeline, so its first piece does not line up behind the pieces
    // of this one.
    model_.animation = platform::Timeline::create(true);
    queue_ = model_.animation;
    for (auto& card : _cards) {
        card->image().setColor(DX_Card::PLAIN);
    }
    // Read before controller_.cleanup(), while the round's winning bonuses are still in the model.
    // The result must not have more entries than there are green labels.
    const std::vector<std::int32_t> greens = game_table::greenLabelsAfterRound(model_.winningGreenBonuses());
    for (std::size_t i = 0; i < greens.size(); ++i) {
        _greenBonuses[i]->setNumber(greens[i]);
    }
    resetIncrementalBet();
    if (menubarOn && menubar_ != nullptr) {
        menubar_->addListeners();
    }
    controller_.cleanup();
    for (auto& combination : _combinations) {
        combination->stopAnimation();
    }
}

// The big-win picture: the stage while the hand's name and amount are shown, once a round.
// A call already in flight would have the facade drop it, so it is not taken then.
void DX_ViewInGame::submitBigRewardScreenshot() {
    const std::int32_t id = model_.historyId();
    // An id of 0 means there is nothing to send, either because the round has no picture or
    // because it was dealt with already.
    if (id == 0) {
        return;
    }
    if (RG_Root::request != nullptr && !RG_Root::request->isActive()) {
        RG_Root::request->submitBigRewardScreenshot(_modelUser.token(), std::to_string(id),
                                                    DX_Utils::screenShotnEncodeToBase64());
    }
    // Cleared even when the picture was skipped for a call in flight, so it is not tried again
    // later in the round.
    controller_.setHistoryId(0);
}

// The deal pieces of a table that is no longer seen: the show deals the cards again.
void DX_ViewInGame::killQueue() {
    if (winningTagTimeline_) {
        winningTagTimeline_->kill();
        winningTagTimeline_.reset();
    }
    if (queue_) {
        queue_->kill();
        // Replaced only if the model still holds this view's timeline; one set in the meantime is
        // left alone.
        if (model_.animation == queue_) {
            model_.animation = platform::Timeline::create(true);
        }
        queue_.reset();
    }
}

// A result cut short: everything of it stops, and the table shows the model again.
void DX_ViewInGame::stopPresentation() {
    // Goes first, so that no queued callback or tween can bring back what the lines below clear.
    killQueue();
    stopSound(DX_SoundList::SOUND_COUNTING);
    if (DX_Theme* t = theme()) {
        t->removeWinningText();
        t->stopAnimation(true);
    }
    for (auto& combination : _combinations) {
        combination->stopAnimation();
    }
    setSelectedCombination(-1);
    for (auto& card : _cards) {
        card->image().setColor(DX_Card::PLAIN);
    }
    // The balance may have stopped partway through a count, so it is shown again from the model.
    updateGameCredit();
}
