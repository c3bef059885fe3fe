#include "jsondoc/member_table.h"

#include <algorithm>

namespace scraper {
namespace {

constexpr std::size_t largestUnindexed = 64;

}  // namespace

MemberTable::MemberTable(std::span<JsonMember> written, Arena& arena) {
    if (written.size() > largestUnindexed) {
        index_ = &arena.make<Index>(&arena);
    }
    for (const JsonMember& member : written) {
        const std::size_t position =
            index_ == nullptr ? positionOf(member.key)
                              : index_->try_emplace(member.key, members_.size()).first->second;
        if (position == members_.size()) {
            members_ = written.first(position + 1);
        }
        members_[position] = member;
    }
}

const JsonMember* MemberTable::find(std::string_view key) const {
    const std::size_t position = positionOf(key);
    return position == members_.size() ? nullptr : &members_[position];
}

std::size_t MemberTable::positionOf(std::string_view key) const {
    if (index_ != nullptr) {
        const auto entry = index_->find(key);
        return entry == index_->end() ? members_.size() : entry->second;
    }
    const auto member = std::ranges::find(members_, key, &JsonMember::key);
    return static_cast<std::size_t>(member - members_.begin());
}

}  // namespace scraper
