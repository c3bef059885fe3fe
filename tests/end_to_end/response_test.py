"""Response heads, body framings, and all that a server can get wrong in them."""

import os

from harness import CLOSED_EARLY, NO_DATA, OPENING, PAGE, ProgramTest, redirect, run
from scripted_server import close, drop, ok, reset

OK = b"HTTP/1.1 200 OK\r\n"
LENGTH = b"Content-Length: %d\r\n" % len(PAGE)
CHUNKED = OK + b"Transfer-Encoding: chunked\r\n\r\n"
CHUNKS = b"0A;name=value\r\n%s\r\n%x\n%s??0\r\n\r\n" % (PAGE[:10], len(PAGE) - 10, PAGE[10:])

CUT_SHORT = "Server terminated connection prematurely [ProtocolError]"


def declaring(length):
    return OK + b"Content-Length: %s\r\n\r\n" % length


def distinct_headers(count):
    return b"".join(b"h%d:\r\nH%d: again\r\n" % (number, number) for number in range(count))


def bytewise(reply):
    """Each byte in a TLS record, and so in a read, of its own."""
    return [bytes([byte]) for byte in reply]


def garble(stream):
    os.write(stream.fileno(), b"\x17\x03\x03\x00\x20" + bytes(32))


class ResponseTest(ProgramTest):
    def test_framings_that_deliver_the_page(self):
        for reply in [
            bytewise(ok(PAGE)),
            bytewise(CHUNKED + CHUNKS),
            OK + b"Content-Length: 1\r\ntransfer-ENCODING: chunked\r\n\r\n" + CHUNKS,
            OK + b"Transfer-Encoding: Chunked\r\n" + LENGTH + b"Content-Length: 1\r\n\r\n" + PAGE,
            [CHUNKED + CHUNKS.replace(b"??0\r\n\r\n", b"??;\r\n"), close],
            b"http/1.0\t 399\ncontent-length:\t +0__%d_ \r\r\n%s" % (len(PAGE), PAGE),
            b"HTTP/1.1 100 Continue\r\n" + LENGTH + b"\r\n" + PAGE,
            b"HTTP/1.1 304 Not Modified\r\nLocation: /a\r\n" + LENGTH + b"\r\n" + PAGE,
            OK + distinct_headers(9_999) + LENGTH + b"\r\n" + PAGE,
            ok(b" " * 100_000 + PAGE),
            [OK + b"\r\n" + PAGE, close],
            [OK + b"Content-Length:\r\nConnection: close\r\n\r\n" + PAGE, drop],
            [b"HTTP/1.0 200 OK\r\nConnection: keep-alive\r\n\r\n" + PAGE, reset],
        ]:
            with self.subTest(str(reply)[:120]):
                self.assert_ending(run(reply))

    def test_framings_that_read_no_body(self):
        for head in [
            b"HTTP/1.1 204 No Content\r\n" + LENGTH + b"\r\n",
            OK + b"Connection: Close\r\n\r\n",
            OK + b"Connection:\r\n\r\n",
            declaring(b"0"),
            declaring(b"-5"),
        ]:
            with self.subTest(head):
                self.assert_ending(run(head + PAGE), NO_DATA)

    def test_plain_connection_that_is_reset(self):
        self.assert_ending(run(redirect(b"http://other.example"), [OK + b"\r\n" + PAGE, reset]))

    def assert_failures(self, cases):
        for reply, failure in cases:
            with self.subTest(str(reply)[:120]):
                result = run(reply)
                self.assert_ending(result, failure)
                self.assertEqual(result.stdout, OPENING)

    def test_head_failures(self):
        self.assert_failures([
            ([close], CLOSED_EARLY),
            ([reset], CLOSED_EARLY),
            ([OK + b"Server: cut", drop], CLOSED_EARLY),
            ([OK, garble], "error:... [SslError]"),
            (b"SSH-2.0\r\n", "invalid http version, `SSH-2.0` [ProtocolError]"),
            (b"HTTP/2 200\r\n", "unsupported http version [ProtocolError]"),
            (OK + b"no colon\r\n", "invalid headers [ProtocolError]"),
            (OK + b": no name\r\n", "invalid headers [ProtocolError]"),
            (OK + distinct_headers(10_000) + b"x:\r\n", "too many headers [ProtocolError]"),
            (b"\r\n", NO_DATA),
            (b"HTTP/1.1 2\r\n\r\n", "index 1 not in 0 .. 0 [IndexDefect]"),
            (b"HTTP/1.1 20\r\n\r\n", "index 2 not in 0 .. 1 [IndexDefect]"),
            (b"HTTP/1.1 20 OK\r\n\r\n", "invalid integer: 20  [ValueError]"),
            (b"HTTP/1.1 600\r\n\r\n", "value out of range: 600 notin 0 .. 599 [RangeDefect]"),
            (b"HTTP/1.1 -01\r\n\r\n", "value out of range: -1 notin 0 .. 599 [RangeDefect]"),
            (ok(PAGE).replace(b"200 OK", b"400 Bad Request"), "400 Bad Request [HttpRequestError]"),
            (ok(PAGE).replace(b"200 OK", b"599"), "599 [HttpRequestError]"),
        ])

    def test_body_failures(self):
        largest = 2**63 - 1
        self.assert_failures([
            (declaring(b"1, 1"), "invalid integer: 1, 1 [ValueError]"),
            (declaring(b"_1"), "invalid integer: _1 [ValueError]"),
            (declaring(b"%d" % 2**63), "Parsed integer outside of valid range [ValueError]"),
            (
                [declaring(b"9"), close],
                "Got disconnected while trying to read body. [ProtocolError]",
            ),
            (
                [declaring(b"%d" % largest) + b"abc", close],
                f"Received length doesn't match expected length. Wanted {largest} got: 3 "
                "[ProtocolError]",
            ),
            ([CHUNKED + b"1\r\na\r\n", close], CUT_SHORT),
            ([CHUNKED + b"%x\r\nabc" % largest, close], CUT_SHORT),
            ([CHUNKED + b"1\r\na\r", close], CUT_SHORT),
            (CHUNKED + b"\r\n", "Invalid chunk size: \r\n [ProtocolError]"),
            (CHUNKED + b"1 ;x\r\n", "Invalid chunk size: 1 ;x [ProtocolError]"),
            (CHUNKED + b"%x\r\n\r\n" % 2**63, f"Invalid chunk size: {2**63:x} [ProtocolError]"),
            (CHUNKED + b"%x\r\n\r\n" % 2**64, f"Invalid chunk size: {2**64:x} [ProtocolError]"),
        ])
