"""FTP and FTPS server for tests: serves one user's folder on 127.0.0.1.

With a login folder the user starts below the served folder and can leave it,
as many hosts (and vsftpd's default) allow.

Prints "PORT <n>" once it listens; appends one line per login, stored file
and rename to the events file.
"""
import argparse
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer


def make_certificate(cert_path, key_path):
    from OpenSSL import crypto
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = "localhost"
    cert.set_serial_number(int.from_bytes(os.urandom(8), "big"))
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.sign(key, "sha256")
    with open(cert_path, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    with open(key_path, "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--events", required=True)
    parser.add_argument("--tls-dir", help="makes a throwaway certificate there and requires TLS")
    parser.add_argument("--no-replacing-rename", action="store_true",
                        help="refuses to rename onto an existing file")
    parser.add_argument("--read-only-folder", help="a folder below the root where nothing may be stored")
    parser.add_argument("--login-folder",
                        help="a folder below the root where a login starts, the root staying reachable, "
                             "as on servers that do not lock users into their login folder")
    parser.add_argument("--drop-after", type=int, default=0,
                        help="closes every data connection of an upload after this many bytes")
    args = parser.parse_args()
    config_logging(level=logging.WARNING)

    def record(line):
        with open(args.events, "a") as f:
            f.write(line + "\n")

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    if args.read_only_folder:
        folder = os.path.join(args.root, args.read_only_folder)
        os.makedirs(folder, exist_ok=True)
        authorizer.override_perm(args.user, folder, perm="elr", recursive=True)

    base = TLS_FTPHandler if args.tls_dir else FTPHandler

    class EagerTlsDTP(TLS_DTPHandler):
        # Clients may start the data connection's TLS before sending the
        # transfer command; the stock handler takes that for a disconnect.
        def readable(self):
            if not self._initialized:
                return self._ssl_accepting
            return super().readable()

        # Records already decrypted wait inside the TLS layer, where no socket
        # event announces them; read them before the connection's end.
        def handle_read_event(self):
            super().handle_read_event()
            while self._ssl_established and not self._closed and self.receive and self.socket.pending():
                DTPHandler.handle_read(self)

    class DroppingDTP(DTPHandler):
        def handle_read(self):
            super().handle_read()
            if args.drop_after and self.tot_bytes_received >= args.drop_after and not self._closed:
                self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
                self.close()

        handle_read_event = handle_read

    if args.login_folder:
        os.makedirs(os.path.join(args.root, args.login_folder), exist_ok=True)

    class Handler(base):
        def on_login(self, username):
            record("LOGIN " + username)
            if args.login_folder:
                self.fs.cwd = "/" + args.login_folder

        def on_file_received(self, file):
            record("STORED " + os.path.relpath(file, args.root))

        def ftp_RNTO(self, path):
            if args.no_replacing_rename and os.path.exists(path):
                self.respond("553 Will not replace an existing file.")
                return
            record("RENAMED " + os.path.relpath(path, args.root))
            return super().ftp_RNTO(path)

    Handler.authorizer = authorizer
    Handler.auth_failed_timeout = 0
    if args.tls_dir:
        Handler.dtp_handler = EagerTlsDTP
    elif args.drop_after:
        Handler.dtp_handler = DroppingDTP
    Handler.permit_foreign_addresses = False
    if args.tls_dir:
        cert = os.path.join(args.tls_dir, "cert.pem")
        key = os.path.join(args.tls_dir, "key.pem")
        make_certificate(cert, key)
        Handler.certfile = cert
        Handler.keyfile = key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        # Under TLS 1.3 the server's session tickets arrive after the data
        # connection's handshake; a client that closes without reading them
        # makes the kernel reset the connection, which throws away the last
        # bytes of an upload the server had not read yet.
        from OpenSSL import SSL
        Handler.ssl_options |= SSL.OP_NO_TLSv1_3

    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
