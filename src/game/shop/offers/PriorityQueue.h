/*
 * Keeps elements in a vector laid out as a heap: the children of index i sit at 2i + 1 and 2i + 2,
 * and none goes before its parent. Each change of content or priority sifts the affected node
 * until that holds again.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace game {

/// A binary heap. Elements of equal priority do not leave in the order in which they came.
template <class T>
class PriorityQueue {
public:
    struct Node {
        int Priority;
        T Object;
    };

    /// In a minimum queue the lowest number leaves first.
    explicit PriorityQueue(bool isMinPriorityQueue) : isMinimum(isMinPriorityQueue) {}

    int Count() const { return static_cast<int>(queue.size()); }
    void Clear() { queue.clear(); }
    bool IsInQueue(const T& obj) const { return std::ranges::count(queue, obj, &Node::Object) > 0; }
    /// In heap order.
    const std::vector<Node>& Traverse() const { return queue; }

    void Enqueue(int priority, T obj) {
        queue.push_back({priority, std::move(obj)});
        SiftUp(Count() - 1);
    }

    T Dequeue() {
        int priority = 0;
        return Dequeue(priority);
    }
    // Throws on an empty queue, so callers check Count() first. For priorities 1, 3, 2 in a
    // minimum queue, the swap gives 2, 3, 1; the 1 is taken off the end and 2 stays in front of 3.
    T Dequeue(int& priority) {
        if (queue.empty())
            throw std::out_of_range("Queue is empty");
        std::swap(queue.front(), queue.back());
        Node top = std::move(queue.back());
        queue.pop_back();
        SiftDown(0);
        priority = top.Priority;
        return std::move(top.Object);
    }

    void UpdatePriority(const T& obj, int priority) {
        // Sifting moves nodes about, so each search starts over.
        const auto isStale = [&](const Node& node) { return node.Object == obj && node.Priority != priority; };
        for (auto node = queue.end(); (node = std::ranges::find_if(queue, isStale)) != queue.end();) {
            const int index = static_cast<int>(node - queue.begin());
            node->Priority = priority;
            // At most one of the two sifts has work to do: if the node moved up, its former parent
            // now at `index` already suits the nodes below.
            SiftUp(index);
            SiftDown(index);
        }
    }

private:
    bool GoesBefore(int a, int b) const {
        return isMinimum ? queue.at(a).Priority < queue.at(b).Priority : queue.at(a).Priority > queue.at(b).Priority;
    }

    void SiftUp(int i) {
        // At the root, (0 - 1) / 2 is 0 in integer division, so the node is compared with itself
        // and the loop ends.
        for (; GoesBefore(i, (i - 1) / 2); i = (i - 1) / 2)
            std::swap(queue.at(i), queue.at((i - 1) / 2));
    }

    void SiftDown(int i) {
        int best = i;
        for (const int child : {2 * i + 1, 2 * i + 2})
            if (child < Count() && GoesBefore(child, best))
                best = child;
        if (best == i)
            return;
        std::swap(queue.at(i), queue.at(best));
        SiftDown(best);
    }

    std::vector<Node> queue;
    bool isMinimum;
};

} // namespace game
