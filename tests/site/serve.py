"""Usage, inside the sandbox: serve.py PAGE COMMAND...

Serves the page as the sample site while the command runs, and exits with the command's status.
"""

import itertools
import signal
import subprocess
import sys
from pathlib import Path

from scripted_server import ScriptedServer, ok

# Ctrl-C is for the command; the server stops when that ends.
signal.signal(signal.SIGINT, lambda *_: None)
with ScriptedServer(itertools.repeat(ok(Path(sys.argv[1]).read_bytes()))):
    status = subprocess.run(sys.argv[2:], check=False).returncode
sys.exit(status if status >= 0 else 128 - status)
