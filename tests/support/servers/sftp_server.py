"""SFTP server with password login for tests, on 127.0.0.1.

Serves one folder as the login folder. Prints "PORT <n>" once it listens and
appends one line per login to the events file. Like OpenSSH, its rename never
replaces an existing file.
"""
import argparse
import os
import socket
import sys
import threading

import paramiko
from paramiko import SFTPAttributes, SFTPHandle, SFTPServer, SFTPServerInterface
from paramiko.sftp import SFTP_FAILURE, SFTP_OK, SFTP_PERMISSION_DENIED


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--host-key", required=True, help="an OpenSSH ed25519 private key file")
    parser.add_argument("--events", required=True)
    parser.add_argument("--read-only-folder", help="a folder below the root where nothing may be stored")
    parser.add_argument("--refused-replacement",
                        help="a file name that no upload may take the place of (neither by a rename of an upload's "
                             "temporary nor by writing it), as when the connection drops at that moment")
    args = parser.parse_args()
    root = os.path.realpath(args.root)
    read_only = None
    if args.read_only_folder:
        read_only = os.path.join(root, args.read_only_folder)
        os.makedirs(read_only, exist_ok=True)
    host_key = paramiko.Ed25519Key.from_private_key_file(args.host_key)

    def record(line):
        with open(args.events, "a") as f:
            f.write(line + "\n")

    class Server(paramiko.ServerInterface):
        def check_channel_request(self, kind, chanid):
            if kind == "session":
                return paramiko.OPEN_SUCCEEDED
            return paramiko.OPEN_FAILED_ADMINISTRATIVELY_PROHIBITED

        def get_allowed_auths(self, username):
            return "password"

        def check_auth_password(self, username, password):
            if username == args.user and password == args.password:
                record("LOGIN " + username)
                return paramiko.AUTH_SUCCESSFUL
            record("REFUSED " + username)
            return paramiko.AUTH_FAILED

    class Handle(SFTPHandle):
        def stat(self):
            try:
                return SFTPAttributes.from_stat(os.fstat(self.readfile.fileno()))
            except OSError as e:
                return SFTPServer.convert_errno(e.errno)

        def chattr(self, attr):
            return SFTP_OK

    class Files(SFTPServerInterface):
        def local(self, path):
            return os.path.join(root, self.canonicalize(path).lstrip("/"))

        def list_folder(self, path):
            try:
                folder = self.local(path)
                result = []
                for name in sorted(os.listdir(folder)):
                    attr = SFTPAttributes.from_stat(os.stat(os.path.join(folder, name)))
                    attr.filename = name
                    result.append(attr)
                return result
            except OSError as e:
                return SFTPServer.convert_errno(e.errno)

        def stat(self, path):
            try:
                return SFTPAttributes.from_stat(os.stat(self.local(path)))
            except OSError as e:
                return SFTPServer.convert_errno(e.errno)

        lstat = stat

        def refused(self, path):
            return args.refused_replacement and os.path.basename(self.local(path)) == args.refused_replacement

        def open(self, path, flags, attr):
            writing = flags & (os.O_WRONLY | os.O_RDWR)
            if writing and read_only and os.path.dirname(self.local(path)) == read_only:
                return SFTP_PERMISSION_DENIED
            if writing and self.refused(path):
                return SFTP_FAILURE
            try:
                fd = os.open(self.local(path), flags | getattr(os, "O_BINARY", 0), 0o644)
                mode = "wb" if flags & os.O_WRONLY else "r+b" if flags & os.O_RDWR else "rb"
                if flags & os.O_APPEND:
                    mode = "ab"
                f = os.fdopen(fd, mode)
            except OSError as e:
                return SFTPServer.convert_errno(e.errno)
            handle = Handle(flags)
            handle.filename = self.local(path)
            handle.readfile = f
            handle.writefile = f
            return handle

        def remove(self, path):
            try:
                os.remove(self.local(path))
            except OSError as e:
                return SFTPServer.convert_errno(e.errno)
            return SFTP_OK

        def rename(self, oldpath, newpath):
            target = self.local(newpath)
            if os.path.exists(target) or (self.refused(newpath) and oldpath.endswith(".upload")):
                return SFTP_FAILURE
            try:
                os.rename(self.local(oldpath), target)
            except OSError as e:
                return SFTPServer.convert_errno(e.errno)
            return SFTP_OK

        def mkdir(self, path, attr):
            try:
                os.mkdir(self.local(path))
            except OSError as e:
                return SFTPServer.convert_errno(e.errno)
            return SFTP_OK

        def rmdir(self, path):
            try:
                os.rmdir(self.local(path))
            except OSError as e:
                return SFTPServer.convert_errno(e.errno)
            return SFTP_OK

        def chattr(self, path, attr):
            return SFTP_OK

    def serve(connection):
        transport = paramiko.Transport(connection)
        transport.add_server_key(host_key)
        transport.set_subsystem_handler("sftp", SFTPServer, Files)
        try:
            transport.start_server(server=Server())
        except (paramiko.SSHException, EOFError, OSError):
            return
        while transport.is_active():
            transport.join(1)

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print("PORT %d" % listener.getsockname()[1], flush=True)
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve, args=(connection,), daemon=True).start()


if __name__ == "__main__":
    sys.exit(main())
