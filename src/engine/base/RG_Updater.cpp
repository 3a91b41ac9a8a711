/*
 * Keeps a duplicate-free list of updateables and hands the elapsed value of a pass to them in the
 * order they were added.
 */
#include "engine/base/RG_Updater.h"

#include <algorithm>

void RG_Updater::add(IUpdateable* object) {
    if (object != nullptr && !contains(object)) {
        objects_.push_back(object);
    }
}

void RG_Updater::remove(IUpdateable* object) {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    if (it != objects_.end()) {
        objects_.erase(it);
    }
}

bool RG_Updater::contains(const IUpdateable* object) const {
    return object != nullptr && std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void RG_Updater::purge() {
    objects_.clear();
}

void RG_Updater::update(std::uint32_t elapsed) {
    // An index survives an update that adds an object, where growth of the vector would invalidate
    // an iterator.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        objects_[i]->update(elapsed);
    }
}
