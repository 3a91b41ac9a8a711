/*
 * Tests the login form through a simulated client: taps and key presses go in, and the checks read
 * the fields, the pop-up, the request count, the settings store and the keyring. The fixture
 * starts the shell and delivers its properties before a test body runs. Keyring answers wait for
 * answerAll(), so a test can look at the form both before and after they arrive.
 */
#include <gtest/gtest.h>

#include "../core/ShellFixture.h"
#include "components/DX_ViewLogin.h"
#include "screens/DX_SingleViewScreen.h"

namespace shell_test {
namespace {

class LoginForm : public Shell {
protected:
    LoginForm() {
        start();
        propertiesArrive();
    }
    // Looks the view up anew at each call, so tests can go on using it after restart(); a
    // reference kept from before a restart must not be reused.
    DX_ViewLogin& form() {
        auto* screen = static_cast<DX_SingleViewScreen*>(RG_Root::screenManager->getScreen("screen_login"));
        return *static_cast<DX_ViewLogin*>(screen->view());
    }
    // Leaves the focus in the password field. The Tab and Enter tests below start from there.
    void fill(const std::string& id, const std::string& password) {
        client->tap(form().inputUsername());
        type(id);
        client->tap(form().inputPassword());
        type(password);
    }
    std::string notice() const { return RG_Root::popUp->description().text(); }
};

TEST_F(LoginForm, AnUntouchedFormSendsNothingAndSaysWhatIsMissing) {
    // Starting the shell may already have sent requests, so the test compares against this count
    // and not against zero.
    const std::size_t before = client->http.count();
    client->tap(form().buttonLogin());
    client->step(500);
    EXPECT_EQ(notice(), "ID pemain dan sandi tidak boleh dikosongkan.");
    EXPECT_EQ(client->http.count(), before);
}

// The placeholder is the field's own text, so text() returns it while the field is empty. Masking
// must be off for that time, or the hint would show as password characters.
TEST_F(LoginForm, PlaceholdersGiveWayToTypingAndComeBackOnAnEmptyField) {
    DX_FormField& password = form().inputPassword();
    EXPECT_EQ(password.text(), "Kata Sandi");
    EXPECT_FALSE(password.displayAsPassword());
    EXPECT_TRUE(password.format().italic);
    client->tap(password);
    EXPECT_EQ(password.text(), "");
    EXPECT_TRUE(password.displayAsPassword());
    client->tap(form().inputUsername());
    EXPECT_EQ(password.text(), "Kata Sandi");
    EXPECT_FALSE(password.displayAsPassword());
    EXPECT_EQ(password.format().color, DX_FormField::PLACEHOLDER_COLOUR);
}

// Between its screen's transitions the view listens to nothing; a field must not take the focus
// then, or typing would land in its placeholder, unmasked.
TEST_F(LoginForm, AFieldTakesNoTypingWhileTheViewDoesNotListen) {
    DX_FormField& password = form().inputPassword();
    form().removeListeners();
    client->tap(password);
    type("rahasia");
    EXPECT_EQ(password.text(), "Kata Sandi");
    EXPECT_FALSE(password.hasFocus());
    form().addListeners();
    client->tap(password);
    type("rahasia");
    EXPECT_EQ(password.text(), "rahasia");
    EXPECT_TRUE(password.displayAsPassword());
}

TEST_F(LoginForm, EachFieldTakesOnlyItsCharactersUpToTwenty) {
    // Typing goes through each field's own filter: the name loses "_" and "@" but keeps its space,
    // and the password loses "@", "&", "~" and "<" but keeps ">", the backslash and "-".
    fill("Budi_@ 7", R"(a@&~<>\-)");
    EXPECT_EQ(form().inputUsername().text(), "Budi 7");
    EXPECT_EQ(form().inputPassword().text(), R"(a>\-)");
    client->tap(form().inputUsername());
    type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(form().inputUsername().text().size(), 20u);
}

TEST_F(LoginForm, TabMovesTheFocusBetweenTheFieldsWithTheCaretAtTheEnd) {
    fill("budi", "rahasia");
    client->press(platform::Key::Tab);
    EXPECT_EQ(RG_Root::stage->focus(), &form().inputUsername());
    // The caret stands behind the fourth letter of "budi", so further typing appends.
    EXPECT_EQ(form().inputUsername().caretIndex(), 4);
    client->press(platform::Key::Tab);
    EXPECT_EQ(RG_Root::stage->focus(), &form().inputPassword());
}

TEST_F(LoginForm, RememberMeRefillsTheFormAfterARestartOnceTheKeyringAnswers) {
    fill("budi", "rahasia");
    client->tap(form().rememberMeCheckBox());
    // Enter in the password field submits just as the button does, and the focus is gone
    // afterwards.
    client->press(platform::Key::Enter);
    EXPECT_EQ(RG_Root::stage->focus(), nullptr);
    EXPECT_EQ(mvc().modelGuest.username(), "budi");
    EXPECT_EQ(mvc().modelGuest.clientType(), "3");
    EXPECT_EQ(storeA().onDisk.at("rememberMe"), platform::StoreValue(true));
    EXPECT_EQ(storeA().onDisk.at("rememberMeText"), platform::StoreValue(std::string("budi")));
    // The name and the tick go to the store on disk; the password must go to the keyring alone.
    EXPECT_FALSE(storeA().onDisk.contains("password"));
    client->credentials.answerAll();
    EXPECT_EQ(client->credentials.secret, "rahasia");

    restart();
    propertiesArrive();
    EXPECT_EQ(form().inputUsername().text(), "budi");
    EXPECT_TRUE(form().rememberMeCheckBox().isToggled);
    EXPECT_TRUE(form().inputPassword().showsPlaceholder()) << "the keyring has not answered yet";
    client->credentials.answerAll();
    EXPECT_EQ(form().inputPassword().text(), "rahasia");
    EXPECT_TRUE(form().inputPassword().displayAsPassword());

    // Unticked at the next submit: nothing is remembered any more.
    client->tap(form().rememberMeCheckBox());
    client->tap(form().buttonLogin());
    client->credentials.answerAll();
    EXPECT_FALSE(client->credentials.secret);
    restart();
    propertiesArrive();
    EXPECT_TRUE(form().inputUsername().showsPlaceholder());
    EXPECT_FALSE(form().rememberMeCheckBox().isToggled);
}

TEST_F(LoginForm, APasswordTypedBeforeTheKeyringAnswersIsKept) {
    // The store and the keyring are filled before a new client starts, because the one started by
    // the fixture's constructor has already read the old contents.
    diskA = {{"exist", true}, {"rememberMe", true}, {"rememberMeText", std::string("budi")}};
    keyring = "lama";
    client.reset();
    start();
    propertiesArrive();
    client->tap(form().inputPassword());
    type("baru");
    // The late answer brings "lama", which must not replace what the player has typed meanwhile.
    client->credentials.answerAll();
    EXPECT_EQ(form().inputPassword().text(), "baru");
}

TEST_F(LoginForm, KeluarLeavesWithoutAsking) {
    client->tap(form().buttonQuit());
    EXPECT_EQ(client->native.exits, 1);
    EXPECT_FALSE(question().isShown());
}

}  // namespace
}  // namespace shell_test
