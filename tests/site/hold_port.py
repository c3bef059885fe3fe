"""Usage: hold_port.py COMMAND...

Becomes the command, with $SANDBOX_PORT naming a TCP port that the kernel will give to no other
sandbox while the command runs. preload.cpp puts all of the command's endpoints on that port.
"""

import os
import signal
import socket
import sys

holder = socket.socket()
holder.bind(("127.0.0.1", 0))
holder.set_inheritable(True)
os.environ["SANDBOX_PORT"] = str(holder.getsockname()[1])

# Python ignores these, and the command would inherit that.
for number in [signal.SIGPIPE, signal.SIGXFSZ]:
    signal.signal(number, signal.SIG_DFL)
os.execvp(sys.argv[1], sys.argv[1:])
