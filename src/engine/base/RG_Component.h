// Interface only: the implementation comes with the engine.
#pragma once

#include <string>

/// A main-area view: a panel that moves between a hidden and a shown place.
class RG_Component {
public:
    virtual ~RG_Component() = default;
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};
