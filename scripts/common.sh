# shellcheck shell=bash
# Shared by the scripts, which all work from the top of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# shellcheck disable=SC2034 # Used by the scripts that read this file.
{
    build_packages=(g++ make cmake libssl-dev ca-certificates)
    site_packages=(python3 openssl iproute2 mount util-linux)
    test_packages=(libgtest-dev libgmock-dev)
    bench_packages=(libbenchmark-dev libxml2-dev rapidjson-dev)
}

# Installs those of the named Debian or Ubuntu packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        need_elsewhere "$@"
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qy --no-install-recommends "${missing[@]}"
}

# Other systems name their packages differently, so this looks for what each one provides.
need_elsewhere() {
    local package missing=()
    for package in "$@"; do
        is_provided "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Please install what Debian calls: ${missing[*]}" >&2
    exit 1
}

is_provided() {
    case $1 in
    libssl-dev) has_header openssl/ssl.h ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    libgmock-dev) has_header gmock/gmock.h ;;
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    rapidjson-dev) has_header rapidjson/document.h ;;
    libxml2-dev) has_header libxml2/libxml/xmlversion.h ;;
    libxml2-utils) command -v xmllint ;;
    iproute2) PATH=$PATH:/usr/sbin:/sbin command -v ip ;;
    util-linux) command -v unshare ;;
    ca-certificates) [[ -d /etc/ssl || -d /etc/pki ]] ;;
    libclang-rt-*) command -v clang ;;
    *) type -P "$1" ;;
    esac >/dev/null 2>&1
}

has_header() {
    g++ -fsyntax-only -x c++ - <<<"static_assert(__has_include(<$1>));"
}

# build PRESET [CMAKE_OPTION...] builds in build/PRESET.
build() {
    cmake --preset "$@" --log-level=WARNING
    cmake --build "build/$1" --parallel "$(nproc)"
}
