#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/RG_View.h"
#include "engine/interfaces/IThemeable.h"
#include "platform/base/Geometry.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

/// The modal dialog: a box with a title, a text and up to two buttons over a half-dark
/// overlay of the whole stage. `RG_Root::popUp` is the one-button message, and
/// `RG_Root::confirmation` the yes/no question.
///
/// A message shown while the dialog is hiding, or from inside its own callback, stops the
/// hide, is seen, and keeps its callbacks.
class RG_Confirmation : public RG_View, public IThemeable {
public:
    /// A callback carries its own arguments.
    using Callback = std::function<void()>;

    static constexpr const char* SHOW_HIDE_ERROR =
        "Cannot call show/hide directly, call show confirmation instead";

    /// `container` shows the dialog and its overlay; it must outlive the dialog.
    RG_Confirmation(platform::Rect backgroundBounds, platform::Rect titleBounds, platform::Rect descBounds,
                    platform::Rect yesBtnBounds, platform::Rect noBtnBounds, platform::Sprite& container,
                    platform::Rect overlayBounds);
    ~RG_Confirmation() override;

    /// The two dialogs of the client, in the layouts they are built with.
    static std::unique_ptr<RG_Confirmation> makePopUp(platform::Sprite& container);
    static std::unique_ptr<RG_Confirmation> makeConfirmation(platform::Sprite& container);

    /// Fills the dialog, replaces the callbacks (dropping those that waited) and pops it in.
    virtual void showConfirmation(const std::string& title, const std::string& text, Callback yes = {},
                                  Callback no = {}, bool showNoButton = true,
                                  const std::string& yesLabel = "Ya", const std::string& noLabel = "Tidak",
                                  std::uint32_t textColour = 0xFFFFFF);
    /// A message with one button, whose Escape answers as that button does: the step after a
    /// message (back to the login, say) is never skipped.
    void showMessage(const std::string& title, const std::string& text, const Callback& ok,
                     const std::string& okLabel = "OK");
    /// Answers no: the no callback runs, and the dialog hides.
    void close();

    void setTitleTextFormat(const std::string& font = "verdana", float size = 15, std::uint32_t colour = 0,
                            platform::HorizontalAlign horizontal = platform::HorizontalAlign::Left,
                            platform::VerticalAlign vertical = platform::VerticalAlign::Center,
                            std::optional<platform::Rect> bounds = std::nullopt);
    void setDescriptionTextFormat(const std::string& font = "verdana", float size = 12,
                                  std::uint32_t colour = 0,
                                  platform::HorizontalAlign horizontal = platform::HorizontalAlign::Left,
                                  platform::VerticalAlign vertical = platform::VerticalAlign::Center,
                                  std::optional<platform::Rect> bounds = std::nullopt);

    const platform::Rect& overlayBounds() const { return overlayBounds_; }
    const platform::Rect& backgroundBounds() const { return backgroundBounds_; }
    const platform::Rect& titleBounds() const { return titleBounds_; }
    const platform::Rect& descBounds() const { return descBounds_; }
    const platform::Rect& yesBtnBounds() const { return yesBtnBounds_; }
    const platform::Rect& noBtnBounds() const { return noBtnBounds_; }
    void setOverlayBounds(platform::Rect r);
    void setBackgroundBounds(platform::Rect r);
    void setTitleBounds(platform::Rect r);
    void setDescBounds(platform::Rect r);
    void setYesBtnBounds(platform::Rect r);
    void setNoBtnBounds(platform::Rect r);

    /// From the start of the show until the end of the hide. The game table clears it.
    bool isShown() const { return isShown_; }
    void setIsShown(bool shown) { isShown_ = shown; }

    void changeTextures(const platform::Texture& background, const platform::Texture& yes,
                        const platform::Texture& no);
    /// The current theme's "IMG_Box" and "IMG_ButtonSmall", and its first font for the labels.
    void applyTheme() override;

    void addListeners() override;
    void removeListeners() override;
    void reset() override;

    /// A new timeline at every read.
    std::shared_ptr<platform::Timeline> showTimeline() override;
    std::shared_ptr<platform::Timeline> hideTimeline() override;
    /// Throw SHOW_HIDE_ERROR: a dialog opens only through `showConfirmation`.
    void show(float x = 0, float y = 0, bool animate = false) override;
    void hide(bool animate = false) override;

    /// For tests and the theme: what the player sees.
    const platform::TextField& title() const { return title_; }
    const platform::TextField& description() const { return description_; }
    platform::Button& yesButton() { return yes_; }
    platform::Button& noButton() { return no_; }
    const platform::TextField& yesLabel() const { return yesLabel_; }
    const platform::TextField& noLabel() const { return noLabel_; }
    const platform::Quad& overlay() const { return overlay_; }

protected:
    void onShowStartHandler() override;
    void onShowCompleteHandler() override;
    void onHideStartHandler() override;
    void onHideCompleteHandler() override;

private:
    void onYes(platform::Event& event);
    void onNo(platform::Event& event);
    void onKeyUp(platform::Event& event);
    void answerYes();
    void answerNo();
    void answer(Callback& held);
    void startHide();
    void stopRunning();
    void centrePivot();
    static void placeButton(platform::Button& button, platform::TextField& label, const platform::Rect& r);

    platform::Sprite& container_;
    platform::Quad overlay_;
    platform::Image background_;
    platform::TextField title_;
    platform::TextField description_;
    platform::Button yes_;
    platform::Button no_;
    platform::TextField yesLabel_;
    platform::TextField noLabel_;
    platform::Rect overlayBounds_, backgroundBounds_, titleBounds_, descBounds_, yesBtnBounds_, noBtnBounds_;
    Callback yesCallback_, noCallback_;
    bool isShown_ = false;
    unsigned shows_ = 0;  ///< Counts showConfirmation calls, so an answer sees a message its callback showed.
    /// The pop-in or pop-out under way; a new one stops it.
    std::shared_ptr<platform::Timeline> running_;
};
