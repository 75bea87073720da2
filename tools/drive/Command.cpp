/*
 * Splits a script line into words and finds the function that carries it out. A `Call` takes words
 * off the front of `rest`, and each reader throws `Failure` when the next word does not fit. The
 * table of commands is filled by the initializers of the files that define them and searched by
 * name for each line.
 */
#include "drive/Command.h"

#include "engine/base/Strings.h"

namespace drive {

namespace {

constexpr double LONGEST_WAIT = 1e6;

// A static inside a function is made on first use, so files can register commands whatever the
// order of their initializers. `std::less<>` lets a `string_view` be looked up without making a
// string.
std::map<std::string, Command, std::less<>>& Commands() {
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

} // namespace

// `rest` is a view into the caller's line, so that text must outlive the call.
Call::Call(Driver& driver, std::string_view line, engine::Json& reply)
    : driver(driver), reply(reply), rest(WithoutComment(line)) {}

std::string Call::Word(std::string_view what) {
    if (!HasMore())
        throw Failure("expected {}", what);
    // Without a blank, `npos` takes everything that is left. Trimming afterwards keeps `rest` free
    // of leading blanks, so being non-empty means that there is another word.
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    rest = engine::Trim(rest.substr(word.size()));
    return std::string(word);
}

double Call::Number(std::string_view what) {
    const std::string word = Word(what);
    if (const auto number = engine::ParseDouble(word))
        return *number;
    throw Failure("expected {}, not \"{}\"", what, word);
}

float Call::Seconds() {
    const double seconds = Number("a number of seconds");
    if (seconds < 0 || seconds > LONGEST_WAIT)
        throw Failure("cannot wait {} s", seconds);
    return static_cast<float>(seconds);
}

int Call::Choice(std::initializer_list<std::string_view> words) {
    const std::string expected = fmt::format("{}", fmt::join(words, "|"));
    const std::string word = Word(expected);
    const auto found = std::ranges::find(words, word);
    if (found == words.end())
        throw Failure("expected {}, not \"{}\"", expected, word);
    // The index follows the order of the list: for {"off", "on"}, "on" gives 1.
    return static_cast<int>(found - words.begin());
}

std::string Call::Rest() {
    const std::string_view text = std::exchange(rest, {});
    // Quotes go only as a pair: "a b" in quotes loses them, while a lone quote mark is too short
    // and stays.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

void Call::ExpectEnd() const {
    if (HasMore())
        throw Failure("unexpected \"{}\"", rest);
}

bool RegisterCommands(std::initializer_list<std::pair<const char*, Command>> commands) {
    // `insert` keeps an entry that is already there, so a second command of the same name is
    // ignored. The result is always true, to give a constant something to be initialized with.
    Commands().insert(commands.begin(), commands.end());
    return true;
}

Command FindCommand(std::string_view name) {
    const auto found = Commands().find(name);
    if (found == Commands().end())
        throw Failure("there is no command \"{}\"", name);
    return found->second;
}

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Each quote mark flips the state, so a # between quotes is kept; after an unclosed quote
        // no comment is found.
        quoted ^= line[i] == '"';
        if (line[i] == '#' && !quoted)
            return engine::Trim(line.substr(0, i));
    }
    return engine::Trim(line);
}

} // namespace drive
