#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "components/DX_ViewInGame.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/managers/RG_SoundManager.h"
#include "managers/DX_ThemeManager.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "themes/DX_Theme.h"
#include "tools/DX_SoundList.h"

namespace {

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
constexpr int JP_RUN_LAPS_STEPS = 31;  ///< Three laps and one step onto row 0.
constexpr double JP_BLINK_AT = 10;
constexpr double JP_SHOW_AT = 11.5;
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

DX_Theme* theme() {
    return RG_Root::themeManager != nullptr ? RG_Root::themeManager->currentTheme() : nullptr;
}

}  // namespace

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

void DX_ViewInGame::enqueue(const std::shared_ptr<platform::Timeline>& piece) {
    if (!model_.animation) {
        model_.animation = platform::Timeline::create(true);
    }
    queue_ = model_.animation;
    queue_->add(piece, Position::end());
    queue_->play();
}

void DX_ViewInGame::updateNextCardSet() {
    auto& cards = model_.nextCardSet.quietly();
    if (cards.empty()) {
        _logo.setVisible(true);
        return;
    }
    setIsBusy(true);
    _logo.setVisible(false);

    auto piece = platform::Timeline::create();
    piece->tie(life());
    if (game_table::dealEndsStep(cards.size())) {
        piece->onComplete([this] { setBusy(false); });
    }
    // A round has nine entries; anything further has no place on the table.
    const std::size_t entries = std::min(cards.size(), ROUND_ENTRIES);
    for (std::size_t i = 0; i < entries; ++i) {
        DX_CardEntry& entry = cards[i];
        if (!entry.needUpdate) {
            continue;
        }
        if (i >= FIRST_REVEAL) {
            DX_Card& revealed = *_cards[i == FIRST_REVEAL ? 1 : 3];
            piece->add(revealed.generateFlipTimeline(entry.face, entry.rank, FLIP_SECONDS), Position::at(0));
        } else {
            DX_Card& card = *_cards[i];
            card.setCard(entry.face, entry.rank);
            piece->add(platform::Tween::to(card.image(), DEAL_SLIDE_SECONDS, {{Prop::Y, 0}},
                                           platform::Ease::CircOut),
                       Position::at(0));
        }
        entry.needUpdate = false;
    }
    enqueue(piece);
}

void DX_ViewInGame::setBusy(bool busy) {
    setIsBusy(game_table::staysBusy(model_.numOfBet(), model_.isLastBet()) || busy);
}

void DX_ViewInGame::updateWinningTag() {
    const std::int32_t tag = model_.winningTag();
    const std::optional<int> row = game_table::rowOfHand(tag);
    if (!row) {
        return;
    }
    presenting_ = true;
    if (winningTagTimeline_) {
        winningTagTimeline_->kill();
    }
    auto timeline = platform::Timeline::create(true);
    timeline->tie(life());
    DX_Combination& combination = *_combinations[static_cast<std::size_t>(*row)];
    timeline->call([&combination] { combination.startAnimation(); }, Position::at(WIN_BLINK_AT));
    timeline->call(
        [this, tag] {
            waitingForTap_ = true;
            playSound(DX_SoundList::win(tag));
        },
        Position::at(WIN_TAP_AT));
    timeline->play();
    winningTagTimeline_ = timeline;
}

void DX_ViewInGame::generateAnimations() {
    presenting_ = true;
    if (menubar_ != nullptr) {
        menubar_->removeListeners();
    }
    if (model_.doKicker()) {
        auto piece = platform::Timeline::create();
        piece->tie(life());
        piece->onStart([this] { setBusy(true); });
        for (std::int32_t slot : model_.kickers()) {
            if (slot < 0 || slot >= CARD_SLOTS) {
                continue;
            }
            piece->add(
                platform::Tween::to(_cards[static_cast<std::size_t>(slot)]->image(), KICKER_TINT_SECONDS,
                                    {{Prop::Color, static_cast<double>(DX_Card::KICKER)}}),
                Position::at(KICKER_DELAY));
        }
        enqueue(piece);
    }
    // A result with a paytable row waits for the player's tap; every other round is swept
    // as soon as its cards (and its kickers) are down, so that no round is left hanging.
    if (!game_table::rowOfHand(model_.winningTag())) {
        cleanCards(std::nullopt);
    }
}

void DX_ViewInGame::onTouch(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    if (touch != nullptr && touch->phase == platform::TouchPhase::Ended && waitingForTap_) {
        waitForPlayerAction();
    }
}

void DX_ViewInGame::waitForPlayerAction() {
    waitingForTap_ = false;
    startWinningAnimation();
}

void DX_ViewInGame::startWinningAnimation() {
    waitingForTap_ = false;
    auto piece = platform::Timeline::create();
    piece->tie(life());
    piece->onStart([this] { setBusy(true); });
    if (auto jackpot = generateJPAnimation()) {
        piece->add(jackpot, Position::at(0));
    }
    if (auto hand = generateWHAnimation()) {
        piece->add(hand, Position::end(PART_GAP));
    }
    enqueue(piece);
}

std::shared_ptr<platform::Animation> DX_ViewInGame::generateCreditAnimation(double seconds,
                                                                            std::int32_t value) {
    const double delta = static_cast<double>(value) * static_cast<double>(model_.tableMultiplier());
    auto count = platform::Tween::valueBy([this] { return static_cast<double>(_accountBalance.number()); },
                                          [this](double v) { _accountBalance.setNumber(v); }, delta, seconds,
                                          platform::Ease::Linear);
    count->tie(life());
    count->onStart([this] {
        if (countsRunning_++ == 0) {
            playSound(DX_SoundList::SOUND_COUNTING, std::numeric_limits<std::int32_t>::max());
        }
    });
    count->onComplete([this] {
        countsRunning_ = std::max(0, countsRunning_ - 1);
        if (countsRunning_ == 0) {
            stopSound(DX_SoundList::SOUND_COUNTING);
        }
    });
    return count;
}

std::shared_ptr<platform::Animation> DX_ViewInGame::countDownRow(DX_Combination& row) {
    if (DX_Theme* t = theme()) {
        return t->generateCombinationAnimation(row, RED, ROW_DIVISOR);
    }
    return platform::Tween::valueTo(
        [&row] { return static_cast<double>(row.score()); }, [&row](double v) { row.setScore(v); }, 0,
        game_table::countSeconds(row.score(), ROW_DIVISOR), platform::Ease::Linear);
}

std::shared_ptr<platform::Timeline> DX_ViewInGame::generateJPAnimation() {
    const std::int32_t prize = model_.jpBonusPrize();
    if (prize <= 0) {
        return nullptr;
    }
    DX_Theme* t = theme();
    auto part = platform::Timeline::create();
    part->tie(life());
    setSelectedCombination(-1);

    const std::optional<int> runRow = game_table::rowOfHand(model_.jpBonus());
    const std::int32_t extraTag = model_.jpExtraTag();
    const std::optional<int> jackpotRow = game_table::rowOfHand(extraTag != 0 ? extraTag : model_.jpBonus());

    // The light runs three laps and stops on the jackpot's row; a jackpot without a row on
    // the paytable has no light, blink or row count, but is still named and paid.
    if (runRow) {
        part->add(platform::Tween::valueBy([this] { return static_cast<double>(_selectedCombination); },
                                           [this](double v) { setSelectedCombination(static_cast<int>(v)); },
                                           *runRow + JP_RUN_LAPS_STEPS, JP_RUN_SECONDS),
                  Position::at(0));
    }
    int seconds = 1;
    if (jackpotRow) {
        DX_Combination& row = *_combinations[static_cast<std::size_t>(*jackpotRow)];
        part->call([&row] { row.startAnimation(); }, Position::at(JP_BLINK_AT));
        seconds = game_table::countSeconds(row.score(), ROW_DIVISOR);
        part->add(countDownRow(row), Position::at(JP_COUNT_AT));
    }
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
    double end = JP_COUNT_AT + seconds;

    // The extra prize is shown only when the server names the hand it was won with.
    const std::int32_t extraPrize = model_.jpExtraBonusPrize();
    if (extraPrize > 0 && extraTag != 0) {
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
        end += COUNT_DELAY + extraSeconds;
    }
    part->call([this, jackpotRow] { cleanJPAnimation(jackpotRow); }, Position::at(end));
    return part;
}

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
        end = COUNT_DELAY + seconds;
    } else {
        const double start = model_.jpBonus() > 0 ? HAND_DELAY_AFTER_JP : 0;
        part->add(countDownRow(row), Position::at(start));
        part->add(generateCreditAnimation(seconds, score), Position::at(start));
        end = start + seconds;
    }

    game_table::RoundResult result{model_.greenBonus(),     model_.winningGreenBonuses(),
                                   model_.redBonusTop(),    model_.redBonusBottom(),
                                   model_.isFullhouseWin(), model_.extraBonus()};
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
                label = &_extraBonus.scoreTextfield();
                break;
        }
        const bool extra = section.kind == game_table::BonusKind::Extra;
        const std::int32_t shown = label->number();
        const int sectionSeconds = game_table::countSeconds(shown, extra ? ROW_DIVISOR : BONUS_DIVISOR);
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
            part->add(platform::Tween::valueTo([label] { return static_cast<double>(label->number()); },
                                               [label](double v) { label->setNumber(v); }, 0, sectionSeconds,
                                               platform::Ease::Linear),
                      Position::at(end + COUNT_DELAY));
        }
        part->add(generateCreditAnimation(sectionSeconds, credited), Position::at(end + COUNT_DELAY));
        end += COUNT_DELAY + sectionSeconds;
    }
    const int winningRow = *rowIndex;
    part->call([this, winningRow] { cleanCards(winningRow); }, Position::at(end + PART_GAP));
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
    sweep->onStart([this] { setBusy(true); });
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        sweep->add(platform::Tween::to(_cards[i]->image(), SWEEP_SECONDS, {{Prop::Y, SWEEP_OFFSET}},
                                       platform::Ease::CircOut),
                   Position::at(SWEEP_FIRST + SWEEP_STAGGER * static_cast<double>(i)));
    }
    sweep->onComplete([this] { cleanRounds(); });
    enqueue(sweep);
}

void DX_ViewInGame::cleanRounds(bool menubarOn) {
    // The queue that runs this call is replaced below; it stays alive until the call is over.
    const std::shared_ptr<platform::Timeline> running = queue_;
    presenting_ = false;
    setIsBusy(false);
    model_.animation = platform::Timeline::create(true);
    queue_ = model_.animation;
    for (auto& card : _cards) {
        card->image().setColor(DX_Card::PLAIN);
    }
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

// A round whose result the player left for another view, or that ended while the table was not
// listening, ends as every round does: its winnings are credited and the table takes the next
// bet. Dealt again instead, its nine cards would keep the table busy for good. The menubar is
// the screen's to switch on here: with the next view, and not at all on the way to the login.
void DX_ViewInGame::endInterruptedRound() {
    if (model_.isEndOfRound() && !presenting_) {
        cleanRounds(false);
    }
}

void DX_ViewInGame::stopPresentation() {
    if (!presenting_) {
        return;
    }
    presenting_ = false;
    waitingForTap_ = false;
    if (winningTagTimeline_) {
        winningTagTimeline_->kill();
        winningTagTimeline_.reset();
    }
    if (queue_) {
        queue_->kill();
        if (model_.animation == queue_) {
            model_.animation = platform::Timeline::create(true);
        }
        queue_.reset();
    }
    if (countsRunning_ > 0) {
        countsRunning_ = 0;
        stopSound(DX_SoundList::SOUND_COUNTING);
    }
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
    updateGameCredit();
}
