"""Redirects, and which connections they use."""

from harness import CLOSED_EARLY, PAGE, PATH, ProgramTest, redirect, run
from scripted_server import close, ok

HOST = b"listings.example"
NO_LOCATION = "location header expected [ProtocolError]"
NO_SCHEME = "No uri scheme supplied. [ValueError]"


def requests(visit):
    """Each request of a connection as its Host value and target."""
    words = [head.split() for head in visit.heads]
    return [word[4] + word[1] for word in words]


class RedirectTest(ProgramTest):
    def test_same_origin_shares_the_connection(self):
        for reply, request in [
            (redirect(b"/a?b=c#d"), b"/a?b=c"),
            (redirect(b"relative"), b"/relative"),
            (redirect(b"https://user:secret@listings.example"), b"/"),
            (redirect(b"/first", headers=b"Location: /second\r\n"), b"/first"),
            (b"HTTP/1.1 301\r\nLocation: /a\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", b"/a"),
        ]:
            with self.subTest(reply):
                result = run(reply, ok(PAGE))
                self.assert_ending(result)
                self.assertEqual(
                    [requests(visit) for visit in result.visits],
                    [[HOST + PATH, HOST + request]],
                )

    def test_other_origin_gets_a_new_connection(self):
        for location, headers, port, server_name, request in [
            (b"https://other.example/a", b"", 443, "other.example", b"other.example/a"),
            (b"https://%s:443" % HOST, b"", 443, "listings.example", HOST + b":443/"),
            (b"HTTPS://Other.example:+8_443", b"", 8443, "Other.example", b"Other.example:+8_443/"),
            (b"https://127.0.0.1/", b"", 443, None, b"127.0.0.1/"),
            (b"http://listings.example/a", b"", 80, None, b"listings.example/a"),
            (b"http://twice.example:8080", b"", 8080, None, b"twice.example:8080/"),
            (b"/a", b"Connection: close\r\n", 443, "listings.example", b"listings.example/a"),
        ]:
            with self.subTest(location):
                result = run(redirect(location, headers=headers), ok(PAGE))
                self.assert_ending(result)
                first, second = result.visits
                self.assertTrue(first.closed_in_good_order)
                self.assertEqual(
                    (second.port, second.server_name, requests(second)),
                    (port, server_name, [request]),
                )

    def test_sixth_response_is_final(self):
        redirects = [redirect(b"/next", status) for status in [301, 302, 303, 307, 308]]
        sixth = ok(PAGE).replace(b"200 OK", b"302 Found\r\nLocation: /seventh")
        result = run(*redirects, sixth)
        self.assert_ending(result)
        self.assertEqual(len(result.visits[0].heads), 6)

    def test_failures(self):
        out_of_range = "value out of range: %d notin 0 .. 65535 [RangeDefect]"
        for reply, failure in [
            (b"HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", NO_LOCATION),
            (redirect(b""), NO_LOCATION),
            (redirect(b"//other.example/a"), NO_SCHEME),
            (redirect(b"?page=3"), NO_SCHEME),
            (redirect(b"https://other.example:x/"), "invalid integer: x [ValueError]"),
            (redirect(b"https://other.example:65979/"), out_of_range % 65979),
            (redirect(b"https://other.example:-1/"), out_of_range % -1),
            (redirect(b"https://other.example:1/"), "Connection refused [OSError]"),
            (redirect(b"https://unknown.example/"), "...Additional info: ... [OSError]"),
            (
                redirect(b"http://other.example\0.evil/"),
                "Couldn't resolve address: other.example\0.evil [IOError]",
            ),
            ([redirect(b"/a"), close], CLOSED_EARLY),
        ]:
            with self.subTest(reply):
                self.assert_ending(run(reply, ok(PAGE)), failure)
