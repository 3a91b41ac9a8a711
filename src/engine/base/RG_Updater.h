#pragma once

#include <cstdint>
#include <vector>

#include "engine/interfaces/IUpdateable.h"

/// The ordered list of objects that the frame loop updates. It owns none of them.
class RG_Updater final : public IUpdateable {
public:
    /// Appends the object; null, or an object already listed, changes nothing.
    void add(IUpdateable* object);
    /// Takes the object out; null, or an object not listed, changes nothing.
    void remove(IUpdateable* object);
    bool contains(const IUpdateable* object) const;
    /// The objects in the order in which they are updated.
    const std::vector<IUpdateable*>& objects() const { return objects_; }
    void purge();

    /// Visits the objects by position and reads the length again before each visit: one
    /// added during the pass is visited in it, and when one is removed the object right
    /// behind it moves up and waits for the next pass. Allocates nothing.
    void update(std::uint32_t elapsed) override;

private:
    std::vector<IUpdateable*> objects_;
};
