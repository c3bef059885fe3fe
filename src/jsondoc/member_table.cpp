#include "jsondoc/member_table.h"

#include <algorithm>

namespace scraper {
namespace {

constexpr std::size_t largestUnindexed = 64;

}  // namespace

MemberTable::MemberTable(std::span<std::string_view> keys, std::span<JsonNode> nodes, Arena& arena)
    : keys_(keys.data()), nodes_(nodes.data()) {
    if (keys.size() > largestUnindexed) {
        index_ = &arena.make<Index>(&arena);
    }
    for (std::size_t written = 0; written < keys.size(); ++written) {
        const std::string_view key = keys[written];
        const std::size_t position =
            index_ == nullptr ? positionOf(key) : index_->try_emplace(key, size_).first->second;
        keys[position] = key;
        nodes[position] = nodes[written];
        size_ = std::max(size_, position + 1);
    }
}

const JsonNode* MemberTable::find(std::string_view key) const {
    const std::size_t position = positionOf(key);
    return position == size_ ? nullptr : &nodes()[position];
}

std::size_t MemberTable::positionOf(std::string_view key) const {
    if (index_ != nullptr) {
        const auto entry = index_->find(key);
        return entry == index_->end() ? size_ : entry->second;
    }
    return static_cast<std::size_t>(std::ranges::find(keys(), key) - keys().begin());
}

}  // namespace scraper
