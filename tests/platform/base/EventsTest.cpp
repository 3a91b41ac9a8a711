/*
 * Pins down how EventDispatcher keeps and calls its listeners: duplicates are ignored, changes
 * made during a dispatch follow fixed rules, and bubbling can be stopped. Recorder logs its calls
 * in order and can change the listener list from inside a handler. Node supplies the parent link
 * that bubbling follows.
 */
#include "platform/base/Events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct Recorder {
    std::vector<std::string> seen;
    // Must be set before removeSecond() or addFirst() is attached, since both use it without a
    // check.
    EventDispatcher* dispatcher = nullptr;
    void first(Event& e) { seen.push_back("first:" + std::string(e.text())); }
    void second(Event& e) { seen.push_back("second:" + std::string(e.text())); }
    void removeSecond(Event&) {
        seen.push_back("remover");
        dispatcher->removeEventListener("change", this, &Recorder::second);
    }
    void addFirst(Event&) {
        seen.push_back("adder");
        dispatcher->addEventListener("change", this, &Recorder::first);
    }
};

// The dispatcher knows no tree of its own; it asks bubbleParent() for the next stop, and null ends
// the path.
class Node : public EventDispatcher {
public:
    Node* parent = nullptr;

protected:
    EventDispatcher* bubbleParent() const override { return parent; }
};

// A listener is identified by its object and method together, so first() is kept once while
// second() on the same object counts separately.
TEST(Events, AddingAListenerTwiceAddsItOnce) {
    EventDispatcher d;
    Recorder r;
    d.addEventListener("change", &r, &Recorder::first);
    d.addEventListener("change", &r, &Recorder::first);
    d.addEventListener("change", &r, &Recorder::second);
    d.dispatchEventWith("change", false, std::string("tables"));
    EXPECT_EQ(r.seen, (std::vector<std::string>{"first:tables", "second:tables"}));

    d.removeEventListener("change", &r, &Recorder::first);
    r.seen.clear();
    d.dispatchEventWith("change", false, std::string("x"));
    EXPECT_EQ(r.seen, (std::vector<std::string>{"second:x"}));
}

TEST(Events, ADispatchRunsTheListenersAttachedWhenItBegan) {
    EventDispatcher d;
    Recorder r;
    r.dispatcher = &d;
    d.addEventListener("change", &r, &Recorder::removeSecond);
    d.addEventListener("change", &r, &Recorder::addFirst);
    d.addEventListener("change", &r, &Recorder::second);
    // Removal takes effect at once and skips second(), while first(), added during the same
    // dispatch, has to wait. Attaching the remover before second() is what makes this visible.
    d.dispatchEventWith("change", false, std::string("a"));
    // The removed listener had not had its turn; the added one waits for the next dispatch.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"remover", "adder"}));
    r.seen.clear();
    d.dispatchEventWith("change", false, std::string("b"));
    EXPECT_EQ(r.seen, (std::vector<std::string>{"remover", "adder", "first:b"}));
}

TEST(Events, BubblingStopsWhereAListenerSaysSo) {
    Node root, middle, leaf;
    middle.parent = &root;
    leaf.parent = &middle;
    std::vector<std::string> path;
    int key = 0;
    // The target stays the leaf along the whole path, while currentTarget() is the node whose
    // listener is running.
    leaf.addListener("touch", {&key}, [&](Event& e) { path.push_back(e.target() == &leaf ? "leaf" : "?"); });
    middle.addListener("touch", {&key}, [&](Event& e) {
        path.push_back(e.currentTarget() == &middle ? "middle" : "?");
        e.stopPropagation();
    });
    root.addListener("touch", {&key}, [&](Event&) { path.push_back("root"); });

    leaf.dispatchEventWith("touch", true);
    EXPECT_EQ(path, (std::vector<std::string>{"leaf", "middle"}));
    path.clear();
    // Without the bubbles flag the event stays on the leaf, whatever its parents listen for.
    leaf.dispatchEventWith("touch", false);
    EXPECT_EQ(path, (std::vector<std::string>{"leaf"}));
}

}  // namespace
}  // namespace platform
