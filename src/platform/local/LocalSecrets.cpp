/*
 * Loads a map of secrets once at construction, answers reads from memory and writes the whole map
 * back when a value changes.
 */
#include "platform/SecretStore.h"

#include "platform/local/Install.h"
#include "platform/local/StandIn.h"

namespace platform::local {

namespace {

/// A file that only its owner can read.
class LocalSecrets final : public SecretStore {
    using Values = engine::OrderedMap<std::string, std::string>;

    std::string Get(std::string_view key) const override {
        const std::string* found = values.Find(std::string(key));
        return found ? *found : "";
    }
    void Set(std::string_view key, std::string_view value) override {
        // An unchanged value ends here, so the file is not rewritten for it.
        if (Get(key) == value)
            return;
        // Setting an empty value is how a key is removed; no empty entries are stored.
        if (value.empty())
            values.erase(std::string(key));
        else
            values[std::string(key)] = value;
        standIn.Save(values);
    }

    StandIn standIn{"secrets"};
    Values values = standIn.Load<Values>();
};

} // namespace

void InstallSecrets() {
    Services::Provide<SecretStore>(std::make_unique<LocalSecrets>());
}

} // namespace platform::local
