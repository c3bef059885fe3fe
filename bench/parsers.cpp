// Usage: parsers PAGE LISTINGS [BENCHMARK_OPTION...]
//
// Times the two parsers beside their peers, building and releasing. Each must find all LISTINGS.
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>
#include <rapidjson/document.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "jsondoc/decoder.h"
#include "tree/html_reader.h"

namespace scraper {
namespace {

using PeerTree = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

PeerTree peerTree(const std::string& page) {
    // XML_PARSE_HUGE lifts limits built into libxml2. It comes from another enumeration than the
    // HTML options, so it is converted to int before they are combined.
    constexpr int options = HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | int{XML_PARSE_HUGE};
    return {htmlReadMemory(page.data(), static_cast<int>(page.size()), nullptr, "UTF-8", options),
            xmlFreeDoc};
}

rapidjson::Document peerDocument(const std::string& text) {
    rapidjson::Document document;
    // Full precision makes RapidJSON round numbers correctly, at some cost in speed over its
    // default.
    document.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str());
    return document;
}

long listingsIn(const ElementTree& tree) {
    return std::ssize(descendantsByTag(tree.root, "article"));
}

// Counts the node, its later siblings and everything below them. Siblings are walked by the loop
// and children by recursion, so the call depth follows the nesting of the page, not its length.
long listingsIn(const xmlNode* node) {
    long count = 0;
    for (; node != nullptr; node = node->next) {
        const auto* article = reinterpret_cast<const xmlChar*>("article");
        count += xmlStrEqual(node->name, article) + listingsIn(node->children);
    }
    return count;
}

long listingsIn(const PeerTree& tree) {
    return listingsIn(xmlDocGetRootElement(tree.get()));
}

long listingsIn(const JsonDocument& document) {
    return childCount(lookupMember(document.root, "resultItems"));
}

long listingsIn(const rapidjson::Document& document) {
    return document["resultItems"].Size();
}

template <class Parse>
void measure(const char* name, Parse parse, const std::string& input, long listings) {
    // The lambda holds the input by reference, so the string must live until
    // RunSpecifiedBenchmarks has returned. The other arguments are copied.
    benchmark::RegisterBenchmark(name, [=, &input](benchmark::State& state) {
        // This check parses once before the loop starts, so it is not timed. After SkipWithError
        // the loop runs no rounds.
        if (listingsIn(parse(input)) != listings) {
            state.SkipWithError("wrong number of listings");
        }
        for ([[maybe_unused]] auto round : state) {
            // The parsed result is a temporary that dies at the end of this statement, which puts
            // its release inside the timed round.
            benchmark::DoNotOptimize(parse(input));
        }
        state.SetBytesProcessed(state.iterations() * std::ssize(input));
    });
}

std::string contentsOf(const char* path) {
    std::ostringstream contents;
    contents << std::ifstream(path).rdbuf();
    return contents.str();
}

}  // namespace
}  // namespace scraper

int main(int argc, char** argv) {
    using namespace scraper;
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the benchmark options from argv, so the program name and two
    // arguments must remain.
    if (argc != 3) {
        return 2;
    }
    const std::string page = contentsOf(argv[1]);
    // The JSON input is the text of the page's last script element. The temporary tree lives until
    // this statement ends, so gatherText can still read it.
    const std::string json =
        gatherText(descendantsByTag(buildElementTree(page).root, "script").back());
    const long listings = std::stol(argv[2]);

    measure("buildElementTree", buildElementTree, page, listings);
    measure("libxml2", peerTree, page, listings);
    measure("decodeJsonDocument", decodeJsonDocument, json, listings);
    measure("RapidJSON", peerDocument, json, listings);
    benchmark::RunSpecifiedBenchmarks();
}
