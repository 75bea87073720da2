/*
 * Stores a JSON value as a kind plus one field for each sort of content, converts scalars between
 * kinds on request and writes the value out as text. Fields that the kind does not use stay at
 * their defaults, and both the conversions and the comparison rely on that. Objects keep their
 * members in a vector, and a position index beside it finds them by name, so a change to the names
 * or positions must reach the index too. Writing recurses through arrays and objects, passing the
 * depth along.
 */
#include "engine/storage/JsonValue.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Takes the place of a depth when nothing is to be indented. Real depths start at 0, so the two
// cannot meet.
constexpr int COMPACT = -1;
/// Beyond this a double no longer holds every whole number.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

/// The length of the well-formed UTF-8 sequence that starts the text, or 0.
std::size_t SequenceLength(std::string_view text) {
    // Reads past the end give 0, which is no continuation byte, so a sequence cut short by the end
    // of the text fails the checks below.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    const int lead = byte(0);
    if (lead < 0x80)
        return 1;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start an overlong form, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    // Some leads narrow the second byte: after 0xE0 and 0xF0 the higher minimum shuts out overlong
    // forms, after 0xED the lower maximum shuts out surrogates, and after 0xF4 it stops at
    // U+10FFFF.
    const int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < lowest || byte(1) > highest)
        return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Broken UTF-8 is replaced: one bad byte in a player's name must not make a whole save file unreadable.
void WriteText(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        const char first = text.front();
        if (length == 0)
            out += "\\ufffd";
        else if (first == '"' || first == '\\')
            out += {'\\', first};
        else if (first == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(first) < ' ')
            out += fmt::format("\\u{:04x}", static_cast<int>(first));
        else
            out += text.substr(0, length);
        // A bad byte has length 0 but must still be taken, or the loop would never end. The bytes
        // E2 82 before an "a" thus give two replacements and then the "a".
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    out += '"';
}

void BreakLine(std::string& out, int depth) {
    if (depth != COMPACT)
        out.append("\n").append(2 * depth, ' ');
}

// Tells the first item by its address, so the list has to be contiguous. An empty list stays "[]"
// or "{}" on one line even when indenting.
template <class List, class WriteItem>
void WriteList(std::string& out, const char* brackets, const List& list, int depth, WriteItem write) {
    const int inner = depth == COMPACT ? COMPACT : depth + 1;
    out += brackets[0];
    for (const auto& item : list) {
        if (&item != list.data())
            out += ',';
        BreakLine(out, inner);
        write(item, inner);
    }
    if (!list.empty())
        BreakLine(out, depth);
    out += brackets[1];
}

/// How the index of an object's members reads their names.
auto NamesOf(const std::vector<Json::Member>& members) {
    // Holds a reference to the vector, so the function must not outlive it.
    return [&members](std::size_t position) { return std::string_view(members[position].first); };
}

} // namespace

Json::Json() = default;
Json::Json(Kind kind, std::int64_t integer) : kind(kind), integer(integer) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(ParseDouble(fmt::format("{}", value)).value_or(value)) {}
// JSON has no way to write NaN or infinity, so these become null, with `real` left at 0 to keep
// such values equal to any other null.
Json::Json(double value)
    : kind(std::isfinite(value) ? Kind::Real : Kind::Null), real(std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the value by copy makes it safe to assign a part of this value to itself, as in `json =
// json["a"]`: the part is copied out before the fields that hold it are replaced.
Json& Json::operator=(Json other) noexcept {
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    text = std::move(other.text);
    items = std::move(other.items);
    members = std::move(other.members);
    index = std::move(other.index);
    return *this;
}

// The kind counts, so the integer 1 differs from the real 1.0, and so does the order of members.
// The index is left out because it follows from the members.
bool Json::operator==(const Json& other) const {
    return kind == other.kind && integer == other.integer && real == other.real && text == other.text &&
           items == other.items && members == other.members;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array(Kind::Array, 0);
    array.items = items;
    return array;
}

// Goes through `Set`, so a repeated name keeps its first place and takes the last value.
Json Json::Object(std::initializer_list<Member> members) {
    Json object(Kind::Object, 0);
    for (const auto& [name, value] : members)
        object.Set(name, value);
    return object;
}

std::optional<bool> Json::AsBool() const {
    if (kind == Kind::Bool)
        return integer != 0;
    // Other kinds have an empty `text`, which matches neither word and falls through to the number
    // check.
    if (const std::string word = ToLower(text); word == "true" || word == "false")
        return word == "true";
    // An empty optional equals neither number, so 2 or "maybe" ends up as no answer, while 1, 1.0
    // and "1" are true.
    if (const auto number = AsInteger(); number == 0 || number == 1)
        return number == 1;
    return std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
    if (kind == Kind::Integer)
        return integer;
    // 2.0 reads as 2, but 2.5 gives nothing. The limit also keeps the cast within the range of an
    // int64, outside which it would be undefined.
    if (kind == Kind::Real && real == std::trunc(real) && std::abs(real) <= LARGEST_EXACT_INTEGER)
        return static_cast<std::int64_t>(real);
    return IsText() ? ParseInt64(text) : std::nullopt;
}

std::optional<double> Json::AsReal() const {
    if (kind == Kind::Integer)
        return static_cast<double>(integer);
    if (kind == Kind::Real)
        return real;
    const auto parsed = IsText() ? ParseDouble(text) : std::nullopt;
    // Text that parses to infinity or NaN counts as no number, so callers get finite values only.
    return parsed && std::isfinite(*parsed) ? parsed : std::nullopt;
}

std::optional<std::string> Json::AsText() const {
    if (IsNull() || IsArray() || IsObject())
        return std::nullopt;
    // Numbers and booleans read as they would be written in a document: 5 is "5" and true is
    // "true".
    return IsText() ? text : Dump();
}

std::optional<std::size_t> Json::Find(std::string_view name) const {
    return index.Find(name, members.size(), NamesOf(members));
}

bool Json::Has(std::string_view name) const {
    return Find(name).has_value();
}

// A missing name gives a shared null, so lookups can be chained: `json["a"]["b"]` is null when
// there is no "a". A found member is returned by reference, which adding or removing members can
// leave dangling.
const Json& Json::operator[](std::string_view name) const {
    static const Json absent;
    const auto found = Find(name);
    return found ? members[*found].second : absent;
}

Json& Json::Set(std::string_view name, Json value) {
    if (!IsObject())
        *this = Object();
    if (const auto found = Find(name))
        members[*found].second = std::move(value);
    else
        Append(std::string(name), std::move(value));
    return *this;
}

// The member goes in before the index hears of it, since the index reads names by position. Unlike
// `Set`, this returns the new member's value rather than the object.
Json& Json::Append(std::string name, Json value) {
    members.emplace_back(std::move(name), std::move(value));
    index.Appended(members.size(), NamesOf(members));
    return members.back().second;
}

bool Json::Remove(std::string_view name) {
    // Erases each member of that name, as a parsed document may hold several. Later members move
    // up, so the index is rebuilt instead of adjusted.
    if (std::erase_if(members, [&](const Member& member) { return member.first == name; }) == 0)
        return false;
    index.Rebuild(members.size(), NamesOf(members));
    return true;
}

Json& Json::Add(Json item) {
    if (!IsArray())
        *this = Array();
    items.push_back(std::move(item));
    return *this;
}

std::string Json::Dump(bool indented) const {
    std::string out;
    Write(out, indented ? 0 : COMPACT);
    return out;
}

// Appends to `out` so that nested values share one string. `depth` is that of the line the value
// starts on, and its items go one deeper: in {"a":[1]} the 1 is indented by four spaces.
void Json::Write(std::string& out, int depth) const {
    switch (kind) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += integer ? "true" : "false"; break;
        case Kind::Integer: out += std::to_string(integer); break;
        case Kind::Real: out += fmt::format("{}", real); break;
        case Kind::Text: WriteText(out, text); break;
        case Kind::Array:
            WriteList(out, "[]", items, depth, [&](const Json& item, int inner) { item.Write(out, inner); });
            break;
        case Kind::Object:
            WriteList(out, "{}", members, depth, [&](const Member& member, int inner) {
                WriteText(out, member.first);
                out += inner == COMPACT ? ":" : ": ";
                member.second.Write(out, inner);
            });
            break;
    }
}

} // namespace engine
