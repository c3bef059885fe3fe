#pragma once

#include "tls/library.h"

namespace scraper {

/// Loads the system's trusted certificates from the first of the usual places that has them.
/// Raises "IOError" if none has. The environment has no say in this.
void loadCaStore(SSL_CTX* context);

}  // namespace scraper
