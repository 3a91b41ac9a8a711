/*
 * Feeds table records to a DX_ListTable row and reads its text fields back, by measured width in
 * one test and by content and position in the other. Widths mean something only with the real
 * glyphs, so the fixture builds the bitmap font from the embedded atlas and registers it by name
 * before a row is made.
 */
#include "lists/DX_ListTable.h"

#include <gtest/gtest.h>

#include <memory>

#include "embedded/EmbeddedFiles.h"
#include "mvc/details/DX_TableDetail.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Texture.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Font.h"
#include "platform/window/ImageDecoding.h"
#include "support/StubPainter.h"

namespace {

// The span refers to the embedded bytes without copying them; the cast only changes the element
// type to what the image decoder takes.
std::span<const std::uint8_t> bytes(std::string_view path) {
    auto file = embedded::file(path);
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

std::string_view text(std::string_view path) {
    auto file = embedded::file(path);
    return {reinterpret_cast<const char*>(file.data()), file.size()};
}

/// The row measured in the bitmap font that the client draws it with.
class CatalogueRow : public testing::Test {
protected:
    // Fatal gtest assertions cannot be used in a constructor. If the atlas lacks the glyphs, the
    // font simply stays unregistered, and the width test stops at its findFont assertion.
    CatalogueRow() {
        const platform::Texture atlas = assets.decodeTexture("startup atlas", bytes("startup/atlas.png"));
        const platform::TextureAtlas sheet(atlas, text("startup/atlas.xml"));
        const platform::Texture* glyphs = sheet.find("FONT_VerdanaBitmap");
        if (glyphs != nullptr) {
            platform::registerFont("VerdanaBitmap", std::make_shared<platform::BitmapFont>(
                                                        *glyphs, text("startup/verdana_bitmap.fnt")));
        }
    }
    ~CatalogueRow() override { platform::unregisterFont("VerdanaBitmap"); }

    support::StubPainter painter;
    // Must stay above assets, which takes the raw pointer: members are built in order of
    // declaration and destroyed in reverse.
    std::unique_ptr<platform::ImageDecoder> decoder = platform::makeImageDecoder();
    platform::AssetManager assets{painter, 2, decoder.get()};
};

TEST_F(CatalogueRow, FiveDigitBonusesStayInsideTheirColumns) {
    ASSERT_NE(platform::findFont("VerdanaBitmap"), nullptr);
    auto table = std::make_shared<DX_TableDetail>();
    table->tableNames = "D01";
    table->greenBonuses = {1475, 35870, 59620, 132870};
    DX_ListTable row(0x999999, 0xFFFFFF);
    row.updateData(DX_ListRecord(table));

    // Each number ends before the next column begins, and the last before the first hand.
    for (std::size_t i = 0; i < 4; ++i) {
        const platform::TextField& bonus = row.reward(i);
        // The end is that of the drawn text, not of the field, whose own width may differ.
        const float end = bonus.x() + bonus.textBounds().right();
        const float next = i < 3 ? row.reward(i + 1).x() : row.combination(0).x();
        EXPECT_LT(end, next) << bonus.text();
        // Text that wrapped would be narrower and could pass the width check, so a single line is
        // required too.
        EXPECT_EQ(bonus.layout().lines, 1) << bonus.text();
    }
}

// The server marks a free table with the player "null": the row shows nobody there. Each
// hand's bet count stands 23 points right of its cell and 2 points above the row.
TEST_F(CatalogueRow, AFreeTableShowsNoPlayerAndBetCountsStandRaised) {
    DX_ListTable row(0x999999, 0xFFFFFF);
    for (const char* player : {"null", "", "budi"}) {
        auto table = std::make_shared<DX_TableDetail>();
        table->tableNames = "D01";
        table->userID = player;
        table->details.emplace(2);
        table->details->at(0).winningTag = 23;
        table->details->at(0).numOfBet = 4;
        row.updateData(DX_ListRecord(table));
        // The conversion to std::string makes this compare characters; two const char pointers
        // would be compared by address.
        EXPECT_EQ(row.player().text(), std::string(player) == "budi" ? "budi" : "") << player;
        EXPECT_EQ(row.combinationSup(0).text(), "F");
    }
    for (std::size_t k = 0; k < 8; ++k) {
        // Both points are taken in global coordinates, so the offset holds whatever the parents of
        // the two fields: a cell at (100, 10) needs its count at (123, 8).
        const platform::Point cell = row.combination(k).localToGlobal({0, 0});
        EXPECT_EQ(row.combinationSup(k).localToGlobal({0, 0}), (platform::Point{cell.x + 23, cell.y - 2}))
            << k;
    }
}

}  // namespace
