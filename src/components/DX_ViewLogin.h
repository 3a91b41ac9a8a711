#pragma once

#include <memory>

#include "components/DX_FormField.h"
#include "elements/DX_Button.h"
#include "elements/DX_CheckBox.h"
#include "elements/DX_PanelView.h"
#include "platform/display/Quad.h"

class DX_ModelGuest;
class DX_ControllerGuest;

/// The login form: player ID, password, "INGAT SAYA" and MASUK. Every show wipes what the
/// last login left in the client state and refills the form from the remembered login: the
/// ID from the store "a", the password from the secure credential store, which answers
/// later; a password typed before that answer is kept.
class DX_ViewLogin : public DX_PanelView {
public:
    static constexpr int MAX_CHARS = 20;
    static constexpr const char* USERNAME_CHARACTERS = "A-Za-z0-9 ";
    /// Letters, digits, the space and 27 signs; the at sign, the ampersand, the tilde and
    /// the less-than sign among others are refused.
    static constexpr const char* PASSWORD_CHARACTERS = R"(A-Za-z0-9 \\\-^"'!#$%*()_+{}|:>?=[];,./)";

    static platform::Point stageCentre() { return {240, 135}; }

    DX_ViewLogin(platform::Point hidden, platform::Point shown, DX_ModelGuest& model,
                 DX_ControllerGuest& controller);
    ~DX_ViewLogin() override;

    DX_ModelGuest& model() const { return model_; }
    DX_ControllerGuest& controller() const { return controller_; }

    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;
    void update(std::uint32_t) override {}

    void submitHandler(platform::Event* event = nullptr);

    DX_FormField& inputUsername() { return _inputUsername; }
    DX_FormField& inputPassword() { return _inputPassword; }
    DX_CheckBox& rememberMeCheckBox() { return _rememberMeCheckBox; }
    DX_Button& buttonLogin() { return _buttonLogin; }
    DX_Button& buttonQuit() { return _buttonQuit; }
    const platform::TextField& labelVersion() const { return _labelVersion; }

protected:
    void onShowStartHandler() override;

private:
    void resetAllData();
    void onSubmit(platform::Event& event) { submitHandler(&event); }
    void inputInHandler(platform::Event& event);
    void inputOutHandler(platform::Event& event);
    void checkBoxHandler(platform::Event& event);
    void quitHandler(platform::Event& event);
    void tabHandler(platform::Event& event);
    void enterHandler(platform::Event& event);
    void resizeHandler(platform::Event& event);
    void passwordTyped(platform::Event& event);
    void rememberPassword(const std::string& password);
    void recallPassword();

    DX_ModelGuest& model_;
    DX_ControllerGuest& controller_;
    platform::Quad _back;
    platform::TextField _labelLogin;
    platform::TextField _labelUsername;
    DX_FormField _inputUsername;
    platform::TextField _labelPassword;
    DX_FormField _inputPassword;
    DX_CheckBox _rememberMeCheckBox;
    DX_Button _buttonLogin;
    DX_Button _buttonQuit;
    platform::TextField _labelVersion;
    /// Counts shows, so that a credential answer meant for an earlier show is dropped.
    unsigned shows_ = 0;
    bool passwordTyped_ = false;
};
