"""Missing, old and failing TLS libraries, played by stand_in_openssl.cpp."""

import errno
import os
from pathlib import Path

from harness import CLOSED_EARLY, PAGE, SUFFIXES, ProgramTest, libraries, redirect, run
from scripted_server import ok

STAND_IN = Path(os.environ["STAND_IN"]).read_bytes()

MISSING = "could not find symbol: %s [LibraryError]"

SUITES = "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256"
CIPHERS = (
    f"{SUITES}:ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:"
    "ECDHE-RSA-CHACHA20-POLY1305:DHE-RSA-AES128-GCM-SHA256:DHE-RSA-AES256-GCM-SHA384"
)


def run_stand_in(without="", names=("libcrypto.so.1.1", "libssl.so"), reply=ok(PAGE), **results):
    """Runs with a library that lacks some functions and gives these results; notes its `calls`."""
    library = STAND_IN
    for function in without.split():
        # A function is hidden by misspelling it in the table of symbols.
        library = library.replace(function.encode() + b"\0", function.encode()[:-1] + b"?\0")
    with libraries(dict.fromkeys(names, library)) as folder:
        log = Path(folder, "log")
        log.touch()
        result = run(
            LD_LIBRARY_PATH=folder,
            STAND_IN_LOG=str(log),
            STAND_IN_REPLY=reply.decode(),
            **{name: str(value) for name, value in results.items()},
        )
        result.calls = log.read_text().splitlines()
    return result


def failing(function, kind, number=0, result=-1):
    """The settings for a function that fails with this SSL_get_error and errno."""
    return {function: result, "SSL_get_error": kind, "STAND_IN_ERRNO": number}


class LibraryTest(ProgramTest):
    def test_loading_messages(self):
        not_loaded = (
            f"could not load: %s.so({SUFFIXES})\n"
            "(compile with -DLISTING_LOADER_DIAGNOSTICS=ON for more information)\n"
        )
        not_imported = "could not import: %s\n"
        for names, without, message in [
            ([], "", not_loaded % "libcrypto"),
            (["libcrypto.so.10", "libssl.so.42"], "", not_loaded % "libssl"),
            (["libcrypto.so"], "ERR_error_string", not_imported % "ERR_error_string"),
            (["libcrypto.so", "libssl.so.3"], "SSL_read SSL_accept", not_imported % "SSL_accept"),
        ]:
            with self.subTest(message):
                result = run_stand_in(without, names)
                self.assertEqual(result.errors, message)
                self.assertEqual((result.returncode, result.stdout), (1, b""))

    def test_calls_of_a_completed_run(self):
        result = run_stand_in()
        self.assert_ending(result)
        self.assertEqual([call for call in result.calls if call != "OpenSSL_version_num"], [
            "OPENSSL_init_ssl", "SSL_load_error_strings", "ERR_load_BIO_strings",
            "OPENSSL_add_all_algorithms_conf",
            "TLS_method", "SSL_CTX_new", f"SSL_CTX_set_cipher_list {CIPHERS}",
            f"SSL_CTX_set_ciphersuites {SUITES}", "SSL_CTX_set_verify 1", "SSL_CTX_ctrl 33 4",
            "SSL_CTX_load_verify_locations",
            "SSL_new", "SSL_set_fd", "SSL_ctrl", "ERR_clear_error", "SSL_connect",
            "SSL_get1_peer_certificate", "X509_check_host", "X509_free",
            "ERR_clear_error", "SSL_write", "ERR_clear_error", "SSL_read 4000",
            "SSL_in_init", "ERR_clear_error", "SSL_shutdown", "SSL_free",
        ])

    def test_older_releases(self):
        old_names = "OPENSSL_init_ssl TLS_method OpenSSL_version_num SSL_in_init"
        for settings, sets_curves in [
            ({"OpenSSL_version_num": 0x10100000}, False),
            ({"OpenSSL_version_num": 0x20000000}, True),
            ({"without": old_names}, True),
            ({"without": "OpenSSL_version_num SSLeay SSL_load_error_strings"}, True),
        ]:
            with self.subTest(settings):
                result = run_stand_in(**settings)
                self.assert_ending(result)
                self.assertEqual("SSL_CTX_ctrl 94 1" in result.calls, sets_curves)
                self.assertNotIn(f"SSL_CTX_set_ciphersuites {SUITES}", result.calls)
                self.assertIn("SSL_shutdown", result.calls)

    def test_failures_before_anything_is_printed(self):
        for settings, failure in [
            ({"OPENSSL_init_ssl": 0}, "src/... `initialisation returns 1` ... [AssertionDefect]"),
            ({"without": "OPENSSL_init_ssl SSL_library_init"}, MISSING % "SSL_library_init"),
            ({"without": "SSL_CTX_set_ciphersuites"}, MISSING % "SSL_CTX_set_ciphersuites"),
            (
                {"without": "TLS_method SSLv23_method"},
                "Could not load TLS_method nor SSLv23_method [LibraryError]",
            ),
            ({"SSL_CTX_new": 0}, "Failed to create TLS context [SslError]"),
            ({"SSL_CTX_set_cipher_list": 0}, "No error reported. [SslError]"),
        ]:
            with self.subTest(settings):
                result = run_stand_in(**settings)
                self.assert_ending(result, failure)
                self.assertEqual(result.stdout, b"")

    def test_connection_failures(self):
        io_error = "Additional info: IO error has occurred "
        to_address = redirect(b"https://127.0.0.1")
        import_failed = "SSL import failed [SslError]"
        for settings, failure in [
            ({"SSL_set_fd": 0, "ERR_peek_last_error": 1}, "queued text [SslError]"),
            (
                failing("SSL_connect", 1) | {"ERR_peek_last_error": 0x1407742E},
                "Please upgrade your OpenSSL library, it does not support the necessary "
                "protocols. OpenSSL error is: queued text [SslError]",
            ),
            (failing("SSL_connect", 2), "Not enough data on socket. [SslError]"),
            (failing("SSL_connect", 4), "Function for x509 lookup has been called. [SslError]"),
            (
                failing("SSL_connect", 5, result=0),
                io_error + "because an EOF was observed that violates the protocol [OSError]",
            ),
            (
                failing("SSL_connect", 5, errno.ECONNRESET),
                f"Connection reset by peer\n{io_error}in the BIO layer [OSError]",
            ),
            (failing("SSL_read", 5) | {"ERR_peek_last_error": 1}, "queued text [SslError]"),
            (
                failing("SSL_connect", 6),
                "TLS/SSL connection failed to initiate, socket closed prematurely. [SslError]",
            ),
            (failing("SSL_write", 9), "Unknown Error [SslError]"),
            (failing("SSL_write", 5, errno.EPIPE) | {"SSL_read": 0}, CLOSED_EARLY),
            ({"SSL_get1_peer_certificate": 0}, "No SSL certificate found. [SslError]"),
            ({"without": "SSL_get1_peer_certificate"}, import_failed),
            ({"without": "X509_check_ip_asc", "reply": to_address}, import_failed),
        ]:
            with self.subTest(settings):
                result = run_stand_in(**settings)
                self.assert_ending(result, failure)
                self.assertEqual(result.calls.count("SSL_free"), result.calls.count("SSL_new"))

    def test_closing(self):
        for settings, failure in [
            (failing("SSL_shutdown", 5, errno.EPIPE), None),
            (failing("SSL_shutdown", 6, errno.ECONNRESET), None),
            (failing("SSL_shutdown", 9) | {"reply": ok(b"fails too")}, "Unknown Error [SslError]"),
            ({"without": "SSL_in_init SSL_state"}, MISSING % "SSL_in_init"),
        ]:
            with self.subTest(settings):
                result = run_stand_in(**settings)
                self.assert_ending(result, failure)
                self.assertEqual(result.calls[-1], "SSL_free")

    def test_no_close_notify_on_an_unsound_connection(self):
        for settings in [
            failing("SSL_read", 1),
            failing("SSL_read", 5, errno.ECONNRESET),
            {"SSL_in_init": 1},
            {"without": "SSL_in_init", "SSL_state": 0x1000},
        ]:
            with self.subTest(settings):
                calls = run_stand_in(**settings).calls
                self.assertIn("SSL_free", calls)
                self.assertNotIn("SSL_shutdown", calls)
