#pragma once

#include "drive/Driver.h"

#include <initializer_list>

namespace drive {

/// One line of a script, read word by word. Each reader throws `Failure` naming `what` it expected.
class Call {
public:
    Call(Driver& driver, std::string_view line, engine::Json& reply);

    bool HasMore() const { return !rest.empty(); }
    std::string Word(std::string_view what);
    double Number(std::string_view what);
    float Seconds();
    /// The place of the next word among these.
    int Choice(std::initializer_list<std::string_view> words);
    bool OnOrOff() { return Choice({"off", "on"}) == 1; }
    /// All that is left, without the quotes around it, if any.
    std::string Rest();
    void ExpectEnd() const;

    Driver& driver;
    /// What the command adds to {"ok": true}.
    engine::Json& reply;

private:
    std::string_view rest;
};

using Command = void (*)(Call& call);

bool RegisterCommands(std::initializer_list<std::pair<const char*, Command>> commands);
Command FindCommand(std::string_view name);

/// The line without its comment and surrounding blanks.
std::string_view WithoutComment(std::string_view line);

} // namespace drive
