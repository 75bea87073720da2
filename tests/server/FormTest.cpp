/*
 * Runs FieldsOf over two tables of requests, each given as a target, a content type and a body.
 * The first table pairs every request with the exact fields that it must yield; the second holds
 * requests that must yield no result at all. Multipart builds bodies with regular framing for
 * both, while bodies with unusual or broken framing are spelled out in the tables. A new case is a
 * new row, and its first text names it when it fails.
 */
#include "server/Form.h"

#include <gtest/gtest.h>

namespace {

using server::form::Fields;
using server::form::FieldsOf;

const std::string URLENCODED = "application/x-www-form-urlencoded";
// The boundary has to match the default one of Multipart below. If only one of them changes, the
// good multipart cases are refused, just as the row with the boundary "Other" is.
const std::string MULTIPART = "multipart/form-data; boundary=XyZ";

/// A multipart body as libcurl's mime API sends it, with these parts in this order.
std::string Multipart(const std::vector<std::pair<std::string, std::string>>& parts, std::string boundary = "XyZ") {
    // Names and values go in unescaped, so a quote in a name or a whole delimiter in a value would
    // break the framing. The line end after a value belongs to the delimiter that follows, so a
    // value "k" is read back as "k" without it.
    std::string body;
    for (const auto& [name, value] : parts)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    // The two dashes after the boundary mark the last delimiter. Without them the body counts as
    // cut short and is refused.
    return body + "--" + boundary + "--\r\n";
}

// Pairs are split before their escapes are decoded: in "name=a%20b+c%2Bd%26e%3D" the plus sign
// turns into a space, while %2B, %26 and %3D end up as plain characters of the value, giving "a b
// c+d&e=". A pair is split at its first equals sign only, so "token=a=b" has the value "a=b".
// Where a name comes twice, the first one counts, and the body is read ahead of the query:
// "a=query&b=query" with the body "a=body" yields a from the body and b from the query.
TEST(FormTest, ReadsTheFieldsOfTheQueryAndOfAFormBody) {
    const struct {
        const char* what;
        std::string target;
        std::string contentType;
        std::string body;
        Fields fields;
    } cases[] = {
        {"no fields", "/api", "", "", {}},
        {"a bare question mark", "/api?", "", "", {}},
        {"a query", "/api?methodName=user.login&type=4", "", "", {{"methodName", "user.login"}, {"type", "4"}}},
        {"percent escapes and plus signs",
         "/api?name=a%20b+c%2Bd%26e%3D&%C3%A9=%e2%82%ac",
         "",
         "",
         {{"name", "a b c+d&e="}, {"\xC3\xA9", "\xE2\x82\xAC"}}},
        {"a name without a value, and empty pairs", "/?flag&&x=1&", "", "", {{"flag", ""}, {"x", "1"}}},
        {"a value that holds an equals sign", "/?token=a=b", "", "", {{"token", "a=b"}}},
        {"the first of a name given twice", "/?a=1&a=2", "", "", {{"a", "1"}}},
        {"an urlencoded body",
         "/api",
         URLENCODED,
         "applicationKey=k&methodName=user.login",
         {{"applicationKey", "k"}, {"methodName", "user.login"}}},
        {"the type in capitals, with a charset",
         "/api",
         "Application/X-WWW-Form-Urlencoded; charset=utf-8",
         "a=1",
         {{"a", "1"}}},
        {"the body before the query", "/api?a=query&b=query", URLENCODED, "a=body", {{"a", "body"}, {"b", "query"}}},
        {"a body of another type goes unread", "/api?a=1", "application/json", "{\"b\": 2}", {{"a", "1"}}},
        {"multipart",
         "/api",
         MULTIPART,
         Multipart({{"applicationKey", "k"}, {"methodName", "user.login"}}),
         {{"applicationKey", "k"}, {"methodName", "user.login"}}},
        {"multipart with line ends, dashes and a boundary's start in a value",
         "/api",
         MULTIPART,
         Multipart({{"profile", "{\r\n\"a\": 1\r\n}\r\n--Xy\r\n"}, {"empty", ""}}),
         {{"profile", "{\r\n\"a\": 1\r\n}\r\n--Xy\r\n"}, {"empty", ""}}},
        {"multipart with a quoted boundary, a preamble and an epilogue",
         "/api",
         "multipart/form-data; charset=utf-8; boundary=\"a b:c\"",
         "preamble\r\n--a b:c\r\nContent-Disposition: form-data; name=x\r\n\r\n1\r\n--a b:c--\r\nepilogue",
         {{"x", "1"}}},
        {"multipart with quoted names, other fields and a file",
         "/api",
         MULTIPART,
         "--XyZ\r\nContent-Type: text/plain\r\ncontent-disposition: FORM-DATA; name=\"a;b=\\\"c\\\"\"\r\n\r\n1\r\n"
         "--XyZ  \r\nContent-Disposition: form-data; name=\"file\"; filename=\"x.txt\"\r\n\r\nbytes\r\n--XyZ--",
         {{"a;b=\"c\"", "1"}, {"file", "bytes"}}},
        {"multipart with the query",
         "/api?a=query&b=query",
         MULTIPART,
         Multipart({{"a", "body"}}),
         {{"a", "body"}, {"b", "query"}}},
        {"multipart with no parts", "/api", MULTIPART, "--XyZ--\r\n", {}},
    };
    // Whole sets of fields are compared, so a field too many fails a row as much as a missing one.
    for (const auto& [what, target, contentType, body, fields] : cases) {
        const auto read = FieldsOf(target, contentType, body);
        // An assertion, because the next line dereferences the result. A refused request therefore
        // ends the test here, and the rows after it do not run.
        ASSERT_TRUE(read) << what;
        EXPECT_EQ(*read, fields) << what;
    }
}

// One fault refuses the whole request, and nothing is handed over from its good parts: the last
// row loses "b=1" from a good body to a bad escape in the query. Likewise a complete part does not
// count while the last delimiter is lacking.
TEST(FormTest, RefusesAMalformedQueryOrBody) {
    const struct {
        const char* what;
        std::string target;
        std::string contentType;
        std::string body;
    } cases[] = {
        {"a percent sign without digits", "/api?a=%", "", ""},
        {"a percent sign with one digit", "/api?a=%4", "", ""},
        {"a percent sign without hexadecimal digits", "/api?a=%zz", "", ""},
        {"a bad escape in a name", "/api?%g1=1", "", ""},
        {"a bad escape in an urlencoded body", "/api", URLENCODED, "a=100%"},
        {"multipart without a boundary", "/api", "multipart/form-data", Multipart({{"a", "1"}})},
        {"multipart with an empty boundary", "/api", "multipart/form-data; boundary=", "----\r\n"},
        {"multipart with an unclosed quote", "/api", "multipart/form-data; boundary=\"XyZ", Multipart({{"a", "1"}})},
        {"multipart with another boundary", "/api", MULTIPART, Multipart({{"a", "1"}}, "Other")},
        {"multipart without its last delimiter", "/api", MULTIPART,
         "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n"},
        {"multipart cut short in a part", "/api", MULTIPART, "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n"},
        {"a part without a name", "/api", MULTIPART, "--XyZ\r\nContent-Disposition: form-data\r\n\r\n1\r\n--XyZ--"},
        {"a part with an empty name", "/api", MULTIPART,
         "--XyZ\r\nContent-Disposition: form-data; name=\"\"\r\n\r\n1\r\n--XyZ--"},
        {"a part that is not form data", "/api", MULTIPART,
         "--XyZ\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\n1\r\n--XyZ--"},
        {"a part without a head", "/api", MULTIPART, "--XyZ\r\n\r\n1\r\n--XyZ--"},
        {"a part whose head runs into the next delimiter", "/api", MULTIPART,
         "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n--XyZ\r\n\r\n1\r\n--XyZ--"},
        {"a delimiter followed by something else", "/api", MULTIPART,
         "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--XyZz\r\n--XyZ--"},
        {"a head line without a colon", "/api", MULTIPART,
         "--XyZ\r\nContent-Disposition form-data; name=\"a\"\r\n\r\n1\r\n--XyZ--"},
        {"a good body and a bad query", "/api?a=%", URLENCODED, "b=1"},
    };
    // An expectation rather than an assertion, since nothing is dereferenced: every row runs, and
    // each one that is wrongly accepted is named.
    for (const auto& [what, target, contentType, body] : cases)
        EXPECT_FALSE(FieldsOf(target, contentType, body)) << what;
}

} // namespace
