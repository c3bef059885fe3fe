// Any text is refused as a parsing error, or gives a document whose compact text decodes again.
#include "fuzzer.h"
#include "jsondoc/compact_text.h"
#include "jsondoc/decoder.h"
#include "main/main.h"
#include "runtime/failure.h"
#include "text/bytes.h"

void scraper::fuzz(std::string_view input) {
    JsonDocument document;
    try {
        document = decodeJsonDocument(input);
    } catch (const Failure& failure) {
        require(failure.failureKind == "JsonParsingError");
        return;
    }
    do_another_loop(document.root, 0, "resultItems", {"H"});

    // An infinity is the one value that is printed in a form the decoder does not read.
    if (const std::string text = compactText(document.root); !contains(text, "inf")) {
        require(childCount(decodeJsonDocument(text).root) == childCount(document.root));
    }
}
