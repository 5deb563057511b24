#!/usr/bin/env python3
"""A house-advert server to try the game's advert with: serves the sample
record at /?game=47&platform= and its two pictures (scripts/advert-sample/)
at /upload/reklamlar/NAME, on 127.0.0.1. Python's standard library only.

    python3 scripts/advert-server.py [--port 8047] [--unpublished] [--no-banner] [--no-icon]
    build/hornsnake --set advertServer=http://127.0.0.1:8047
"""

import argparse
import json
import os
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import unquote, urlsplit

SAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "advert-sample")
PICTURES = {"banner.png": "image/png", "icon.png": "image/png"}


def record(args):
    return {
        "id": 1,
        "url": args.url,
        "banner": "" if args.no_banner else "banner.png",
        "yayinDurum": "false" if args.unpublished else "true",
        "icon": "" if args.no_icon else "icon.png",
        "oyunadi": "Rocket Mole",
        "yazi": "Rocket Mole",
    }


def handler_for(args):
    class Handler(BaseHTTPRequestHandler):
        def send(self, status, body, kind):
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            parts = urlsplit(self.path)
            if parts.path in ("/", "") and "game=47" in parts.query:
                self.send(200, json.dumps(record(args)).encode("utf-8"), "application/json")
                return
            folder = "/upload/reklamlar/"
            name = unquote(parts.path[len(folder):]) if parts.path.startswith(folder) else None
            if name in PICTURES:  # only the sample's own files, never a path
                with open(os.path.join(SAMPLE, name), "rb") as f:
                    self.send(200, f.read(), PICTURES[name])
                return
            self.send(404, b"not here\n", "text/plain")

    return Handler


def main():
    p = argparse.ArgumentParser(description="A house-advert server for trying the game's advert.")
    p.add_argument("--port", type=int, default=8047)
    p.add_argument("--url", default="https://example.com/rocket-mole", help="the address the advert opens")
    p.add_argument("--unpublished", action="store_true", help="the record says the advert is not published")
    p.add_argument("--no-banner", action="store_true", help="the record names no banner")
    p.add_argument("--no-icon", action="store_true", help="the record names no icon")
    args = p.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", args.port), handler_for(args))
    print(f"house advert on http://127.0.0.1:{server.server_port} "
          f"(start the game with --set advertServer=http://127.0.0.1:{server.server_port})", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
