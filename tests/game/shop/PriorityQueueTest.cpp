/*
 * Fills a priority queue with named elements and compares the order in which they come out, for
 * the lowest and for the highest priority first.
 */
#include "game/shop/offers/PriorityQueue.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Its elements are 'A', 'B' and so on.
PriorityQueue<char> Filled(bool isMinimum, const std::vector<int>& priorities) {
    PriorityQueue<char> queue(isMinimum);
    for (char name = 'A'; const int priority : priorities)
        queue.Enqueue(priority, name++);
    return queue;
}

// The queue is taken by value, so the caller's copy stays full.
std::string Drain(PriorityQueue<char> queue) {
    std::string order;
    while (queue.Count() > 0)
        order += queue.Dequeue();
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
    return order;
}

TEST(PriorityQueue, ServesByPriorityAndTiesInHeapOrder) {
    EXPECT_EQ(Drain(Filled(true, {5, 1, 4, 2, 3, 0})), "FBDECA");
    EXPECT_EQ(Drain(Filled(false, {5, 1, 4, 2, 3, 0})), "ACEDBF");
    // Ties do not keep their order of arrival: after A leaves, the last node, C, moves to the root
    // and stays ahead of its equal B.
    EXPECT_EQ(Drain(Filled(true, {2, 2, 2})), "ACB");
}

TEST(PriorityQueue, UpdatesEveryNodeOfAnElement) {
    PriorityQueue<char> queue = Filled(true, {1, 2, 3});
    queue.Enqueue(0, 'A');
    queue.UpdatePriority('A', 9);
    queue.UpdatePriority('Z', 0);
    // Both nodes of A move to 9, behind B with 2 and C with 3. The unknown Z changes nothing.
    EXPECT_EQ(Drain(queue), "BCAA");
}

} // namespace
} // namespace game
