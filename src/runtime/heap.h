#pragma once

namespace scraper {

/// Sets the allocator up for one short run over a large page, in which the first touch of each
/// memory page would otherwise cost more than the parsing. It changes nothing but speed.
void tuneHeap();

}  // namespace scraper
