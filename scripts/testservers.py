#!/usr/bin/env python3
"""Local test servers for the retrieval tests: two HTTP servers and an FTP stub, on 127.0.0.1.

The first line printed is "http=PORT http2=PORT ftp=PORT". The servers are steered through
the control paths of the first HTTP server:

  POST /_ctl/http?path=P&mode=M[&code=N][&location=URL]   body = the document to serve
       modes: serve, numbered ("{n}" becomes the request's number), status (answer code N), redirect (to location), stall (headers and part of
       the body, then silence), silent (read the request, never answer)
  POST /_ctl/ftp?path=P&mode=M                             body = the file to serve
       modes: serve, cut (half the file, then the data connection drops), missing,
       fail_once (the first RETR is refused, later ones served)
  GET  /_ctl/ftpmode?mode=M      whole-server FTP faults: normal, refuse_login, silent
  GET  /_ctl/count?key=K         requests counted for K ("GET /path", "RETR /dir/file")
  GET  /_ctl/log                 the FTP commands received, one a line
  GET  /_ctl/reset               forget every document, mode and count

Every HTTP request without a User-Agent header is refused with 403, as SWPC's server does.
The process ends by itself after a while, so a crashed test leaves nothing running.
"""
import socket
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOCK = threading.Lock()
HTTP_DOCS = {}      # path -> dict(mode, body, code, location)
FTP_FILES = {}      # "/dir/file" -> dict(mode, body)
FTP_MODE = ["normal"]
COUNTS = {}
FTP_LOG = []
LIFETIME_S = 1800


def count(key):
    with LOCK:
        COUNTS[key] = COUNTS.get(key, 0) + 1


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, code, body=b"", headers=()):
        self.send_response(code)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def control(self, url, body):
        q = dict(urllib.parse.parse_qsl(url.query))
        what = url.path[len("/_ctl/"):]
        with LOCK:
            if what == "http":
                HTTP_DOCS[q["path"]] = dict(mode=q.get("mode", "serve"), body=body,
                                            code=int(q.get("code", "200")),
                                            location=q.get("location", ""))
            elif what == "ftp":
                FTP_FILES[q["path"]] = dict(mode=q.get("mode", "serve"), body=body)
            elif what == "ftpmode":
                FTP_MODE[0] = q["mode"]
            elif what == "count":
                return self.reply(200, str(COUNTS.get(q["key"], 0)).encode())
            elif what == "log":
                return self.reply(200, "\n".join(FTP_LOG).encode())
            elif what == "reset":
                HTTP_DOCS.clear()
                FTP_FILES.clear()
                COUNTS.clear()
                FTP_LOG.clear()
                FTP_MODE[0] = "normal"
        self.reply(200, b"ok")

    def handle_any(self, body):
        url = urllib.parse.urlsplit(self.path)
        if url.path.startswith("/_ctl/"):
            return self.control(url, body)
        count("GET " + url.path)
        if not self.headers.get("User-Agent"):
            return self.reply(403, b"Forbidden")
        with LOCK:
            doc = HTTP_DOCS.get(url.path)
        if doc is None:
            return self.reply(404, b"Not Found")
        mode = doc["mode"]
        if mode == "serve":
            return self.reply(200, doc["body"], [("Content-Type", "text/plain")])
        if mode == "numbered":  # "{n}" in the body becomes the number of this request
            with LOCK:
                n = COUNTS["GET " + url.path]
            return self.reply(200, doc["body"].replace(b"{n}", str(n).encode()))
        if mode == "status":
            return self.reply(doc["code"], b"error page")
        if mode == "redirect":
            return self.reply(302, b"", [("Location", doc["location"])])
        if mode == "stall":
            self.send_response(200)
            self.send_header("Content-Length", str(len(doc["body"]) + 1000))
            self.end_headers()
            self.wfile.write(doc["body"][: len(doc["body"]) // 2])
            self.wfile.flush()
            time.sleep(60)
            return None
        if mode == "silent":
            time.sleep(60)
            return None
        return self.reply(500, b"bad mode")

    def do_GET(self):
        self.handle_any(b"")

    def do_POST(self):
        n = int(self.headers.get("Content-Length", "0"))
        self.handle_any(self.rfile.read(n))


class FtpSession(threading.Thread):
    def __init__(self, conn):
        super().__init__(daemon=True)
        self.conn = conn
        self.cwd = "/"
        self.pasv = None

    def send(self, line):
        self.conn.sendall((line + "\r\n").encode())

    def run(self):
        try:
            self.serve()
        except OSError:
            pass
        finally:
            self.conn.close()

    def serve(self):
        if FTP_MODE[0] == "silent":
            time.sleep(60)
            return
        self.send("220 test FTP stub")
        f = self.conn.makefile("rb")
        while True:
            raw = f.readline()
            if not raw:
                return
            line = raw.decode("latin-1").rstrip("\r\n")
            cmd, _, arg = line.partition(" ")
            cmd = cmd.upper()
            with LOCK:
                FTP_LOG.append(line)
            if cmd == "USER":
                self.send("331 password please")
            elif cmd == "PASS":
                if FTP_MODE[0] == "refuse_login":
                    self.send("530 login incorrect")
                else:
                    self.send("230 logged in")
            elif cmd == "PWD":
                self.send('257 "%s"' % self.cwd)
            elif cmd == "CWD":
                d = arg if arg.startswith("/") else self.cwd.rstrip("/") + "/" + arg
                d = d.rstrip("/") or "/"
                with LOCK:
                    known = any(p.rsplit("/", 1)[0] == d for p in FTP_FILES)
                if known:
                    self.cwd = d
                    self.send("250 ok")
                else:
                    self.send("550 no such directory")
            elif cmd == "TYPE":
                self.send("200 type " + arg)
            elif cmd in ("EPSV", "PASV"):
                lst = socket.socket()
                lst.bind(("127.0.0.1", 0))
                lst.listen(1)
                port = lst.getsockname()[1]
                self.pasv = lst
                if cmd == "EPSV":
                    self.send("229 Entering Extended Passive Mode (|||%d|)" % port)
                else:
                    self.send("227 Entering Passive Mode (127,0,0,1,%d,%d)" % (port >> 8, port & 255))
            elif cmd == "SIZE":
                self.send("550 not here")
            elif cmd == "RETR":
                path = self.cwd.rstrip("/") + "/" + arg
                count("RETR " + path)
                with LOCK:
                    doc = FTP_FILES.get(path)
                if doc is not None and doc["mode"] == "fail_once":
                    with LOCK:
                        doc["mode"] = "serve"
                    self.send("550 try again later")
                    continue
                if doc is None or doc["mode"] == "missing" or self.pasv is None:
                    self.send("550 no such file")
                    continue
                self.send("150 opening data connection")
                data, _ = self.pasv.accept()
                self.pasv.close()
                self.pasv = None
                if doc["mode"] == "cut":
                    data.sendall(doc["body"][: len(doc["body"]) // 2])
                    data.close()
                    self.send("426 connection closed; transfer aborted")
                else:
                    data.sendall(doc["body"])
                    data.close()
                    self.send("226 transfer complete")
            elif cmd == "QUIT":
                self.send("221 bye")
                return
            else:
                self.send("502 not implemented")


def ftp_server(sock):
    while True:
        conn, _ = sock.accept()
        FtpSession(conn).start()


def main():
    http = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    http2 = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    ftp = socket.socket()
    ftp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    ftp.bind(("127.0.0.1", 0))
    ftp.listen(16)
    for srv in (http, http2):
        threading.Thread(target=srv.serve_forever, daemon=True).start()
    threading.Thread(target=ftp_server, args=(ftp,), daemon=True).start()
    print("http=%d http2=%d ftp=%d" % (http.server_address[1], http2.server_address[1],
                                       ftp.getsockname()[1]), flush=True)
    # Ends when the test program closes our standard input, or after LIFETIME_S at most.
    deadline = time.time() + LIFETIME_S
    while time.time() < deadline:
        if sys.stdin.readline() == "":
            break
    return 0


if __name__ == "__main__":
    sys.exit(main())
