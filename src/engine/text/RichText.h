#pragma once

#include "engine/text/TextBlock.h"

namespace engine::text {

/// Characters with the tags taken out, and the style of each.
struct RichText {
    RichText(std::string_view text, const TextBlock::Options& options);

    std::u32string characters;
    /// Per character, an index into `styles`.
    std::vector<int> styleOf;
    std::vector<Style> styles;
};

/// A byte that is not UTF-8 becomes U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view characters);

/// Makes each line an isolate, so that it keeps its own direction whatever it is joined to.
std::string IsolateLines(std::string_view text);
std::string WithoutDirectionMarks(std::string_view text);

} // namespace engine::text
