#include "jsondoc/decoder.h"

#include "jsondoc/compact_text.h"
#include "support.h"

namespace scraper {
namespace {

/// The compact text of the document, or the message of its failure.
std::string decoded(const std::string& text) {
    try {
        return compactText(decodeJsonDocument(text).root);
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.failureKind, "JsonParsingError");
        return failure.message;
    }
}

TEST(Decoder, AcceptsCommentsTrailingCommasAndRepeatedKeys) {
    const Cases cases{
        {R"( { "a" : [ null, true, false, [], {} ] } )", R"({"a":[null,true,false,[],{}]})"},
        {R"({"a":1,"":[2,],"\u0061":3,})", R"({"a":3,"":[2]})"},
        {"/*/ a\n*/[1// b\r,/**/\t2] // c", "[1,2]"},
        {"\xEF\xBB\xBF[1]\0]"s, "[1]"},
    };
    expectCases(decoded, cases);
}

TEST(Decoder, Numbers) {
    const Cases cases{
        {"[007,-0,9223372036854775807,-9223372036854775808]",
         "[7,0,9223372036854775807,-9223372036854775808]"},
        {"[09223372036854775808,-,1e,1E+,1.e,-e5,-.e]",
         "[09223372036854775808,-,1e,1E+,1.e,-e5,-0.e]"},
        {"[.5,-.5,1.,.,-.,1E2,1.e-1]", "[0.5,-0.5,1.0,0.0,-0.0,100.0,0.1]"},
        {"[1e15,1e16,1.5e-7,0.0001,0.00001]", "[1000000000000000.0,1e+16,1.5e-07,0.0001,1e-05]"},
        {"[0.30000000000000004,123456789.123456789]", "[0.3,123456789.1234568]"},
        {"[9007199254740993.0,9007199254740993.01]", "[9007199254740992.0,9007199254740994.0]"},
        {"[2e400,-1e99999999999999999999,-1e-400,3e-324]",
         "[inf,-inf,-0.0,4.940656458412465e-324]"},
    };
    expectCases(decoded, cases);
    EXPECT_EQ(decoded("0." + repeated("0", 1'000'000) + "1e1000001"), "1.0");
}

TEST(Decoder, Strings) {
    const Cases cases{
        {R"("\"\\\/\'\b\f\n\r\t\v")", R"("\"\\/'\b\f\n\r\t\u000b")"},
        {R"("\q\U0041")", R"("\\q\\U0041")"},
        {R"("\u0000\u0007\u000e\u001f\u00411")", R"("\u0000\u0007\u000E\u001FA1")"},
        {R"("\u00e9\uD83D\ude00\udc00")", "\"\xC3\xA9\xF0\x9F\x98\x80\xED\xB0\x80\""},
        {"\"a\r\nb\n\r\t\x7F\xFF\"", "\"a\\rb\\n\\r\\t\x7F\xFF\""},
    };
    expectCases(decoded, cases);
}

TEST(Decoder, AFaultIsReportedJustPastTheOffendingToken) {
    const Cases cases{
        {"", "input(1, 0) Error: { expected"},
        {" // x", "input(1, 5) Error: { expected"},
        {"nulls_1 ", "input(1, 7) Error: { expected"},
        {"[1,,2]", "input(1, 4) Error: { expected"},
        {"[\f1]", "input(1, 2) Error: { expected"},
        {R"({"a" 12})", "input(1, 7) Error: : expected"},
        {R"({"a":1 "bc"})", "input(1, 11) Error: } expected"},
        {"[1, 2", "input(1, 5) Error: ] expected"},
        {"[1.5.25]", "input(1, 7) Error: ] expected"},
        {"{,}", "input(1, 2) Error: string literal as key expected"},
        {"{1e:2}", "input(1, 3) Error: string literal as key expected"},
        {"{\"ab", "input(1, 4) Error: string literal as key expected"},
        {"true false", "input(1, 10) Error: EOF expected"},
        {"1 / 2", "input(1, 3) Error: EOF expected"},
        {"[1] /* a\nbc", "input(2, 2) Error: EOF expected"},
        {"\"ab\0\""s, "input(1, 3) Error: { expected"},
        {R"("\u12G4")", "input(1, 5) Error: { expected"},
        {R"("\ud800\n")", "input(1, 7) Error: { expected"},
        {R"("\ud800\u0041")", "input(1, 13) Error: { expected"},
        {"\xEF\xBB\xBF?", "input(1, 1) Error: { expected"},
        {"[\r\n\r\"a\nb\" tru]", "input(4, 6) Error: ] expected"},
    };
    expectCases(decoded, cases);
}

TEST(Decoder, AtMost1001ContainersNest) {
    const std::string deepest = repeated("[", 1001) + "1" + repeated("]", 1001);
    EXPECT_EQ(decoded(deepest), deepest);
    EXPECT_EQ(decoded(repeated("[", 1003)), "input(1, 1002) Error: ] expected");
    EXPECT_EQ(decoded(repeated(R"({"":)", 1003)), "input(1, 4005) Error: } expected");
}

}  // namespace
}  // namespace scraper
