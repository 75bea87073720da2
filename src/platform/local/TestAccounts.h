#pragma once

#include "engine/storage/Json.h"

namespace platform::local {

struct TestAccount {
    std::string id, name;

    void Fields(engine::JsonFields& f) { f("id", id)("name", name); }
};

/// Who the player is to the stand-ins. It is the same on every installation, like a real account on a second phone.
struct TestAccounts {
    TestAccount games, social;

    static TestAccounts Load() { return engine::LoadJsonAsset<TestAccounts>("settings/test_accounts.json"); }
    void Fields(engine::JsonFields& f) { f("games", games)("social", social); }
};

} // namespace platform::local
