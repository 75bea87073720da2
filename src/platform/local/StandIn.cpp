/*
 * Gives the local services their common ground: delayed answers, file paths built from the
 * service's name, an installation id and a journal. Answer never runs its action inside the call,
 * so callers can count on their own code finishing first.
 */
#include "platform/local/StandIn.h"

#include "engine/crypto/Crypto.h"
#include "engine/dates/DateTime.h"
#include "engine/saves/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/time/Delay.h"

#include <fstream>

namespace platform::local {

namespace {

// 1 << 20 is 1,048,576 bytes. A journal above this size is moved aside before the next line is
// added.
constexpr std::uintmax_t MAX_JOURNAL_BYTES = 1 << 20;

struct Installation {
    std::string id;
    void Fields(engine::JsonFields& f) { f("id", id); }
};

} // namespace

void StandIn::Answer(engine::Action answer) const {
    // Only Slow makes a difference here; a service has to check for Fail and Cancel itself.
    if (GetBehaviour() == Behaviour::Slow)
        engine::CallAfter(Switchboard::SLOW_SECONDS, std::move(answer), engine::Timeline::Real);
    else
        engine::CallNextStep(std::move(answer));
}

std::filesystem::path StandIn::File(std::string_view extension) const {
    return engine::DataFolder::Path(fmt::format("services/{}{}", service, extension));
}

std::string StandIn::InstallationId() const {
    auto installation = Load<Installation>();
    // Without a stored id, a new one is made and saved before it is returned, so later calls can
    // find it again.
    if (installation.id.empty()) {
        installation.id = engine::crypto::RandomId();
        Save(installation);
    }
    return installation.id;
}

void StandIn::Record(const engine::Json& entry) const {
    const std::filesystem::path journal = File(".jsonl");
    engine::SetAsideUnlessRegular(journal);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(journal, error);
    // An error is taken to mean that there is no journal yet, so its folder is made first, as
    // opening the stream would not create it. An overlong journal is renamed over the previous
    // .old.jsonl, so one older file is kept at most.
    if (error)
        std::filesystem::create_directories(journal.parent_path(), error);
    else if (size > MAX_JOURNAL_BYTES)
        std::filesystem::rename(journal, File(".old.jsonl"), error);

    auto line = engine::Json::Object({{"time", engine::WallClock::UtcNow().Format()}});
    for (const auto& [name, value] : entry.Members())
        line.Set(name, value);
    std::ofstream(journal, std::ios::app) << line.Dump() << '\n';
}

} // namespace platform::local
