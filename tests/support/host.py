"""A web host with bad habits, on loopback. Usage: host.py FOLDER PORT [CERTIFICATE]

Prints its port, then the path of each request. A path may start with habits, as in
/drop=5000,noranges/tone.rm:

  rate=N     sends N bytes a second, a packet at a time
  drop=N     hangs up after N bytes of every answer
  stall=N    stops at byte N of the file until a file named "go" exists
  noranges   answers every request with the whole file
  nosize     does not say how long the file is
  endless    repeats the file for ever
  mute       never answers
  flaky      hangs up on every other request, without a word
  gone       hangs up on every request, without a word
  redirect   redirects to the address that the file holds
  status=N   answers with this status
"""

import http.server
import itertools
import pathlib
import re
import ssl
import sys
import time

FOLDER = pathlib.Path(sys.argv[1])
PACKET = 1460


class Host(http.server.BaseHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def do_GET(self):
        sys.stdout.write(self.path + "\n")
        sys.stdout.flush()
        first, _, rest = self.path[1:].partition("/")
        habits, file = {}, FOLDER / self.path[1:].partition("?")[0]
        if rest and not (FOLDER / first).is_dir():
            habits = {name: int(n or 0) for name, n in re.findall(r"(\w+)=?(\d*)", first)}
            file = FOLDER / rest
        try:
            self.answer(file, habits)
        except OSError:
            pass  # the player hung up

    def answer(self, file, habits):
        if "mute" in habits:
            self.rfile.read()
        elif "gone" in habits or ("flaky" in habits and next(self.server.hangs_up)):
            pass
        elif "status" in habits or not file.is_file():
            self.send_error(habits.get("status", 404))
        elif "redirect" in habits:
            self.send_response(302)
            self.send_header("Location", file.read_text())
            self.end_headers()
        else:
            self.send_file(file.read_bytes(), habits)

    def send_file(self, data, habits):
        asked = re.match(r"bytes=(\d+)-", self.headers["Range"] or "")
        sized = not habits.keys() & {"nosize", "endless"}
        start = int(asked[1]) if asked and sized and "noranges" not in habits else 0
        self.send_response(206 if start else 200)
        if start:
            self.send_header("Content-Range", f"bytes {start}-{len(data) - 1}/{len(data)}")
        if sized:
            self.send_header("Content-Length", len(data) - start)
        self.send_header("Content-Type", "text/html")
        self.end_headers()

        # A host that ignores ranges must let each answer get further, or nothing could be heard.
        self.server.answers += 1
        reach = habits.get("drop", len(data)) * (self.server.answers if "noranges" in habits else 1)
        end, began = min(len(data), start + reach), time.monotonic()
        for at in range(start, end, PACKET):
            while at >= habits.get("stall", end) and not (FOLDER / "go").exists():
                time.sleep(0.02)
            if "rate" in habits:
                due = began + (at + PACKET - start) / habits["rate"]
                time.sleep(max(0, due - time.monotonic()))
            self.wfile.write(data[at : min(at + PACKET, end)])
        while "endless" in habits:
            self.wfile.write(data[-PACKET:])


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 128
    answers = 0
    hangs_up = itertools.cycle([True, False])


server = Server(("127.0.0.1", int(sys.argv[2])), Host)
if len(sys.argv) > 3:
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(sys.argv[3])
    server.socket = tls.wrap_socket(server.socket, server_side=True)
print(server.server_port, flush=True)
server.serve_forever()
