#pragma once

#include "components/DX_FormField.h"
#include "elements/DX_Button.h"
#include "elements/DX_PanelView.h"

/// The nickname form of an account that has none yet: the nickname the game tables show.
class DX_ViewNicknameSetup : public DX_PanelView {
public:
    static constexpr int MIN_CHARS = 3;
    static constexpr int MAX_CHARS = 12;
    static constexpr const char* CHARACTERS = "A-Za-z0-9";

    DX_ViewNicknameSetup();
    ~DX_ViewNicknameSetup() override;

    /// The message that refuses a nickname, or null when it may be sent.
    static const char* refusal(const std::string& text, bool showsPlaceholder);

    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;
    void reset() override;
    void update(std::uint32_t) override {}

    void submitHandler(platform::Event* event = nullptr);

    DX_FormField& inputNickname() { return _inputNickname; }
    DX_Button& buttonSubmit() { return _buttonSubmit; }

protected:
    void onHideCompleteHandler() override;

private:
    void onSubmit(platform::Event& event) { submitHandler(&event); }
    void inputInHandler(platform::Event& event);
    void inputOutHandler(platform::Event& event);
    void enterHandler(platform::Event& event);
    void tabHandler(platform::Event& event);
    void resizeHandler(platform::Event& event);

    platform::TextField _labelNickname;
    DX_FormField _inputNickname;
    platform::TextField _labelDesc;
    DX_Button _buttonSubmit;
};
