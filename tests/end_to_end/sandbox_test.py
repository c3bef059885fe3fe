"""The sandbox keeps the other tests from the machine's names and network, however it is made."""

import socket
import unittest


def addresses(name):
    return [entry[4][0] for entry in socket.getaddrinfo(name, 443, type=socket.SOCK_STREAM)]


class SandboxTest(unittest.TestCase):
    def test_only_the_sample_names_are_known(self):
        self.assertEqual(addresses("Twice.EXAMPLE"), ["127.0.0.1", "127.0.0.2"])
        self.assertRaises(socket.gaierror, addresses, "localhost")

    def test_nothing_outside_loopback_is_reached(self):
        for family, address in [(socket.AF_INET, "192.0.2.1"), (socket.AF_INET6, "2001:db8::1")]:
            with self.subTest(address), self.assertRaises(OSError):
                # Connecting a datagram socket looks for a route, but sends nothing.
                with socket.socket(family, socket.SOCK_DGRAM) as probe:
                    probe.connect((address, 443))
