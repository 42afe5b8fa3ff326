#!/usr/bin/env python3
"""Local test servers for the retrieval tests: two HTTP servers and an FTP stub, on 127.0.0.1.

The first line printed is "http=PORT http2=PORT ftp=PORT". The servers are steered through
the control paths of the first HTTP server:

  POST /_ctl/http?path=P&mode=M[&code=N][&location=URL][&interval=S][&modified=T][&expires=E]
       [&retry=R]
       body = the document (serve: with Expires: E, epoch seconds, on its 200 and 304 answers)
       modes: serve (with Last-Modified: T as epoch seconds or as the header's text, by default
       2023-10-09 01:51 UTC; If-Modified-Since answered with 304), numbered ("{n}"
       becomes the request's number), status (answer code N), redirect (to location), stall
       (headers and half the body, then silence), silent (read the request, never answer),
       gzip (the body gzip-compressed, unasked), slow (headers after 1 s, then lines every
       0.5 s, in six pieces), trickle (one byte every S seconds, endlessly), unchanged (304
       whatever was asked), bigheaders (a 300 KiB header line); status with R: a Retry-After: R
  POST /_ctl/ftp?path=P&mode=M[&modified=T]     body = the file to serve (MDTM: T, epoch s)
       modes: serve, cut (half the file, then the data connection drops), missing,
       fail_once (the first RETR is refused, later ones served), endless (data without end)
  GET  /_ctl/ftpmode?mode=M      whole-server FTP faults: normal, refuse_login, silent,
                                 slow (every reply 0.75 s late)
  GET  /_ctl/count?key=K         requests counted for K ("GET /path", "200 GET /path",
                                 "304 GET /path", "RETR /dir/file")
  GET  /_ctl/last?key=/path      the last request for the path: "query=Q", "agent=A" and
                                 "since=S" (its If-Modified-Since), one a line

A third server speaks HTTPS with a self-signed certificate made at start (same documents).
  GET  /_ctl/log                 the FTP commands received, one a line
  GET  /_ctl/reset               forget every document, mode and count

Every HTTP request without a User-Agent header is refused with 403, as SWPC's server does.
The process ends by itself after a while, so a crashed test leaves nothing running.
"""
import email.utils
import gzip
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOCK = threading.Lock()
HTTP_DOCS = {}      # path -> dict(mode, body, code, location)
FTP_FILES = {}      # "/dir/file" -> dict(mode, body)
FTP_MODE = ["normal"]
COUNTS = {}
LAST = {}           # path -> the last request's query, User-Agent and If-Modified-Since
FTP_LOG = []
LIFETIME_S = 1800
# Every served document was last modified at this instant (the FTP stub's MDTM says the same).
MODIFIED = 1696816260  # 2023-10-09 01:51:00 UTC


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
                                            location=q.get("location", ""),
                                            interval=q.get("interval", "1"),
                                            modified=q.get("modified", ""),
                                            expires=q.get("expires", ""),
                                            retry=q.get("retry", ""))
            elif what == "ftp":
                FTP_FILES[q["path"]] = dict(mode=q.get("mode", "serve"), body=body,
                                            modified=int(q.get("modified", MODIFIED)))
            elif what == "ftpmode":
                FTP_MODE[0] = q["mode"]
            elif what == "count":
                return self.reply(200, str(COUNTS.get(q["key"], 0)).encode())
            elif what == "last":
                return self.reply(200, LAST.get(q["key"], "").encode())
            elif what == "log":
                return self.reply(200, "\n".join(FTP_LOG).encode())
            elif what == "reset":
                HTTP_DOCS.clear()
                FTP_FILES.clear()
                COUNTS.clear()
                LAST.clear()
                FTP_LOG.clear()
                FTP_MODE[0] = "normal"
        self.reply(200, b"ok")

    def handle_any(self, body):
        url = urllib.parse.urlsplit(self.path)
        if url.path.startswith("/_ctl/"):
            return self.control(url, body)
        count("GET " + url.path)
        with LOCK:
            LAST[url.path] = "query=%s\nagent=%s\nsince=%s" % (
                url.query, self.headers.get("User-Agent", ""),
                self.headers.get("If-Modified-Since", ""))
        if not self.headers.get("User-Agent"):
            return self.reply(403, b"Forbidden")
        with LOCK:
            doc = HTTP_DOCS.get(url.path)
        if doc is None:
            return self.reply(404, b"Not Found")
        mode = doc["mode"]
        if mode == "unchanged":  # 304 whatever was asked
            count("304 GET " + url.path)
            return self.reply(304)
        if mode == "serve":
            # "modified": the document's time in epoch seconds, or a Last-Modified text of any
            # kind (a lying or broken server); MODIFIED by default.
            modified, stamp = doc["modified"], MODIFIED
            if modified.lstrip("-").isdigit():
                stamp = int(modified)
                last = email.utils.formatdate(stamp, usegmt=True)
            else:
                last = modified or email.utils.formatdate(MODIFIED, usegmt=True)
            expires = []
            if doc["expires"]:
                expires = [("Expires", email.utils.formatdate(int(doc["expires"]), usegmt=True))]
            since = self.headers.get("If-Modified-Since")
            if since:
                t = email.utils.parsedate_to_datetime(since).timestamp()
                if t >= stamp:
                    count("304 GET " + url.path)
                    return self.reply(304, b"", expires)
            count("200 GET " + url.path)
            return self.reply(200, doc["body"], [
                ("Content-Type", "text/plain"), ("Last-Modified", last)] + expires)
        if mode == "bigheaders":  # a header line of 300 KiB before the body
            return self.reply(200, doc["body"], [("X-Padding", "p" * (300 * 1024))])
        if mode == "gzip":
            return self.reply(200, gzip.compress(doc["body"]), [("Content-Encoding", "gzip")])
        if mode == "slow":
            time.sleep(1)
            lines = doc["body"].splitlines(keepends=True)
            # Six pieces of whole lines, so a document of any length takes about 3 s.
            step = max(1, (len(lines) + 5) // 6)
            lines = [b"".join(lines[i:i + step]) for i in range(0, len(lines), step)]
            self.send_response(200)
            self.send_header("Content-Length", str(len(doc["body"])))
            self.end_headers()
            self.wfile.flush()
            for line in lines:
                time.sleep(0.5)
                self.wfile.write(line)
                self.wfile.flush()
            return None
        if mode == "trickle":
            interval = float(doc["interval"])
            self.send_response(200)
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.flush()
            for _ in range(100000):
                time.sleep(interval)
                self.wfile.write(b"x")
                self.wfile.flush()
            return None
        if mode == "numbered":  # "{n}" in the body becomes the number of this request
            with LOCK:
                n = COUNTS["GET " + url.path]
            return self.reply(200, doc["body"].replace(b"{n}", str(n).encode()))
        if mode == "status":  # with "retry": a Retry-After of that text
            retry = [("Retry-After", doc["retry"])] if doc["retry"] else []
            return self.reply(doc["code"], b"error page", retry)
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
        if FTP_MODE[0] == "slow":
            time.sleep(0.75)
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
            elif cmd == "MDTM":
                path = arg if arg.startswith("/") else self.cwd.rstrip("/") + "/" + arg
                with LOCK:
                    doc = FTP_FILES.get(path)
                if doc is None or doc["mode"] == "missing":
                    self.send("550 no such file")
                else:
                    self.send(time.strftime("213 %Y%m%d%H%M%S", time.gmtime(doc["modified"])))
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
                elif doc["mode"] == "endless":
                    try:
                        while True:
                            data.sendall(b"o" * 65536)
                    except OSError:
                        pass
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


def https_server():
    """An HTTPS server with a certificate nobody trusts, made with openssl for this run."""
    d = tempfile.mkdtemp(prefix="auroscope-tls-")
    key, cert = os.path.join(d, "key.pem"), os.path.join(d, "cert.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                    "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    srv = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(cert, key)
    srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
    return srv


def main():
    http = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    http2 = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    https = https_server()
    ftp = socket.socket()
    ftp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    ftp.bind(("127.0.0.1", 0))
    ftp.listen(16)
    for srv in (http, http2, https):
        threading.Thread(target=srv.serve_forever, daemon=True).start()
    threading.Thread(target=ftp_server, args=(ftp,), daemon=True).start()
    print("http=%d http2=%d ftp=%d https=%d" % (http.server_address[1], http2.server_address[1],
                                                ftp.getsockname()[1], https.server_address[1]),
          flush=True)
    # Ends when the test program closes our standard input, or after LIFETIME_S at most.
    deadline = time.time() + LIFETIME_S
    while time.time() < deadline:
        if sys.stdin.readline() == "":
            break
    return 0


if __name__ == "__main__":
    sys.exit(main())
