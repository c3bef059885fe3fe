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
        readValue(0);
        if (!scanner_.atEnd()) {
            failAtNextToken("EOF");
        }
        return nodes_.back();
    }

private:
    /// Adds one node to the open container.
    void readValue(int depth) {
        if (scanner_.consume('{')) {
            readObject(depth);
        } else if (scanner_.consume('[')) {
            readArray(depth);
        } else if (!scanner_.readScalar(nodes_.emplace_back())) {
            fail("{");
        }
    }

    void readObject(int depth) {
        CallFrame frame;
        const std::size_t firstKey = keys_.size();
        const std::size_t firstNode = nodes_.size();
        TRACED(readItems(depth, '}', [&] { readMember(depth + 1); }));
        const auto keys = arena_.takeFrom(keys_, firstKey);
        const auto nodes = arena_.takeFrom(nodes_, firstNode);
        nodes_.emplace_back().value = &TRACED(arena_.make<MemberTable>(keys, nodes, arena_));
    }

    void readArray(int depth) {
        CallFrame frame;
        const std::size_t firstNode = nodes_.size();
        TRACED(readItems(depth, ']', [&] { readValue(depth + 1); }));
        const JsonNode::Elements elements = arena_.takeFrom(nodes_, firstNode);
        nodes_.emplace_back().value = elements;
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

    void readMember(int depth) {
        if (!scanner_.readKey(keys_.emplace_back())) {
            fail("string literal as key");
        }
        expect(':');
        readValue(depth);
    }

    void expect(char punctuation) {
        if (!scanner_.consume(punctuation)) {
            failAtNextToken({punctuation});
        }
    }

    /// A fault is reported just past the token that stands in the place of the expected one.
    [[noreturn]] void failAtNextToken(const std::string& expected) {
        scanner_.skipToken();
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
    // What has been read so far of all open containers, that of the innermost last.
    std::vector<std::string_view> keys_;
    std::vector<JsonNode> nodes_;
};

}  // namespace

JsonDocument decodeJsonDocument(std::string_view text) {
    CallFrame frame;
    auto storage = std::make_unique<Arena>();
    const JsonNode root = TRACED(Decoder(text, *storage).readDocument());
    return {std::move(storage), root};
}

}  // namespace scraper
