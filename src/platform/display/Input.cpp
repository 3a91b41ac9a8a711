/*
 * Converts a touch's stage positions into an object's coordinates and reads typed payloads out of
 * events.
 */
#include "platform/display/Input.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

Point Touch::previousLocation(const DisplayObject& space) const {
    return space.globalToLocal(previousPosition);
}

Point Touch::movement(const DisplayObject& space) const {
    // Converting before subtracting lets the scale and rotation of the space shape the distance.
    Point now = location(space);
    Point before = previousLocation(space);
    return {now.x - before.x, now.y - before.y};
}

// The pointer form of any_cast gives null for another type instead of throwing; the result points
// into the event's own payload.
const Touch* touchOf(const Event& event) {
    return std::any_cast<Touch>(&event.data());
}
const KeyPress* keyOf(const Event& event) {
    return std::any_cast<KeyPress>(&event.data());
}
const Wheel* wheelOf(const Event& event) {
    return std::any_cast<Wheel>(&event.data());
}
const Point* pointOf(const Event& event) {
    return std::any_cast<Point>(&event.data());
}

}  // namespace platform
