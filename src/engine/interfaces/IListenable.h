#pragma once

/// Something that attaches its input, model and stage listeners on demand.
class IListenable {
public:
    virtual ~IListenable() = default;
    virtual void addListeners() = 0;
    virtual void removeListeners() = 0;
};
