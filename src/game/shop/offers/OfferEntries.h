#pragma once

#include "game/backend/config/RemoteConfigInit.h"

namespace game {

/// The entries of a remote value of the form `{"<list>": [...]}`, without those that are malformed.
template <class Entry>
std::vector<Entry> ReadOfferEntries(const std::string& key, std::string_view list) {
    std::vector<Entry> entries;
    const engine::Json value = RemoteConfigInit::GetRecord<engine::Json>(key).value_or(nullptr);
    for (const engine::Json& item : value[list].Items()) {
        if (engine::Result<Entry> entry = engine::FromJson<Entry>(item); entry && item.IsObject())
            entries.push_back(std::move(*entry));
        else
            engine::log::Warning("An entry of the remote value \"{}\" is malformed", key);
    }
    return entries;
}

} // namespace game
