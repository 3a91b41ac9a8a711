#pragma once

#include <array>
#include <memory>

#include "elements/DX_Card.h"
#include "engine/interfaces/IThemeable.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"

struct DX_UserAwardHistoryDetails;

/// What the two hand histories show of the selected hand: its name in large letters over
/// its seven cards on the left, and six captioned values (table, time, hand, player, score
/// and step) in the right-hand column. It stands at the view's origin, in the view's points.
class DX_AwardDetailPane : public platform::Sprite, public IThemeable {
public:
    /// Where the captions and values begin: under the list of the right-hand column.
    explicit DX_AwardDetailPane(platform::Point details);

    /// Fills everything from one hand. With `markKickers` the kicker cards of a hand ranked
    /// with kickers are darkened; otherwise none is.
    void fill(const DX_UserAwardHistoryDetails& record, bool markKickers);
    /// Empty texts, seven card backs, no kicker.
    void blank();

    void applyTheme() override;

    const platform::TextField& handName() const { return handName_; }
    /// The values in caption order: table, time, type, player, score, step.
    const platform::TextField& value(std::size_t index) const { return values_.at(index).value; }
    const DX_Card& card(std::size_t position) const { return *cards_.at(position); }

private:
    struct Line {
        platform::TextField caption;
        platform::TextField value;
    };

    platform::TextField handName_;
    std::array<Line, 6> values_;
    std::array<std::unique_ptr<DX_Card>, 7> cards_;
};
