#include "jsondoc/json_node.h"

#include "jsondoc/compact_text.h"
#include "jsondoc/decoder.h"
#include "support.h"

namespace scraper {
namespace {

TEST(JsonNode, KindsAndChildCounts) {
    const JsonDocument document = decodeJsonDocument(R"([null,true,1,1.0,"a",1e,{"a":1},[1,2]])");
    std::string summary;
    for (const JsonNode& node : arrayElements(document.root)) {
        summary.append(kindName(nodeKind(node))).append(std::to_string(childCount(node)));
    }
    EXPECT_EQ(summary, "JNull0JBool0JInt0JFloat0JString0JString0JObject1JArray2");
}

TEST(JsonNode, ARepeatedKeyKeepsItsPlaceInSmallAndLargeObjects) {
    for (const int size : {3, 1000}) {
        std::vector<std::string> keys;
        std::string text = "{";
        for (int number = size; number > 0; --number) {
            keys.push_back(std::to_string(number));
            text += '"' + keys.back() + "\":" + keys.back() + ",\"" + keys.front() + "\":[],";
        }
        text += '}';
        const JsonDocument document = decodeJsonDocument(text);

        EXPECT_THAT(memberKeys(document.root), testing::ElementsAreArray(keys));
        for (const std::string& key : keys) {
            EXPECT_EQ(compactText(lookupMember(document.root, key)), key == keys[0] ? "[]" : key);
        }
        EXPECT_EQ(failureOf([&] { lookupMember(document.root, "0"); }),
                  "key not found: 0 [KeyError]");
    }
}

TEST(JsonNode, OnlyObjectsHaveKeysAndOnlyArraysElements) {
    EXPECT_THAT(failureOf([] { memberKeys(decodeJsonDocument("[1]").root); }),
                testing::EndsWith(") `node.kind == JObject` : keys() can not iterate a JsonNode "
                                  "of kind JArray [AssertionDefect]"));
    EXPECT_TRUE(arrayElements(decodeJsonDocument(R"({"a":1})").root).empty());
}

}  // namespace
}  // namespace scraper
