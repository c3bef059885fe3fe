"""Usage, inside the sandbox: compare.py BUILD_FOLDER

Measures the program beside its peers and prints the ratios. Timed output is discarded.
"""

import itertools
import json
import statistics
import subprocess
import sys
import time
from pathlib import Path

import pages
from scripted_server import SANDBOX, ScriptedServer, ok

BUILD = Path(sys.argv[1])
PROGRAM = [BUILD / "listing-scraper"]

CURL = "curl -q -sSf --noproxy * --cacert /etc/ssl/certs/ca-certificates.crt".split()
CURL += ["https://listings.example/"]
XPATH = 'string(//script[@type="application/json"])'
PIPELINE = [
    *["bash", "-o", "pipefail", "-c"],
    f"\"$@\" | xmllint --html --huge --xpath '{XPATH}' - 2>/dev/null | jq -c '.resultItems[]'",
    *["pipeline", *CURL],
]
PARSERS = [("buildElementTree", "libxml2", 3), ("decodeJsonDocument", "RapidJSON", 0.5)]


def serving(reply):
    return ScriptedServer(itertools.repeat(reply))


def seconds(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def median_seconds(commands, rounds):
    """The commands take turns, so that a busy moment slows all of them."""
    times = [[seconds(command) for command in commands] for _ in range(rounds)]
    return [statistics.median(column) for column in zip(*times)]


def milliseconds(*times):
    return ", ".join(f"{time_taken * 1e3:.0f} ms" for time_taken in times)


def listings_printed(command):
    return sum(line.startswith(b'{"id":') for line in subprocess.check_output(command).splitlines())


def show(work, ratio, detail, at_most=None, at_least=None):
    met = ratio <= at_most if at_most else ratio >= at_least
    limit = f"<= {at_most}" if at_most else f">= {at_least}"
    print(f"{work:<52}{ratio:6.2f}  {limit:<8}{'ok' if met else 'MISSED':<8}{detail}", flush=True)


def compare_download(page, listings):
    with serving(ok(page)):
        assert listings_printed(PROGRAM) == listings and subprocess.check_output(CURL) == page
        ours, theirs = median_seconds([PROGRAM, CURL], 101)
    show("1 MB: whole run / curl alone, time", ours / theirs, milliseconds(ours, theirs), 1.10)


def compare_pipeline(page, listings):
    with serving(ok(page)):
        assert listings_printed(PROGRAM) == listings_printed(PIPELINE) == listings
        ours, theirs = median_seconds([PROGRAM, PIPELINE], 7)
    work = "30 MB: whole run / curl, xmllint and jq, time"
    show(work, ours / theirs, milliseconds(ours, theirs), 0.33)


def compare_memory(page):
    with serving(ok(page)):
        seconds(["time", "--format=%M", "--output", SANDBOX / "peak", *PROGRAM])
    peak = int((SANDBOX / "peak").read_text()) * 1024
    show("30 MB: peak memory / page size", peak / len(page), f"{peak / 1e6:.0f} MB", 8)


def compare_parsers(label, page, listings):
    (SANDBOX / "page").write_bytes(page)
    options = ["format=json", "repetitions=5", "enable_random_interleaving=true"]
    command = [BUILD / "bench/parsers", SANDBOX / "page", str(listings)]
    report = json.loads(subprocess.check_output(command + [f"--benchmark_{o}" for o in options]))
    speed = {row["name"]: row["bytes_per_second"] / 1e6 for row in report["benchmarks"]}
    for name, peer, floor in PARSERS:
        ours, theirs = speed[f"{name}_median"], speed[f"{peer}_median"]
        detail = f"{ours:.0f} MB/s, {theirs:.0f} MB/s"
        show(f"{label}: {name} / {peer}, throughput", ours / theirs, detail, at_least=floor)


def compare_growth(work, count, make_reply):
    """Four times the input takes at most four times as long if linear, sixteen if quadratic."""
    times = []
    for size in [count, count * 4]:
        with serving(make_reply(size)):
            times += median_seconds([PROGRAM], 3)
    show(f"4x {count:,} {work}", times[1] / times[0], milliseconds(*times), 6)


def in_one_byte_chunks(size):
    chunks = b"".join(b"1\r\n%c\r\n" % byte for byte in pages.with_data("x" * size, "{}"))
    return b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks + b"0\r\n\r\n"


def main():
    small, large = pages.listing_page(1_000_000), pages.listing_page(30_000_000)
    compare_download(*small)
    compare_pipeline(*large)
    compare_memory(large[0])
    compare_parsers("1 MB", *small)
    compare_parsers("30 MB", *large)
    for work, count, make_page in pages.AWKWARD:
        compare_growth(work, count, lambda size, make=make_page: ok(make(size)))
    compare_growth("one-byte chunks", 1_000_000, in_one_byte_chunks)


main()
