"""Which servers the program believes, and where it finds the authorities."""

import subprocess

from harness import PAGE, ProgramTest, ca_store, redirect, run
from scripted_server import SANDBOX, ok

NOT_VERIFIED = "error:...certificate verify failed [SslError]"
WRONG_PEER = "SSL Certificate check failed. [SslError]"


class TrustTest(ProgramTest):
    def test_no_request_goes_to_an_unproven_peer(self):
        for certificate, failure, sends_close_notify in [
            ("untrusted.crt", NOT_VERIFIED, False),
            ("expired.crt", NOT_VERIFIED, False),
            ("other-name.crt", WRONG_PEER, True),
        ]:
            with self.subTest(certificate):
                result = run(ok(PAGE), certificate=certificate)
                self.assert_ending(result, failure)
                self.assertIn("[[reraised from:\n", result.errors)
                self.assertEqual(result.visits[0].heads, [])
                self.assertEqual(result.visits[0].closed_in_good_order, sends_close_notify)

    def test_common_name_counts_beside_alternative_names(self):
        self.assert_ending(run(ok(PAGE), certificate="common-name.crt"))

    def test_address_must_be_in_the_certificate(self):
        result = run(redirect(b"https://127.0.0.1/"), ok(PAGE), certificate="common-name.crt")
        self.assert_ending(result, WRONG_PEER)
        self.assertEqual(result.visits[1].heads, [])

    def test_first_location_that_loads_is_the_only_one(self):
        good = (SANDBOX / "authority.crt").read_bytes()
        other = (SANDBOX / "untrusted.crt").read_bytes()
        digest = subprocess.check_output(["openssl", "x509", "-noout", "-hash"], input=good)
        for files, failure in [
            ({"ssl/certs/ca-certificates.crt": other, "ssl/ca-bundle.pem": good}, NOT_VERIFIED),
            ({"ssl/certs/ca-certificates.crt/a.pem": other, "ssl/ca-bundle.pem": good}, None),
            ({"ssl/ca-bundle.pem": b"junk", "pki/tls/certs/ca-bundle.crt": good}, None),
            ({"pki/tls/certs/0": other, f"pki/tls/certs/{digest.decode().strip()}.0": good}, None),
            ({"pki/tls/certs/a": b"junk", "pki/tls/certs/b": good, "pki/tls/certs/c": other}, None),
            ({"pki/tls/certs/a": other, "pki/tls/certs/b": good}, NOT_VERIFIED),
        ]:
            with self.subTest(list(files)), ca_store(files):
                self.assert_ending(run(ok(PAGE)), failure)

    def test_no_store_whatever_the_environment_says(self):
        bundle = str(SANDBOX / "authority.crt")
        with ca_store({}):
            # The unfinished OpenSSL context is left for the exit to release.
            result = run(SSL_CERT_FILE=bundle, ASAN_OPTIONS="detect_leaks=0")
        self.assert_ending(result, "No SSL/TLS CA certificates found. [IOError]")
        self.assertEqual(result.stdout, b"")
