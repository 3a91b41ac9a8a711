/*
 * Runs loginTypeChecker on combinations of nickname, login type and table list, and checks which
 * screen it asks for and which component it makes current. A missing nickname comes first; after
 * that, login type 2 lets the number of tables decide between the lobby, the game and the choice
 * of a table.
 */
#include <gtest/gtest.h>

#include "MvcFixture.h"
#include "engine/base/RG_Component.h"

namespace {

class PostLoginRouting : public MvcTest {
protected:
    PostLoginRouting() {
        for (const char* key : {"lobby", "choose_table", "in_game"}) {
            // The component is registered by address, which stays valid because std::map does not
            // move its nodes when others are added.
            mvc.controllerComponent.registerComponent(
                &views.try_emplace(key, std::nullopt, std::nullopt).first->second, key);
        }
    }
    const std::string currentKey() const {
        const RG_Component* view = mvc.modelComponent.currentComponent();
        return view ? view->name() : "none";
    }

    DX_MVC& mvc = hub();
    std::map<std::string, RG_Component> views;
};

TEST_F(PostLoginRouting, SendsThePlayerWhereTheLoginLeftThem) {
    struct Case {
        const char* nickname;
        std::int32_t loginType;
        int tables;  // -1: the reply brought no list at all.
        const char* screen;
        const char* view;
    };
    // An unknown login type such as 7 still leads to the main screen but activates no view, even
    // with a table at hand.
    const Case cases[] = {
        {"", 2, 2, "screen_nickname", "none"},
        {"Budi", 1, -1, "screen_main", "lobby"},
        {"Budi", 2, 2, "screen_chose_table", "choose_table"},
        {"Budi", 2, 1, "screen_main", "in_game"},
        {"Budi", 2, 0, "screen_main", "lobby"},
        {"Budi", 2, -1, "screen_main", "lobby"},
        {"Budi", 7, 1, "screen_main", "none"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case activated, so that "none" means the checker chose no view.
        mvc.modelComponent.setCurrentComponent(nullptr);
        mvc.reset();
        screens.changes.clear();
        mvc.controllerUser.setUserNickname(c.nickname);
        mvc.controllerUser.setLoginType(c.loginType);
        // With -1 the setter is skipped and the list stays absent, while 0 sets an empty list;
        // both must end in the lobby.
        if (c.tables >= 0) {
            DX_TableRecord record;
            record.tableName = "Meja 1";
            mvc.controllerGame.setTableArray(
                std::vector<DX_TableRecord>(static_cast<std::size_t>(c.tables), record));
        }

        mvc.controllerAnnouncement.loginTypeChecker();
        EXPECT_EQ(screens.changes, std::vector<std::string>{c.screen}) << c.loginType << "/" << c.tables;
        EXPECT_EQ(currentKey(), c.view) << c.loginType << "/" << c.tables;
    }
    mvc.reset();
    mvc.controllerUser.setLoginType(2);
    DX_TableRecord record;
    record.tableName = "Meja 1";
    mvc.controllerGame.setTableArray(std::vector{record});
    mvc.controllerAnnouncement.loginTypeChecker();
    // A single table is also selected: its name reaches the model though the test never calls
    // setTable.
    EXPECT_EQ(mvc.modelGame.tableName(), "Meja 1");
}

}  // namespace
