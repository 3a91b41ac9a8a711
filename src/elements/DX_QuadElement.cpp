/*
 * Turns the right-button calls it receives into one event type on the quad itself, so a listener
 * tells press, lift and release outside apart by the event's text alone.
 */
#include "elements/DX_QuadElement.h"

#include <string>

DX_QuadElement::DX_QuadElement(float width, float height, std::uint32_t color, bool /*premultipliedAlpha*/)
    : platform::Quad(width, height, color) {}

void DX_QuadElement::rightDown() {
    dispatchEventWith(std::string(RIGHTCLICK), false, std::string("pressed"));
}

void DX_QuadElement::rightUp() {
    dispatchEventWith(std::string(RIGHTCLICK), false, std::string("lifted"));
}

void DX_QuadElement::rightReleaseOutside() {
    dispatchEventWith(std::string(RIGHTCLICK), false, std::string("releaseOutside"));
}

platform::Rect DX_QuadElement::getRightClickBounds() {
    return bounds(root());
}
