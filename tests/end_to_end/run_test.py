"""The run from the request to the report."""

from pathlib import Path

from harness import NO_DATA, OPENING, PAGE, PATH, PROGRAM, REPOSITORY, ProgramTest, run
from scripted_server import Visit, ok

SITE = REPOSITORY / "tests/site"


def script(data):
    return b'\n<script type="application/json">%s</script>' % data


class RunTest(ProgramTest):
    def test_sample_page_byte_for_byte(self):
        result = run(ok((SITE / "page.html").read_bytes()))
        self.assertEqual((result.returncode, result.errors), (0, ""))
        self.assertEqual(result.stdout, (SITE / "expected_output.txt").read_bytes())

        head = (
            b"GET " + PATH + b" HTTP/1.1\r\nHost: listings.example\r\nConnection: Keep-Alive\r\n"
            b"user-agent: listing-client/1.0.0\r\n\r\n"
        )
        self.assertEqual(result.visits, [Visit(443, "listings.example", [head], True)])

    def test_embedded_data(self):
        for page, failure in [
            (PAGE + script(b"only the first is decoded"), None),
            (script(b'{"resultItems": \\",by = r" 1}'), None),
            (script(b'[1\\",by = r"]'), "input(1, 3) Error: ] expected [JsonParsingError]"),
            (script(b""), "input(1, 0) Error: { expected [JsonParsingError]"),
            (b"<html><script>{}</script></html>", NO_DATA),
            (b"bare text", "src/... `node.kind == elementNode` : ... textNode [AssertionDefect]"),
        ]:
            with self.subTest(page):
                result = run(ok(page))
                self.assert_ending(result, failure)
                self.assertTrue(result.stdout.startswith(OPENING + b"###########\ndescriptor 0 "))
                self.assertTrue(result.visits[0].closed_in_good_order)

    def test_trace_names_the_true_lines(self):
        self.assert_frames(run(ok(b"")), ("main", "embeddedData(entry)"))
        self.assert_frames(
            run(ok(script(b'[{"a" 1}]'))),
            ("main", "decodeJsonDocument("),
            ("decodeJsonDocument", "readDocument("),
            ("readArray", "readItems("),
            ("readObject", "readItems("),
        )

    def test_openssl_is_not_linked(self):
        self.assertNotRegex(Path(PROGRAM).read_bytes(), rb"lib(ssl|crypto)\.so\.\d")
