"""The bare SMTP exchange of a finished message, the yardstick of the mail
benchmark: one session per message (connect, EHLO, AUTH PLAIN, MAIL, one RCPT
per recipient, DATA, QUIT), the message sent as it stands.

Prints the mean seconds per message over the given number of sessions.
"""
import argparse
import smtplib
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--sender", required=True)
    parser.add_argument("--recipients", required=True, help="a file of addresses, one a line")
    parser.add_argument("--message", required=True, help="the message as it goes after DATA")
    parser.add_argument("--count", type=int, default=5)
    args = parser.parse_args()

    with open(args.recipients) as f:
        recipients = [line.strip() for line in f if line.strip()]
    with open(args.message, "rb") as f:
        message = f.read()

    total = 0.0
    for _ in range(args.count):
        start = time.perf_counter()
        with smtplib.SMTP("127.0.0.1", args.port) as session:
            session.login(args.user, args.password)
            refused = session.sendmail(args.sender, recipients, message)
            if refused:
                raise SystemExit("refused: %r" % refused)
        total += time.perf_counter() - start
    print("%.6f" % (total / args.count))


if __name__ == "__main__":
    main()
