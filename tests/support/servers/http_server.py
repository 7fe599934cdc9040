"""Web server for tests: serves a folder on 127.0.0.1 like http.server, and
answers one path with a redirect to another address (any scheme), and
writes "GET <path>" for every request to the events file.

Prints "PORT <n>" once it listens.
"""
import argparse
import functools
import http.server
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--redirect-path", required=True)
    parser.add_argument("--redirect-to", required=True)
    parser.add_argument("--events", required=True)
    args = parser.parse_args()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def do_GET(self):
            with open(args.events, "a") as f:
                f.write("GET %s\n" % self.path)
            if self.path == args.redirect_path:
                self.send_response(302)
                self.send_header("Location", args.redirect_to)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            super().do_GET()

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Handler, directory=args.root))
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
