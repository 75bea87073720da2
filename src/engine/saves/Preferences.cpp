/*
 * Keeps the preferences in a map in memory and writes them to a JSON file some time after a
 * change. The static methods all go through File() to one system of the current world. A change
 * sets a deadline in MarkChanged, and OnPhase saves at the end of the first frame past it.
 */
#include "engine/saves/Preferences.h"

#include "engine/saves/DataFolder.h"
#include "engine/storage/Files.h"

#include <map>

namespace engine {

namespace {

constexpr double SAVE_DELAY = 0.5;

/// Without a data folder the values last only for the launch.
class PreferenceFile final : public System {
public:
    PreferenceFile() {
        if (!DataFolder::IsOpen())
            return;
        file = DataFolder::Path("preferences.json");
        values = LoadJsonFile<Values>(file).value_or(Values());
        changed = std::erase_if(
                      values, [](const auto& entry) { return entry.second.IsArray() || entry.second.IsObject(); }) > 0;
        // The other values are kept, so the file stays in its place, with its first damaged state beside it.
        if (changed) {
            // The copy has to be made before Save replaces the file with one that lacks the
            // removed entries.
            KeepDamagedCopy(file, "a value is neither a number nor a text");
            Save();
        }
    }
    // Writes changes whose deadline has not come or that `busy` was holding back.
    ~PreferenceFile() override { Save(); }

    // An absent key gives a null value, so callers need no separate test, and setting null is how
    // a key is deleted.
    const Json& Get(std::string_view key) const {
        static const Json absent;
        const auto found = values.find(key);
        return found == values.end() ? absent : found->second;
    }
    void Set(std::string_view key, Json value) {
        // Setting an equal value, or deleting an absent key, causes no write.
        if (Get(key) == value)
            return;
        if (value.IsNull())
            values.erase(std::string(key));
        else
            values[std::string(key)] = std::move(value);
        MarkChanged();
    }
    void Clear() {
        values.clear();
        MarkChanged();
    }
    void WaitWhile(std::function<bool()> condition) { busy = std::move(condition); }
    void Save() {
        saveAt.reset();
        // A failed write leaves `changed` set, so the next change, call of Save or the destructor
        // tries again. With the deadline cleared, it is not retried every frame.
        if (changed && !file.empty())
            changed = !SaveJsonFile(file, values, FileAccess::OwnerOnly);
    }

private:
    using Values = std::map<std::string, Json, std::less<>>;

    void MarkChanged() {
        changed = true;
        // An earlier deadline stands: changes at 10.0 and 10.3 are both written from 10.5 on, so a
        // steady stream of changes cannot put the save off for ever.
        saveAt = saveAt.value_or(Time::Now(Timeline::Real) + SAVE_DELAY);
    }
    void OnPhase(Phase phase) override {
        // `busy` is asked last, only when a save is due, and holds back this timed save alone.
        if (phase == Phase::EndOfFrame && saveAt && Time::Now(Timeline::Real) >= *saveAt && !(busy && busy()))
            Save();
    }

    std::filesystem::path file;
    std::function<bool()> busy;
    Values values;
    std::optional<double> saveAt;
    bool changed = false;
};

PreferenceFile& File() {
    return World::Use<PreferenceFile>();
}

template <class T>
T GetNumber(std::string_view key, T fallback) {
    const Json& value = File().Get(key);
    // Null and text are turned away before the conversion; a number that FromJson cannot turn into
    // T gives the fallback as well.
    return value.IsNull() || value.IsText() ? fallback : FromJson<T>(value).ValueOr(fallback);
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return GetNumber(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return GetNumber(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = File().Get(key);
    return value.IsText() ? *value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    File().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    File().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    File().Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return !File().Get(key).IsNull();
}

void Preferences::DeleteKey(std::string_view key) {
    File().Set(key, nullptr);
}

void Preferences::DeleteAll() {
    File().Clear();
}

void Preferences::Save() {
    File().Save();
}

void Preferences::WaitWhile(std::function<bool()> busy) {
    File().WaitWhile(std::move(busy));
}

} // namespace engine
