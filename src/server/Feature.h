#pragma once

#include "server/Call.h"

namespace server {

enum class Access {
    /// The application key is enough.
    Public,
    /// Needs a user and that user's token.
    User,
    /// As `User`, but user 0 gets in too.
    UserOrSignedOut,
};

struct Method {
    std::string name;
    Access access;
    /// Returns the reply's "responseMsg".
    Json (*run)(Call& call);
};

/// One file of features/ registers itself: `const bool registered = RegisterFeature({.tables = ..., .methods = ...});`
struct Feature {
    /// CREATE TABLE IF NOT EXISTS statements.
    std::string tables;
    /// Runs at every start, once all the tables exist.
    void (*prepare)(Call& call) = nullptr;
    std::vector<Method> methods;
};

bool RegisterFeature(Feature feature);
const std::vector<Feature>& AllFeatures();

} // namespace server
