#include "elements/DX_SliderList.h"

#include <gtest/gtest.h>

#include "support/ThemeStage.h"

namespace {

struct Record {
    int id = 0;
    bool selected = false;
};

/// A row of 100 by 14 points whose background turns red for the selected record.
class Row final : public DX_List {
public:
    Row() : quad_(100, 14) {
        addChild(quad_);
        _background = &quad_;
        _defaultColor = 0xFFFFFF;
        _selectedColor = 0xFF0000;
    }
    void updateData(const DX_ListRecord& record) override {
        _model = record;
        refreshBackground();
    }
    int id() const { return _model ? _model.as<Record>()->id : -1; }
    std::uint32_t tint() const { return quad_.color(); }

private:
    platform::Quad quad_;
};

class SliderListTest : public ::testing::Test {
protected:
    /// A list at the stage's top-left with a view `viewHeight` points tall, `rows` rows
    /// in its pool and `records` records, with a gap of 2.
    DX_SliderList& make(float viewHeight, int rows, int records) {
        std::vector<std::unique_ptr<DX_List>> pool;
        for (int i = 0; i < rows; ++i) {
            pool.push_back(std::make_unique<Row>());
        }
        list = std::make_unique<DX_SliderList>(platform::Rect{0, 0, 100, viewHeight}, std::move(pool), 2);
        stage.stage.addChild(*list);
        std::vector<DX_ListRecord> source;
        for (int i = 0; i < records; ++i) {
            data.push_back(std::make_shared<Record>(Record{i}));
            source.emplace_back(data.back());
        }
        list->setSource(source);
        list->addListeners();
        list->addEventListener(DX_SliderList::SELECTED_ITEM_CHANGE, this, &SliderListTest::heard);
        list->addEventListener(DX_SliderList::DESELECTED_SAME_ITEM, this, &SliderListTest::heard);
        return *list;
    }
    void heard(platform::Event& event) {
        events.push_back(event.type() + " " +
                         std::to_string(std::any_cast<DX_ListRecord>(event.data()).as<Record>()->id));
    }
    const Row& row(std::size_t i) const { return static_cast<const Row&>(list->row(i)); }

    support::ThemeStage stage;
    std::vector<std::shared_ptr<Record>> data;
    std::unique_ptr<DX_SliderList> list;
    std::vector<std::string> events;
};

TEST_F(SliderListTest, AShortListRestsAtTheTopAndNeitherDragsNorScrolls) {
    DX_SliderList& l = make(120, 5, 3);
    EXPECT_EQ(l.rowContainer().numChildren(), 4u);  // Three rows and the touch area behind them.
    EXPECT_FLOAT_EQ(row(1).y(), 16);
    EXPECT_FLOAT_EQ(row(2).y(), 32);
    stage.drag({{50, 30}, {50, 10}});
    stage.stage.wheel(-3, {50, 30});
    EXPECT_EQ(l.movement(), 0);
    l.setMovement(50);
    EXPECT_EQ(l.movement(), 0);
}

TEST_F(SliderListTest, TheOffsetPicksTheFirstRecordAndTheRowsPlace) {
    DX_SliderList& l = make(142, 10, 20);
    EXPECT_EQ(l.maxY(), -176);
    struct Step {
        double movement;
        int firstRecord;
        float containerY;
    };
    for (Step s : {Step{-40, 2, -8}, Step{-176, 11, 0}, Step{-1000, 11, 0}, Step{50, 0, 0}}) {
        l.setMovement(s.movement);
        EXPECT_EQ(row(0).id(), s.firstRecord) << s.movement;
        EXPECT_FLOAT_EQ(l.rowContainer().y(), s.containerY) << s.movement;
    }
}

// The daily statistics: a pool of nine rows just fills a 142-point window, so the row
// container is no taller than the view, yet the twenty records are.
TEST_F(SliderListTest, APoolThatJustFillsItsWindowStillReachesEveryRecord) {
    DX_SliderList& l = make(142, 9, 20);
    stage.drag({{50, 120}, {50, 100}, {50, 80}});
    EXPECT_EQ(l.movement(), -40);
    stage.step(3);
    const double thrown = l.movement();  // Let go at 300 points a second, it runs on.
    EXPECT_LT(thrown, -100);
    EXPECT_EQ(row(0).id(), static_cast<int>(-thrown / 16));

    stage.stage.wheel(3, {50, 50});
    EXPECT_EQ(l.movement(), thrown + 42);
}

TEST_F(SliderListTest, ATapSelectsAndATapOnTheSelectedRowDeselects) {
    struct Row {
        float travel;
        bool taps;
    };
    for (Row r : {Row{9, true}, Row{10, false}}) {
        DX_SliderList& l = make(120, 5, 3);
        l.setSelectable(true);
        events.clear();
        stage.drag({{50, 5}, {50, 5 + r.travel}});
        EXPECT_EQ(!events.empty(), r.taps) << r.travel;
        data.clear();
    }

    DX_SliderList& l = make(120, 5, 3);
    l.setSelectable(true);
    events.clear();
    stage.tap({50, 5});
    stage.tap({50, 20});
    EXPECT_FALSE(data[0]->selected);
    EXPECT_TRUE(data[1]->selected);
    EXPECT_EQ(row(1).tint(), 0xFF0000u);
    EXPECT_EQ(row(0).tint(), 0xFFFFFFu);
    stage.tap({50, 20});
    EXPECT_EQ(events, (std::vector<std::string>{"selected_item_change 0", "selected_item_change 1",
                                                "deselected_same_item 1"}));
    EXPECT_FALSE(l.selectedSource());
    stage.tap({50, 60});  // Below the rows: the touch area takes it.
    EXPECT_EQ(events.size(), 3u);

    stage.tap({50, 36});
    l.removeListeners();
    EXPECT_FALSE(l.selectedSource());
    EXPECT_FALSE(data[2]->selected);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(SliderListTest, TheThumbFollowsTheOffsetAndNeverOutgrowsItsTrack) {
    DX_SliderList& l = make(142, 10, 20);
    l.showScroller({96, 0, 4, 142});
    l.refresh();
    l.setCurrentIndex(0);
    ASSERT_NE(l.thumb(), nullptr);
    // Twenty rows of 14 with gaps of 2 are 318 points, of which the view shows 142.
    EXPECT_NEAR(l.thumb()->height(), 142.0 * 142 / 318, 0.5);
    l.setMovement(-176);
    EXPECT_FLOAT_EQ(l.thumb()->y() + l.thumb()->height(), 142);
    l.removeListeners();
    l.addListeners();
    const float travel = 142 - l.thumb()->height();
    stage.drag({{98, 138}, {98, 128}});  // Ten points of the thumb's travel up.
    EXPECT_NEAR(l.movement(), -176 * (travel - 10) / travel, 6);

    // Twelve rows, 190 points in all, are not much more than the view: the thumb is three
    // quarters of its track, not all of it.
    DX_SliderList& twelve = make(142, 8, 12);
    twelve.showScroller({96, 0, 4, 142});
    twelve.refresh();
    EXPECT_NEAR(twelve.thumb()->height(), 142.0 * 142 / (12 * 14 + 11 * 2), 0.5);

    // Five records fill less than the track: the thumb fills it and dragging does nothing.
    DX_SliderList& shortList = make(142, 10, 5);
    shortList.showScroller({96, 0, 4, 142});
    shortList.refresh();
    EXPECT_FLOAT_EQ(shortList.thumb()->height(), 142);
    stage.drag({{98, 10}, {98, 60}});
    EXPECT_EQ(shortList.movement(), 0);
}

}  // namespace
