"""SMTP sink for tests: accepts mail on 127.0.0.1 only after AUTH PLAIN or
LOGIN as the one account given: in clear, after a required STARTTLS, or over
TLS from the first byte, with a throwaway certificate.

Prints "PORT <n>" once it listens; appends "HELLO" per session a client
opens (its EHLO or HELO: the controller's own probe at start-up sends
neither), "LOGIN <user> <mechanism>" per accepted login and "MAIL <file>" per
message to the events file, and stores each message as <n>.eml in the root
folder.
"""
import argparse
import asyncio
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

from ftp_server import make_certificate


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--events", required=True)
    parser.add_argument("--tls", choices=["starttls", "implicit"])
    parser.add_argument("--tls-dir", help="where the throwaway certificate is made")
    parser.add_argument("--refuse-quit", action="store_true", help="answers QUIT with an error")
    args = parser.parse_args()

    def note(line):
        with open(args.events, "a") as f:
            f.write(line + "\n")

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == args.user
              and auth_data.password.decode() == args.password)
        if ok:
            note("LOGIN %s %s" % (args.user, mechanism))
        return AuthResult(success=ok)

    class Handler:
        count = 0

        async def handle_EHLO(self, server, session, envelope, hostname, responses):
            note("HELLO")
            session.host_name = hostname
            return responses

        async def handle_HELO(self, server, session, envelope, hostname):
            note("HELLO")
            session.host_name = hostname
            return "250 %s" % server.hostname

        async def handle_DATA(self, server, session, envelope):
            if not session.authenticated:
                return "530 Authentication required"
            Handler.count += 1
            name = "%d.eml" % Handler.count
            with open(os.path.join(args.root, name), "wb") as f:
                f.write(("X-Envelope-To: %s\r\n" % ",".join(envelope.rcpt_tos)).encode())
                f.write(envelope.original_content)
            note("MAIL " + name)
            return "250 OK"

        async def handle_QUIT(self, server, session, envelope):
            return "554 5.0.0 Not now" if args.refuse_quit else "221 Bye"

    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    tls = {}
    if args.tls:
        cert = os.path.join(args.tls_dir, "cert.pem")
        key = os.path.join(args.tls_dir, "key.pem")
        make_certificate(cert, key)
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(cert, key)
        if args.tls == "starttls":
            tls = {"tls_context": context, "require_starttls": True}
        else:
            tls = {"ssl_context": context}
    controller = Controller(Handler(), hostname="127.0.0.1", port=port, authenticator=authenticator,
                            auth_required=True, auth_require_tls=False,
                            auth_exclude_mechanism=["CRAM-MD5", "DIGEST-MD5"], **tls)
    controller.start()
    print("PORT %d" % port, flush=True)
    try:
        asyncio.get_event_loop().run_forever()
    except KeyboardInterrupt:
        pass
    finally:
        controller.stop()


if __name__ == "__main__":
    sys.exit(main())
