/*
 * Checks that handlers and references cope when their targets die, change or copy themselves in
 * mid-use. The listeners append what they hear to a string, so one comparison shows which handlers
 * ran, in what order and with which value. The events tie a handler to an `Object` that owns it,
 * and a destroyed owner silences its handlers without an unsubscribe.
 */
#include <gtest/gtest.h>

#include "engine/base/Event.h"

namespace veltrix::test {
namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual void Hear(int value) = 0;
};

struct Listener : INamed, Object {
    void Hear(int value) override { heard += std::to_string(value); }
    void HearLoudly(int) { heard += "!"; }
    std::string heard;
};

TEST(RefTest, ReadsNullOnceItsTargetIsGoneEvenThroughAnInterface) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> direct = listener.get();
    // `INamed` does not derive from `Object`, so the reference has to learn of the target's end
    // through the interface pointer alone.
    const Ref<INamed> named = static_cast<INamed*>(listener.get());
    EXPECT_TRUE(direct && named == direct.Get());

    listener.reset();
    EXPECT_FALSE(direct);
    EXPECT_FALSE(named);
    EXPECT_THROW(named->Hear(1), std::logic_error);
}

TEST(EventTest, RunsDuplicatesInOrderAndRemovesTheLastMatch) {
    Listener listener;
    Event<int> event;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::HearLoudly);
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise(1);
    // The list is Hear, HearLoudly, Hear, and the third entry goes. Raising 2 then adds "2!"; had
    // the first gone, it would add "!2".
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Raise(2);
    event.UnsubscribeAll(&listener);
    event.Raise(3);
    EXPECT_EQ(listener.heard, "1!12!");
}

TEST(EventTest, AHandlerMayChangeOrDestroyAnythingDuringARaise) {
    Listener unsubscribed, added;
    auto destroyed = std::make_unique<Listener>();
    auto event = std::make_unique<Event<int>>();
    event->Subscribe(&added, [&](int) {
        event->Unsubscribe(&unsubscribed, &Listener::Hear);
        event->Subscribe(&added, &Listener::Hear);
        destroyed.reset();
        event.reset();
    });
    event->Subscribe(destroyed.get(), &Listener::Hear);
    event->Subscribe(&unsubscribed, &Listener::Hear);

    // The raise goes on with the handlers it began with: `unsubscribed` still hears 1 after its
    // removal, and the handler added on the way waits for a raise that does not come. The event
    // itself is gone by then.
    event->Raise(1);
    EXPECT_EQ(unsubscribed.heard, "1");
    EXPECT_EQ(added.heard, "");
}

TEST(EventTest, KeepsOrderAcrossGrowthDeadOwnersAndCopies) {
    Listener kept;
    auto dying = std::make_unique<Listener>();
    Event<int> event;
    event.Subscribe(&kept, &Listener::Hear);
    event.Subscribe(dying.get(), &Listener::Hear);
    event.Subscribe(&kept, &Listener::HearLoudly);
    dying.reset();
    EXPECT_EQ(event.SubscriberCount(), 2);
    // Each edit drops the dead handler's place and grows the list past its room.
    for (int i = 0; i < 5; ++i) event.Subscribe(&kept, &Listener::Hear);
    EXPECT_EQ(event.SubscriberCount(), 7);

    Event<int> copy = event;
    copy.UnsubscribeAll(&kept);
    event.Raise(1);
    copy.Raise(2);
    EXPECT_EQ(kept.heard, "1!11111");
    EXPECT_FALSE(copy.HasSubscribers());

    // A moved-from event starts over empty, whatever it held.
    Event<int> moved = std::move(event);
    event.Subscribe(&kept, &Listener::HearLoudly);
    event.Raise(3);
    EXPECT_EQ(event.SubscriberCount(), 1);
    EXPECT_EQ(moved.SubscriberCount(), 7);
    EXPECT_EQ(kept.heard, "1!11111!");
}

struct SelfReplacing : Object {
    void Run() {
        ++runs;
        // This clears the callback that is being called, so the second call finds it empty and
        // does nothing, which leaves `runs` at 1.
        next = {};
    }
    Callback<> next;
    int runs = 0;
};

TEST(CallbackTest, AMethodRunsThroughAnInterfaceAndMayDropItsOwnCallback) {
    Listener listener;
    const Callback<int> named(static_cast<INamed*>(&listener), &INamed::Hear);
    named(7);
    EXPECT_EQ(listener.heard, "7");
    EXPECT_TRUE(named == Callback<int>(static_cast<INamed*>(&listener), &INamed::Hear));

    SelfReplacing replacing;
    replacing.next = {&replacing, &SelfReplacing::Run};
    replacing.next();
    replacing.next();
    EXPECT_EQ(replacing.runs, 1);
}

}  // namespace
}  // namespace veltrix::test
