#pragma once

#include "engine/physics/Collider.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test {

using Journal = std::vector<std::string>;

/// Writes "name.hook" into a journal for every hook that it hears, then runs what the test has set for that hook.
class Probe : public engine::Component {
public:
    explicit Probe(Journal& journal) : journal(journal) {}

    std::map<std::string, std::function<void()>> reactions;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnApplicationQuit() override { Note("quit"); }

    void Note(const std::string& hook) {
        journal.push_back(GetObject().Name() + "." + hook);
        if (const auto reaction = reactions.find(hook); reaction != reactions.end())
            reaction->second();
    }

    Journal& journal;
};

} // namespace test
