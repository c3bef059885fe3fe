#include "jsondoc/decoder.h"

#include <string>
#include <utility>
#include <vector>

#include "jsondoc/member_table.h"
#include "jsondoc/scanner.h"
#include "runtime/call_frame.h"
#include "runtime/failure.h"

namespace scraper {
namespace {

/// The deepest level at which a container may open; the top value is at level 0.
constexpr int maxNesting = 1000;

class Decoder {
public:
    Decoder(std::string_view text, Arena& arena) : arena_(arena), scanner_(text, arena) {}

    JsonNode readDocument() {
        const JsonNode root = readValue(0);
        if (!scanner_.atEnd()) {
            failAtNextToken("EOF");
        }
        return root;
    }

private:
    JsonNode readValue(int depth) {
        if (scanner_.consume('{')) {
            return readObject(depth);
        }
        if (scanner_.consume('[')) {
            return readArray(depth);
        }
        const auto scalar = scanner_.readToken();
        if (!scalar) {
            fail("{");
        }
        return *scalar;
    }

    JsonNode readObject(int depth) {
        CallFrame frame;
        const std::size_t first = members_.size();
        TRACED(readItems(depth, '}', [&] { members_.push_back(readMember(depth + 1)); }));
        return {&TRACED(arena_.make<MemberTable>(arena_.takeFrom(members_, first), arena_))};
    }

    JsonNode readArray(int depth) {
        CallFrame frame;
        const std::size_t first = elements_.size();
        TRACED(readItems(depth, ']', [&] { elements_.push_back(readValue(depth + 1)); }));
        return {JsonNode::Elements(TRACED(arena_.takeFrom(elements_, first)))};
    }

    /// Reads a container's items and its closing bracket. A comma may follow the last item.
    template <class ReadItem>
    void readItems(int depth, char closing, ReadItem readItem) {
        if (depth > maxNesting) {
            fail({closing});
        }
        while (!scanner_.consume(closing)) {
            readItem();
            if (!scanner_.consume(',')) {
                expect(closing);
                return;
            }
        }
    }

    JsonMember readMember(int depth) {
        const auto key = scanner_.readKey();
        if (!key) {
            fail("string literal as key");
        }
        expect(':');
        return {*key, readValue(depth)};
    }

    void expect(char punctuation) {
        if (!scanner_.consume(punctuation)) {
            failAtNextToken({punctuation});
        }
    }

    /// A fault is reported just past the token that stands in the place of the expected one.
    [[noreturn]] void failAtNextToken(const std::string& expected) {
        scanner_.readToken();
        fail(expected);
    }

    [[noreturn]] void fail(const std::string& expected) const {
        const auto [line, column] = scanner_.position();
        raiseFailure("JsonParsingError", "input(" + std::to_string(line) + ", " +
                                             std::to_string(column) + ") Error: " + expected +
                                             " expected");
    }

    Arena& arena_;
    Scanner scanner_;
    // The items read so far of all open containers, those of the innermost last.
    std::vector<JsonMember> members_;
    std::vector<JsonNode> elements_;
};

}  // namespace

JsonDocument decodeJsonDocument(std::string_view text) {
    CallFrame frame;
    auto storage = std::make_unique<Arena>();
    const JsonNode root = TRACED(Decoder(text, *storage).readDocument());
    return {std::move(storage), root};
}

}  // namespace scraper
