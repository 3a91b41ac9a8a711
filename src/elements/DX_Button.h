#pragma once

#include <string>

#include "engine/interfaces/IThemeable.h"
#include "platform/display/Button.h"
#include "platform/text/TextField.h"

/// The themed push button in one of three sizes, "Small", "Medium" or "Big", with a white
/// label centred on its face. The face keeps the size of its type whatever the size of the
/// textures drawn into it, and a label too long for the face shrinks until it fits.
class DX_Button : public platform::Button, public IThemeable {
public:
    /// Throws std::invalid_argument "unknown button type" for any other type.
    DX_Button(const std::string& type, const std::string& label);

    const std::string& type() const { return type_; }
    platform::TextField& label() { return label_; }

    /// Free text kept for the owner; it changes nothing of the look.
    const std::string& stateName() const { return stateName_; }
    void setStateName(std::string name) { stateName_ = std::move(name); }

    void applyTheme() override;

private:
    struct Type;
    static const Type& typeOf(const std::string& name);
    void fetchTextures();

    const Type& face_;
    std::string type_;
    platform::TextField label_;
    std::string stateName_;
};
