"""An installed program that was built with other settings; CMakeLists.txt has their values."""

from harness import PAGE, SUFFIXES, ProgramTest, ca_store, libraries, run
from scripted_server import SANDBOX, ok


class SettingsTest(ProgramTest):
    def test_host_and_ca_bundle(self):
        with ca_store({"terminal.pem": (SANDBOX / "authority.crt").read_bytes()}):
            result = run(ok(PAGE))
        self.assert_ending(result)
        self.assertEqual(result.visits[0].server_name, "other.example")

    def test_call_depth_limit(self):
        self.assertIn("(50 function calls)", run(ok(b"<b>" * 60)).errors)

    def test_loader_gives_a_reason_for_each_name(self):
        with libraries({}) as folder:
            reasons = run(LD_LIBRARY_PATH=folder).errors.splitlines()[:-2]
        expected = [f"{folder}/libcrypto.so{end}: file too short" for end in SUFFIXES.split("|")]
        self.assertEqual(reasons, expected)
