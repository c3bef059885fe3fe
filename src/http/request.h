#pragma once

#include <string>

#include "http/header_set.h"
#include "http/url.h"

namespace scraper {

/// A whole GET request. "Host" and "Connection" are supplied unless `headers` has them.
std::string requestHead(const Url& target, const HeaderSet& headers);

}  // namespace scraper
