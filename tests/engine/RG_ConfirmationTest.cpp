/*
 * Exercises the two dialogs held by RG_Root through their whole cycle of popping in, taking one
 * answer and hiding. A test shows a dialog with counting callbacks, steps the clock past the
 * pop-in, answers by key, tap or raw touches, and then compares the counters. Steps of 600 ms let
 * a pop-in finish and steps of 300 ms let the 0.25 s hide finish. Whether a dialog is up is judged
 * both by its own isShown and by its place in the static foreground layer.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "platform/display/Input.h"
#include "platform/display/Stage.h"
#include "support/ClientHarness.h"

namespace {

using testing_support::ClientHarness;

class Dialogs : public testing::Test {
protected:
    RG_Confirmation& popUp() { return *RG_Root::popUp; }
    RG_Confirmation& confirmation() { return *RG_Root::confirmation; }
    // A dialog on display is a direct child of this layer and leaves it once its hide has ended.
    bool onDisplay(RG_Confirmation& dialog) {
        return dialog.parent() == &RG_Root::layers->layerStaticForeground();
    }

    ClientHarness client;
    int yes = 0;
    int no = 0;
    // The callbacks only count, so a test can tell a missing answer from a repeated one.
    RG_Confirmation::Callback onYes = [this] {
        ++yes;
    };
    RG_Confirmation::Callback onNo = [this] {
        ++no;
    };
};

TEST_F(Dialogs, AMessageShowsOneOkButtonAndEnterAnswersItOnceAfterThePopIn) {
    popUp().showConfirmation("NOTIFIKASI", "Saldo berubah.", onYes, {}, false, "OK");
    client.step(100);
    EXPECT_TRUE(popUp().isShown());
    EXPECT_TRUE(onDisplay(popUp()));
    EXPECT_FALSE(popUp().noButton().visible());
    EXPECT_EQ(popUp().yesLabel().text(), "OK");
    EXPECT_EQ(popUp().yesButton().x(), 88);
    EXPECT_EQ(popUp().yesButton().y(), 124);

    client.press(platform::Key::Enter);  // Still popping in: not listening yet.
    EXPECT_EQ(yes, 0);
    // 600 ms after the message was shown, the pop-in is over and keys are heard.
    client.step(500);
    client.press(platform::Key::Enter);
    // The first Enter has used up the answer; the second finds the dialog no longer listening,
    // though it is still visible.
    client.press(platform::Key::Enter);
    EXPECT_EQ(yes, 1);
    client.step(200);
    EXPECT_TRUE(popUp().isShown()) << "shown until the 0.25 s hide has completed";
    client.step(100);
    EXPECT_FALSE(popUp().isShown());
    EXPECT_FALSE(onDisplay(popUp()));
}

TEST_F(Dialogs, EscapeAnswersNoAndTheYesCallbackDoesNotRun) {
    // The no callback is empty, so Escape closes the dialog without running anything.
    popUp().showConfirmation("NOTIFIKASI", "Pesan.", onYes, {}, false, "OK");
    client.step(600);
    client.press(platform::Key::Escape);
    client.step(300);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(popUp().isShown());
}

TEST_F(Dialogs, EscapeAnswersAMessageAsItsButtonDoes) {
    // Unlike showConfirmation with its no button hidden, showMessage makes Escape run the same
    // callback as the button.
    popUp().showMessage("ERROR", "Koneksi terputus.", onYes);
    client.step(600);
    EXPECT_FALSE(popUp().noButton().visible());
    client.press(platform::Key::Escape);
    client.step(300);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(popUp().isShown());
}

TEST_F(Dialogs, TappingTheButtonsOfAQuestion) {
    confirmation().showConfirmation("KONFIRMASI", "Keluar?", onYes, onNo);
    client.step(600);
    client.tap(confirmation().noButton());
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    client.step(300);
    confirmation().showConfirmation("KONFIRMASI", "Keluar?", onYes, onNo);
    client.step(600);
    client.tap(confirmation().yesButton());
    EXPECT_EQ(yes, 1);
    // After a yes the no callback is still held: close runs it.
    confirmation().close();
    // One call from the tap on the no button earlier and one from close.
    EXPECT_EQ(no, 2);
}

// The first finger to land decides, even though the second one is lifted first.
TEST_F(Dialogs, TwoFingersOnYaAndTidakGiveOneAnswer) {
    const auto centre = [this](const platform::DisplayObject& button) {
        const platform::Rect box = button.bounds(&client.stage());
        // Touches are fed in device coordinates, while the button's bounds are taken in stage
        // coordinates.
        return client.stage().toDevice({box.x + box.width / 2, box.y + box.height / 2});
    };
    for (bool yesFirst : {true, false}) {
        SCOPED_TRACE(yesFirst ? "Ya first" : "Tidak first");
        yes = no = 0;
        confirmation().showConfirmation("KONFIRMASI", "Keluar?", onYes, onNo);
        client.step(600);
        const platform::Point first =
            centre(yesFirst ? confirmation().yesButton() : confirmation().noButton());
        const platform::Point second =
            centre(yesFirst ? confirmation().noButton() : confirmation().yesButton());
        client.stage().touchBegan(1, first);
        client.stage().touchBegan(2, second);
        client.stage().touchEnded(2, second);
        client.stage().touchEnded(1, first);
        EXPECT_EQ(yes, yesFirst ? 1 : 0);
        EXPECT_EQ(no, yesFirst ? 0 : 1);
        // Lets the hide finish, so the second round starts from a closed dialog.
        client.step(600);
    }
}

TEST_F(Dialogs, ASecondMessageReplacesTheTextsAndCallbacksAndPopsInAgain) {
    int second = 0;
    popUp().showConfirmation("NOTIFIKASI", "Satu", onYes, {}, false, "OK");
    client.step(600);
    popUp().showConfirmation(
        "NOTIFIKASI", "Dua", [&second] { ++second; }, {}, false, "OK", "", 0xFF0000);
    client.step(32);
    // Still small after 32 ms: the dialog starts its pop-in over instead of just swapping the text
    // in place.
    EXPECT_LT(popUp().scaleX(), 0.9f);
    EXPECT_EQ(popUp().description().text(), "Dua");
    EXPECT_EQ(popUp().description().color(), 0xFF0000u);
    client.step(600);
    client.press(platform::Key::Enter);
    // The replaced message's callback is dropped, not run.
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(second, 1);
    client.step(300);
    // The colour of an earlier message must not carry over to one shown without a colour.
    popUp().showConfirmation("NOTIFIKASI", "Tiga", {}, {}, false, "OK");
    EXPECT_EQ(popUp().description().color(), 0xFFFFFFu) << "white again without a colour";
}

TEST_F(Dialogs, AMessageShownWhileHidingOrFromItsOwnCallbackIsSeenAndKeepsItsCallbacks) {
    // From inside its own callback, just before the hide would start.
    int chained = 0;
    // The callback shows a new message on the dialog that is just handling its answer.
    popUp().showConfirmation(
        "NOTIFIKASI", "Satu",
        [&] {
            popUp().showConfirmation(
                "NOTIFIKASI", "Dua", [&chained] { ++chained; }, {}, false, "OK");
        },
        {}, false, "OK");
    client.step(600);
    client.press(platform::Key::Enter);
    // Far longer than the hide takes, so if the first answer still closed the dialog, "Dua" would
    // be gone by now.
    client.step(1000);
    EXPECT_TRUE(onDisplay(popUp()));
    EXPECT_EQ(popUp().description().text(), "Dua");
    client.press(platform::Key::Enter);
    EXPECT_EQ(chained, 1);

    // While the hide runs.
    client.step(100);
    // 100 ms into the 250 ms hide, which has to be abandoned in favour of the new message.
    popUp().showConfirmation("NOTIFIKASI", "Tiga", onYes, {}, false, "OK");
    client.step(1000);
    EXPECT_TRUE(onDisplay(popUp()));
    EXPECT_TRUE(popUp().isShown());
    // The interrupted hide must leave no trace of its fade.
    EXPECT_EQ(popUp().alpha(), 1);
    client.press(platform::Key::Enter);
    EXPECT_EQ(yes, 1);
}

// Callers go through showConfirmation, showMessage and close; the bare show and hide throw.
TEST_F(Dialogs, ShowAndHideAreRefused) {
    EXPECT_THROW(popUp().show(), std::logic_error);
    EXPECT_THROW(popUp().hide(), std::logic_error);
}

}  // namespace
