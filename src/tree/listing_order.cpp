#include "tree/listing_order.h"

#include <map>
#include <numeric>
#include <utility>

#include "tree/murmur_hash.h"

namespace scraper {
namespace {

constexpr std::size_t initialSlotCount = 64;

class Slots {
public:
    explicit Slots(std::size_t count) : names_(count), probeNext_(count) {
        std::iota(probeNext_.begin(), probeNext_.end(), std::size_t{0});
    }

    /// The name must not be held yet.
    void insert(std::string_view name) {
        if (names_.size() * 2 < held_ * 3) {
            doubleInSize();
        }
        const std::size_t slot = firstEmptyFrom(murmurHash3(name) % names_.size());
        names_[slot] = name;
        probeNext_[slot] = (slot + 1) % names_.size();
        ++held_;
    }

    template <class Visit>
    void forEachName(Visit visit) const {
        for (std::size_t slot = 0; slot < names_.size(); ++slot) {
            if (!isEmpty(slot)) {
                visit(names_[slot]);
            }
        }
    }

private:
    bool isEmpty(std::size_t slot) const { return probeNext_[slot] == slot; }

    void doubleInSize() {
        Slots larger(names_.size() * 2);
        forEachName([&](std::string_view name) { larger.insert(name); });
        *this = std::move(larger);
    }

    // The hash is fixed, so a page can make all its names collide. Shortening each probe path as
    // it is walked finds the same slots as single steps would, without the quadratic cost.
    std::size_t firstEmptyFrom(std::size_t slot) {
        while (!isEmpty(slot)) {
            probeNext_[slot] = probeNext_[probeNext_[slot]];
            slot = probeNext_[slot];
        }
        return slot;
    }

    std::vector<std::string_view> names_;
    /// For an empty slot, itself; otherwise a later slot with only occupied ones in between.
    std::vector<std::size_t> probeNext_;
    std::size_t held_ = 0;
};

}  // namespace

std::vector<Attribute> listingOrder(const AttributeTable& table) {
    if (table.written.size() == 1) {
        return {table.written.front()};
    }
    std::map<std::string_view, std::string_view> values;
    Slots slots(initialSlotCount);
    for (const auto& [name, value] : table.written) {
        const bool isNew = values.insert_or_assign(name, value).second;
        if (isNew) {
            slots.insert(name);
        }
    }
    std::vector<Attribute> entries;
    slots.forEachName([&](std::string_view name) { entries.push_back({name, values.at(name)}); });
    return entries;
}

}  // namespace scraper
