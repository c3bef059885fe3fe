"""A server for the sandbox that answers each request with the next of its scripted replies."""

import contextlib
import os
import socket
import ssl
import struct
import threading
from dataclasses import dataclass, field
from pathlib import Path

SANDBOX = Path(os.environ["SANDBOX"])

# (address, port): whether it speaks TLS
ENDPOINTS = {
    ("127.0.0.1", 443): True,
    ("127.0.0.1", 8443): True,
    ("127.0.0.1", 80): False,
    ("127.0.0.2", 8080): False,
}


def ok(body):
    return b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n%s" % (len(body), body)


# A reply is bytes, or a list of steps: bytes, each sent on their own, or functions of the socket.


def close(stream):
    """Ends the connection in good order."""
    if isinstance(stream, ssl.SSLSocket):
        stream.unwrap()
    stream.close()


def drop(stream):
    """Ends the connection without TLS's close-notify."""
    stream.close()


def reset(stream):
    stream.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    stream.close()


@dataclass
class Visit:
    """What the server saw of one connection."""

    port: int
    server_name: str = None
    heads: list = field(default_factory=list)
    closed_in_good_order: bool = False


class ScriptedServer:
    def __init__(self, replies, certificate="site.crt"):
        self.visits = []
        self._replies = iter(replies)
        self._context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self._context.load_cert_chain(SANDBOX / certificate, SANDBOX / "server.key")
        self._context.options &= ~getattr(ssl, "OP_IGNORE_UNEXPECTED_EOF", 0)
        self._context.sni_callback = self._note_server_name
        self._listeners = [socket.create_server(endpoint) for endpoint in ENDPOINTS]
        self._threads = [threading.Thread(target=self._accept, args=[s]) for s in self._listeners]

    def __enter__(self):
        for thread in self._threads:
            thread.start()
        return self

    def __exit__(self, *_):
        for listener, thread in zip(self._listeners, self._threads):
            listener.shutdown(socket.SHUT_RDWR)
            thread.join()
            listener.close()

    def _note_server_name(self, _stream, name, _context):
        self.visits[-1].server_name = name

    def _accept(self, listener):
        while True:
            try:
                stream, _ = listener.accept()
            except OSError:
                return
            # A client may leave at any moment, and the tests judge it by its own report.
            with stream, contextlib.suppress(OSError):
                self._serve(stream)

    def _serve(self, stream):
        endpoint = stream.getsockname()
        visit = Visit(port=endpoint[1])
        self.visits.append(visit)
        stream.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, True)
        if ENDPOINTS[endpoint]:
            stream = self._context.wrap_socket(stream, server_side=True, suppress_ragged_eofs=False)
        with stream:
            while head := self._read_head(stream):
                visit.heads.append(head)
                self._send(stream, next(self._replies, [drop]))
            visit.closed_in_good_order = True

    @staticmethod
    def _read_head(stream):
        head = b""
        while not head.endswith(b"\r\n\r\n") and (piece := stream.recv(65536)):
            head += piece
        return head

    @staticmethod
    def _send(stream, reply):
        for step in [reply] if isinstance(reply, bytes) else reply:
            if callable(step):
                step(stream)
            else:
                stream.sendall(step)
