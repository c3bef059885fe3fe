# The program reads no arguments, environment or files of its own, so all that can be chosen is
# chosen here, when it is built.
set(LISTING_HOST "listings.example" CACHE STRING "Host name of the listing site")
set(LISTING_ANDROID_CA_BUNDLE "/data/data/terminal/files/usr/etc/tls/cert.pem" CACHE STRING
    "CA bundle of an Android terminal app (*.pem), the sixth place searched for the CA store")
set(LISTING_MAX_CALL_DEPTH 2000 CACHE STRING "Number of nested calls that ends the process")
option(LISTING_LOADER_DIAGNOSTICS "Say why each file name of a TLS library failed to load" OFF)

configure_file(cmake/settings.h.in include/settings/settings.h @ONLY)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_BINARY_DIR}/include/settings)
