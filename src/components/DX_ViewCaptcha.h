#pragma once

#include <memory>
#include <string>

#include "components/DX_FormField.h"
#include "elements/DX_Button.h"
#include "elements/DX_PanelView.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

class DX_ModelGuest;
class DX_ControllerGuest;

namespace platform {
class ImageDecoder;
}

/// The desktop's answer to a server that asks for a captcha: the server's picture, a field
/// for the code it shows, OK that sends the login again with that code, PERBARUI that asks
/// the server for another picture, and "Kembali" back to the login form. The picture is the
/// guest model's `imageCaptcha`, Base64 of a PNG or JPEG, and follows every change of it.
class DX_ViewCaptcha : public DX_PanelView {
public:
    static constexpr int MAX_CHARS = 20;
    /// The box that the picture is fitted into, in points.
    static constexpr float PICTURE_WIDTH = 192;
    static constexpr float PICTURE_HEIGHT = 56;

    DX_ViewCaptcha(DX_ModelGuest& model, DX_ControllerGuest& controller);
    ~DX_ViewCaptcha() override;

    DX_ModelGuest& model() const { return model_; }
    DX_ControllerGuest& controller() const { return controller_; }

    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;
    void update(std::uint32_t) override {}

    void submitHandler(platform::Event* event = nullptr);

    DX_FormField& inputCaptcha() { return _inputCaptcha; }
    DX_Button& buttonOK() { return _buttonOK; }
    DX_Button& buttonRefresh() { return _buttonRefresh; }
    DX_Button& buttonBack() { return _buttonBack; }
    /// The picture as shown; without a texture while there is none to show.
    const platform::Image& picture() const { return _picture; }

protected:
    void onShowStartHandler() override;

private:
    void showPicture();
    void onSubmit(platform::Event& event) { submitHandler(&event); }
    void refreshHandler(platform::Event& event);
    void backHandler(platform::Event& event);
    void modelGuestHandler(platform::Event& event);
    void inputInHandler(platform::Event& event);
    void inputOutHandler(platform::Event& event);
    void enterHandler(platform::Event& event);
    void tabHandler(platform::Event& event);

    DX_ModelGuest& model_;
    DX_ControllerGuest& controller_;
    std::unique_ptr<platform::ImageDecoder> decoder_;
    platform::Quad _back;
    platform::TextField _labelCaptcha;
    platform::Quad _pictureBackground;
    platform::Image _picture;
    DX_FormField _inputCaptcha;
    DX_Button _buttonOK;
    DX_Button _buttonRefresh;
    DX_Button _buttonBack;
};
