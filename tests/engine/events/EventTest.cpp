/*
 * Pins down what happens when handlers are added, removed or lose their owner while an event is
 * being raised, and how named bus events treat duplicates and payload types.
 */
#include "engine/events/Bus.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using Events = EngineTest;

// Being Tracked ties a handler to its owner's life: the event skips it once the owner is gone.
struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    int total = 0;
};

// The first raise still reaches `removed`, though it was taken off by then, and not the handler
// just added. The second does the reverse, so the totals are 1 and 10.
TEST_F(Events, ARaiseCallsThoseSubscribedWhenItBegan) {
    Event<int> event;
    Counter removed, added;
    auto destroyed = std::make_unique<Counter>();
    event.Add({&added, [&](int) {
                   event.Remove({&removed, &Counter::Add});
                   event.AddIfAbsent({&added, &Counter::Add});
                   destroyed.reset();
               }});
    event.Add({&removed, &Counter::Add});
    event.Add({destroyed.get(), [](int) { ADD_FAILURE() << "outlived its owner"; }});

    event.Raise(1);
    event.Raise(10);
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 10);
}

// The raise with 1 adds the counter, the raise with 10 calls and clears it, and the raise with 100
// finds nobody.
TEST_F(Events, OneShotHandlersAddedMeanwhileStayForTheNextRaise) {
    Event<int> event;
    Counter counter;
    event.Add({&counter, [&](int) { event.Add({&counter, &Counter::Add}); }});
    for (const int amount : {1, 10, 100})
        event.RaiseAndClear(amount);
    EXPECT_EQ(counter.total, 10);
}

TEST_F(Events, TheBusCallsDuplicatesTwiceAndChecksPayloads) {
    constexpr BusEvent<int> COINS{"coins"};
    Counter counter;
    COINS.AddListener({&counter, &Counter::Add});
    COINS.AddListener({&counter, &Counter::Add});
    COINS.Broadcast(1);
    COINS.RemoveListener({&counter, &Counter::Add});
    COINS.Broadcast(10);
    // Two calls with 1, then a single one with 10, as RemoveListener took off just one of the
    // duplicates.
    EXPECT_EQ(counter.total, 12);
    EXPECT_THROW(BusEvent<float>{"coins"}.Broadcast(1), std::logic_error);
}

} // namespace
} // namespace test
