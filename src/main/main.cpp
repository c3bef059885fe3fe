// The process entry and the run: fetch the page, extract its embedded data, report the listings.
#include "main/main.h"

#include <new>
#include <string>

#include "http/page_client.h"
#include "jsondoc/decoder.h"
#include "runtime/call_frame.h"
#include "runtime/endings.h"
#include "runtime/failure.h"
#include "runtime/heap.h"
#include "runtime/output.h"
#include "runtime/signals.h"
#include "scrap/scrap.h"
#include "settings.h"
#include "tls/context.h"
#include "tls/library.h"
#include "tree/html_reader.h"

namespace scraper {
namespace {

constexpr std::string_view userAgentToken = "listing-client/1.0.0";
constexpr int redirectLimit = 5;

/// Deleted from the embedded data wherever it stands as a whole word.
constexpr std::string_view removalText = R"(\",by = r")";

std::string pageAddress() {
    return "https://" + std::string(listingHost) + "/immobilien/marktplatz/lenzburg/mieten?page=2";
}

/// The last query finds the embedded data; the first shows only in the trace lines.
QueryList builtInQueries() {
    return {
        {.name = "test",
         .html_tag = "p",
         .html_context_tag = "div",
         .html_context_attrs = "class",
         .html_context_key = "css-19re50j",
         .aattrs = "class",
         .attrs_key = "css-svet6u"},
        {.name = "script-json",
         .html_context_tag = "script",
         .html_context_attrs = "type",
         .html_context_key = "application/json"},
    };
}

std::string_view embeddedData(const QueryList& entry) {
    const std::vector<std::string>& scripts = entry.back().content;
    checkIndex(0, scripts.size());
    return scripts.front();
}

// The two halves of the run go on in its frame. Only the JSON text passes between them, so the
// document can take the memory that the page and its tree have given back.

std::string fetchEmbeddedJson(CallFrame& frame, PageClient& client, std::string_view url) {
    const std::string html = TRACED(fetchPage(client, url));
    const ElementTree node = TRACED(buildElementTree(html));
    QueryList entry = builtInQueries();
    TRACED(printLine({"###########"}));
    TRACED(getEntryFromHtml(entry, node.root));
    return TRACED(replaceWholeWord(embeddedData(entry), removalText, ""));
}

void reportListings(CallFrame& frame, const std::string& jsonString) {
    const JsonDocument jsonNode = TRACED(decodeJsonDocument(jsonString));
    TRACED(do_another_loop(jsonNode.root, 0, "resultItems", {"H"}));
    TRACED(flushOutput());
}

void run() {
    CallFrame frame("main");
    const TlsContext tlsContext = TRACED(defaultTlsContext());
    PageClient client = TRACED(newPageClient(userAgentToken, redirectLimit, tlsContext, {}));
    const std::string url = pageAddress();
    TRACED(printLine({"URL:"}));
    TRACED(printLine({"given url is: ", url}));
    // Closing can fail, and that failure is then the one to report, so no destructor can do it.
    try {
        reportListings(frame, fetchEmbeddedJson(frame, client, url));
    } catch (const Failure&) {
        TRACED(closePageClient(client));
        throw;
    }
    TRACED(closePageClient(client));
}

}  // namespace
}  // namespace scraper

int main() {
    using namespace scraper;
    installSignalHandlers();
    std::set_new_handler(stopOutOfMemory);
    try {
        loadTlsLibraries();
        tuneHeap();
        initTlsLibrary();
        run();
    } catch (const Failure& failure) {
        reportUnhandledFailure(failure);
    }
}
