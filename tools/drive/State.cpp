/*
 * Keeps the table of named state readers and the script commands that show, test or await what
 * they return. A path's first word picks a reader, which runs afresh at each request, so no value
 * is cached here. `expect` judges one value by a relation, while `until` keeps asking whether a
 * screen or game state is showing.
 */
#include "drive/State.h"

#include "drive/Command.h"
#include "engine/base/Strings.h"
#include "engine/storage/Json.h"
#include "engine/ui/Inspect.h"

namespace drive {

using engine::Json;

namespace {

constexpr float DEFAULT_PATIENCE = 30;

// A static inside a function, because other files register readers during static initialisation
// and may do so before this file's own statics are set up; the map is built at the first call.
std::map<std::string, Json (*)(), std::less<>>& Readers() {
    static std::map<std::string, Json (*)(), std::less<>> readers{
        {"tappable", [] { return engine::ToJson(engine::ui::inspect::Tappable()); }},
        {"texts", [] { return engine::ToJson(engine::ui::inspect::VisibleTexts()); }},
        {"smallControls",
         [] { return engine::ToJson(engine::ui::inspect::SmallControls(engine::World::Current().Root(), 130)); }},
        {"errors", [] { return Json(engine::ErrorCount()); }},
    };
    return readers;
}

// The kind of `actual` decides how `expected` is read: the number 10 equals "10.0", but the text
// "10" does not.
bool Equals(const Json& actual, const std::string& expected) {
    if (actual.GetKind() == Json::Kind::Bool)
        return actual.AsBool() == Json(expected).AsBool();
    if (!actual.IsText() && actual.AsReal())
        return actual.AsReal() == engine::ParseDouble(expected);
    return actual.AsText() == expected;
}

/// A list has an item equal to `expected`; a text, or some text of a list with `inPart`, has it somewhere inside.
bool Has(const Json& actual, const std::string& expected, bool inPart) {
    if (!actual.IsArray())
        return actual.AsText().value_or("").find(expected) != std::string::npos;
    return std::ranges::any_of(
        actual.Items(), [&](const Json& item) { return inPart ? Has(item, expected, true) : Equals(item, expected); });
}

bool Holds(const Json& actual, const std::string& relation, const std::string& expected) {
    if (relation == "==" || relation == "!=")
        return Equals(actual, expected) == (relation == "==");
    if (relation == "has" || relation == "lacks")
        return Has(actual, expected, false) == (relation == "has");
    if (relation == "contains" || relation == "omits")
        return Has(actual, expected, true) == (relation == "contains");

    const auto left = actual.AsReal(), right = engine::ParseDouble(expected);
    if (relation != "<" && relation != "<=" && relation != ">" && relation != ">=")
        throw Failure("expected ==, !=, <, <=, >, >=, has, lacks, contains or omits, not \"{}\"", relation);
    // Without a number on both sides all four orderings fail, so `<` and `>=` can both be false.
    if (!left || !right)
        return false;
    // For 3 and 5, `<=` compares true with true and holds, while `>=` compares true with false and
    // fails. For 5 and 5 only the trailing `=` counts.
    return *left == *right ? relation.ends_with('=') : (*left < *right) == relation.starts_with('<');
}

void Expect(Call& call) {
    call.driver.GetWorld();
    const std::string path = call.Word("a path"), relation = call.Word("a relation"), expected = call.Rest();
    const Json actual = ReadState(path);
    // Checked before the relation, or `!=` and `lacks` would pass on a mistyped path.
    if (actual.IsNull())
        throw Failure("the state has no \"{}\"", path);
    if (!Holds(actual, relation, expected))
        throw Failure("expected {} {} {}, but it is {}", path, relation, expected, actual.Dump());
}

void Until(Call& call) {
    const std::string name = call.Word("a screen or a game state");
    const float seconds = call.HasMore() ? call.Seconds() : DEFAULT_PATIENCE;
    if (!call.driver.WaitUntil([&] { return IsShowing(name); }, seconds))
        throw Failure("no {} after {} s: the state is {} with {}", name, seconds, ReadState("gameState").Dump(),
                      ReadState("screens").Dump());
}

void State(Call& call) {
    call.driver.GetWorld();
    for (const auto& [name, read] : Readers())
        call.reply.Set(name, read());
}

const bool registered = RegisterCommands({{"expect", Expect}, {"until", Until}, {"state", State}});

} // namespace

// A name already taken keeps its first reader, and the call gives false.
bool RegisterState(const char* name, Json (*read)()) {
    return Readers().emplace(name, read).second;
}

// "run.coins" calls only the reader of "run", then looks up "coins" in its result.
Json ReadState(std::string_view path) {
    const std::vector<std::string> steps = engine::Split(path, '.');
    const auto reader = Readers().find(steps.front());
    Json value = reader == Readers().end() ? Json() : reader->second();
    for (const std::string& step : std::span(steps).subspan(1))
        value = value[step];
    return value;
}

// Names must match whole: "Event" does not find "EventPopUp".
bool IsShowing(std::string_view name) {
    return ReadState("gameState").AsText() == name || Has(ReadState("screens"), std::string(name), false);
}

} // namespace drive
