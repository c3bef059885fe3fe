"""The ways in which a run ends other than by its result or a server's fault."""

import os
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from harness import OPENING, PAGE, PROGRAM, REPORT, ProgramTest, run
from scripted_server import ScriptedServer, ok

SANITIZED = b"__asan_init" in Path(PROGRAM).read_bytes()
NO_RAW_WRITE = PAGE.replace(b"resultItems", b"other")


def is_asleep(process):
    return Path(f"/proc/{process.pid}/stat").read_text().rsplit(") ")[-1].startswith("S")


class EndingsTest(ProgramTest):
    def test_interrupt_while_waiting_for_the_server(self):
        with ScriptedServer([[]]) as server:
            process = subprocess.Popen([PROGRAM], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            while not (server.visits and server.visits[0].heads and is_asleep(process)):
                self.assertIsNone(process.poll())
                time.sleep(0.01)
            process.send_signal(signal.SIGINT)
            output, errors = process.communicate()
        process.errors = errors.decode()

        self.assertEqual((process.returncode, output), (-signal.SIGINT, OPENING))
        self.assertRegex(process.errors, r"\ATraceback \(most recent call last\)\n")
        self.assertRegex(process.errors, r"\nSIGINT: Interrupted by Ctrl-C\.\n\Z")
        self.assert_frames(
            process,
            ("main", "fetchPage("),
            ("fetchPage", "request("),
            ("request", "readResponse("),
            ("readResponse", "readHead("),
            ("readLine", "buffered("),
        )
        self.assertFalse(server.visits[0].closed_in_good_order)

    def test_call_depth(self):
        self.assert_ending(run(ok(PAGE + b"<b>" * 1990)))

        result = run(ok(b"<b>" * 100_000))
        self.assertEqual((result.returncode, result.stdout), (1, OPENING))
        lines = result.errors.splitlines()
        self.assertEqual(len(lines), 130)
        self.assertEqual(lines[32], "(1874 calls omitted) ...")
        self.assertEqual(lines[-2], "src/tree/html_reader.cpp readElement")
        self.assertEqual(
            lines[-1],
            "Error: call depth limit reached in a debug build (2000 function calls). You can "
            "change it with -DLISTING_MAX_CALL_DEPTH=<int> but really try to avoid deep "
            "recursions instead.",
        )
        self.assertFalse(result.visits[0].closed_in_good_order)

    @unittest.skipIf(SANITIZED, "AddressSanitizer cannot run in a limited address space")
    def test_exhausted_memory(self):
        endless = [b"HTTP/1.1 200 OK\r\n\r\n"] + [bytes(2**20)] * 1024
        result = run(endless, wrapper=["prlimit", f"--as={100 * 2**20}"])
        self.assertEqual((result.returncode, result.errors), (1, "out of memory\n"))

    def test_closed_pipe(self):
        for page in [PAGE, NO_RAW_WRITE]:
            reading_end, writing_end = os.pipe()
            os.close(reading_end)
            with self.subTest(page), open(writing_end, "wb") as pipe:
                self.assert_ending(run(ok(page), stdout=pipe), "errno: 32 `Broken pipe` [IOError]")

    def test_closed_standard_output_does_not_become_the_socket(self):
        result = run(ok(PAGE), wrapper=["bash", "-c", 'exec "$0" >&-'])
        self.assert_ending(result, "errno: 9 `Bad file descriptor` [IOError]")
        self.assertTrue(result.visits[0].closed_in_good_order)

    def test_last_buffered_bytes_are_lost(self):
        room = len(run(ok(PAGE)).stdout) - len(REPORT)
        limited = ["bash", "-c", f'trap "" XFSZ; exec prlimit --fsize={room} "$0"']
        with tempfile.TemporaryFile() as file:
            result = run(ok(PAGE), stdout=file, wrapper=limited)
        self.assert_ending(result, "errno: 27 `File too large` [IOError]")
