"""SMTP sink for tests: accepts mail on 127.0.0.1 only after AUTH PLAIN or
LOGIN (without TLS) as the one account given.

Prints "PORT <n>" once it listens; appends "LOGIN <user> <mechanism>" per
accepted login and "MAIL <file>" per message to the events file, and stores
each message as <n>.eml in the root folder.
"""
import argparse
import asyncio
import os
import socket
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--events", required=True)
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

    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    controller = Controller(Handler(), hostname="127.0.0.1", port=port, authenticator=authenticator,
                            auth_required=True, auth_require_tls=False,
                            auth_exclude_mechanism=["CRAM-MD5", "DIGEST-MD5"])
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
