#!/usr/bin/env python3
"""An HTTPS server on the loopback address for the update window's tests.

Usage: https_update_server.py CERT KEY ROUTES

CERT and KEY are the server's certificate chain and key (PEM). ROUTES is a JSON file,
read afresh for every request, that maps request paths to answers:
    {"/docs/velmar7.txt": {"status": 200, "body": "7010"},
     "/docs/velmarKessa7.exe": {"file": "/tmp/installer", "mode": "pause"}}
An answer has "status" (200 by default), its body as "body" (text) or "file" (a path),
"location" (a Location header), "length" (a Content-Length other than the body's) and
"mode":
    "endless"  a body that never ends, without a length;
    "pause"    sends a quarter of the body, another quarter 0.3 s later, and the rest only
               after the next "release" line is read from standard input.
Unknown paths get 404.

The first line on standard output is {"port": N}; then one line {"head": "..."} per
request received, holding its request line and header lines.
"""
import http.server
import json
import socketserver
import ssl
import sys
import threading
import time

# Each "release" line lets go of the answers paused before it, not of later ones.
releases = threading.Condition()
released = 0


def watch_standard_input():
    global released
    for line in sys.stdin:
        if line.strip() == "release":
            with releases:
                released += 1
                releases.notify_all()




class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    routes_file = None

    def log_message(self, *args):
        pass

    def do_GET(self):
        head = self.requestline + "\n" + "".join(
            "%s: %s\n" % (name, value) for name, value in self.headers.items())
        print(json.dumps({"head": head}), flush=True)
        with open(self.routes_file, encoding="utf-8") as f:
            routes = json.load(f)
        answer = routes.get(self.path, {"status": 404, "body": "Not found"})
        if "file" in answer:
            with open(answer["file"], "rb") as f:
                body = f.read()
        else:
            body = answer.get("body", "").encode("latin-1")
        mode = answer.get("mode", "")
        self.send_response(answer.get("status", 200))
        self.send_header("Content-Type", "application/octet-stream")
        if mode != "endless":
            self.send_header("Content-Length", str(answer.get("length", len(body))))
        if "location" in answer:
            self.send_header("Location", answer["location"])
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        try:
            if mode == "endless":
                piece = b"7" * 65536
                while True:
                    self.wfile.write(piece)
            elif mode == "pause":
                quarter = len(body) // 4
                with releases:
                    seen = released
                self.wfile.write(body[:quarter])
                time.sleep(0.3)
                self.wfile.write(body[quarter:2 * quarter])
                with releases:
                    releases.wait_for(lambda: released > seen)
                self.wfile.write(body[2 * quarter:])
            else:
                self.wfile.write(body)
        except (OSError, ssl.SSLError):
            # The client gave up on the answer.
            pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    context = None

    def finish_request(self, request, client_address):
        # The handshake runs in the connection's own thread, so a client that refuses
        # the certificate holds up nobody else.
        try:
            request = self.context.wrap_socket(request, server_side=True)
        except (OSError, ssl.SSLError):
            return
        try:
            super().finish_request(request, client_address)
        finally:
            request.close()

    def handle_error(self, request, client_address):
        pass


def main():
    certificate, key, Handler.routes_file = sys.argv[1:4]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    Server.context = context
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=watch_standard_input, daemon=True).start()
    print(json.dumps({"port": server.server_address[1]}), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
