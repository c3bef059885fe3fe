"""Runs the unchanged program against scripted replies and judges how it ended."""

import contextlib
import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

from scripted_server import SANDBOX, ScriptedServer

PROGRAM = os.environ["PROGRAM"]
REPOSITORY = Path(__file__).parents[2]

PATH = b"/immobilien/marktplatz/lenzburg/mieten?page=2"
OPENING = b"URL:\ngiven url is: https://listings.example" + PATH + b"\n"

# The smallest page that makes a report, and that report.
PAGE = b'\n<script type="application/json">{"resultItems":1}</script>'
REPORT = b"|H-resultItems [JInt]\n"

NO_DATA = "index out of bounds, the container is empty [IndexDefect]"
CLOSED_EARLY = "Connection was closed before full request has been made [ProtocolError]"

SUFFIXES = ".3|.1.1|.1.0.2|.1.0.1|.1.0.0|.0.9.9|.0.9.8|.48|.47|.46|.45|.44|.43|.41|.39|.38|.10|"
FRAME_LINE = r"src/\w+/\w+\.\w+\(\d+\) +\w+\n"
TRACE = rf"({FRAME_LINE})+(\[\[reraised from:\n({FRAME_LINE})+\]\]\n)?"


def redirect(location, status=302, headers=b""):
    head = b"HTTP/1.1 %d Moved\r\nLocation: %s\r\n%s" % (status, location, headers)
    return head + b"Content-Length: 5\r\n\r\nmoved"


def run(*replies, certificate="site.crt", stdout=subprocess.PIPE, wrapper=(), **environment):
    """The finished process, with `errors` as text and the server's `visits`."""
    with ScriptedServer(replies, certificate) as server:
        result = subprocess.run(
            [*wrapper, PROGRAM],
            stdout=stdout,
            stderr=subprocess.PIPE,
            env=os.environ | environment,
            timeout=60,
            check=False,
        )
    result.errors = result.stderr.decode("latin-1")
    result.visits = server.visits
    return result


@contextlib.contextmanager
def libraries(files):
    """A folder for LD_LIBRARY_PATH with these files, where other TLS libraries are broken."""
    names = [f"lib{name}.so{end}" for name in ["crypto", "ssl"] for end in SUFFIXES.split("|")]
    with tempfile.TemporaryDirectory() as folder:
        for name, content in (dict.fromkeys(names, b"") | files).items():
            Path(folder, name).write_bytes(content)
        yield folder


@contextlib.contextmanager
def ca_store(files):
    """Puts these files, named relative to /etc, in the place of the sandbox's CA store."""
    etc = SANDBOX / "etc"
    usual = etc / "ssl/certs/ca-certificates.crt"
    saved = usual.rename(SANDBOX / "saved.crt")
    try:
        for name, content in files.items():
            (etc / name).parent.mkdir(parents=True, exist_ok=True)
            (etc / name).write_bytes(content)
        yield
    finally:
        for name in files:
            (etc / name).unlink()
        if usual.is_dir():
            usual.rmdir()
        saved.rename(usual)


class ProgramTest(unittest.TestCase):
    maxDiff = None

    def assert_ending(self, result, failure=None):
        """A completed run of PAGE or, given "message [kind]", a report of that failure.

        In `failure`, "..." stands for text that comes from the platform.
        """
        if failure is None:
            self.assertEqual((result.returncode, result.errors), (0, ""))
            self.assertTrue(result.stdout.endswith(REPORT), result.stdout)
            return
        message = "(?s:.*)".join(map(re.escape, failure.split("...")))
        self.assertRegex(result.errors, rf"\A{TRACE}Error: unhandled exception: {message}\n\Z")
        self.assertEqual(result.returncode, 1)

    def assert_frames(self, result, *frames):
        """The trace is these (procedure, text on the source line named), outermost first."""
        found = re.findall(r"^(src/\S+)\((\d+)\) +(\w+)$", result.errors, re.MULTILINE)
        self.assertEqual([name for _, _, name in found], [name for name, _ in frames])
        for (file, line, _), (_, statement) in zip(found, frames):
            self.assertIn(statement, (REPOSITORY / file).read_text().splitlines()[int(line) - 1])
