/*
 * Checks that a transfer log marks each kept line by its kind, leaves out commands that carry
 * credentials, and drops the oldest lines when it outgrows its limit.
 */
#include "platform/TransferTrace.h"

#include <gtest/gtest.h>

TEST(TransferTrace, KeepsWhatPassedButNoSecretCarryingCommands)
{
    TransferTrace trace;
    trace.add(TransferTrace::Kind::Info, "Connected to host");
    trace.add(TransferTrace::Kind::Sent, "AUTH TLS\r\n");
    trace.add(TransferTrace::Kind::Sent, "USER ann\r\n");
    trace.add(TransferTrace::Kind::Sent, "PASS hunter2\r\n");
    // The command word is matched in either case, while \"STOR passwords.txt\" below stays, as a
    // mere likeness in the argument does not count.
    trace.add(TransferTrace::Kind::Sent, "pass hunter2\r\n");
    trace.add(TransferTrace::Kind::Received, "230 Login successful.\r\n");
    trace.add(TransferTrace::Kind::Sent, "STOR passwords.txt\r\n");
    EXPECT_EQ(trace.text(), QStringLiteral("* Connected to host\n> USER ann\n< 230 Login successful.\n"
                                           "> STOR passwords.txt\n"));
}

TEST(TransferTrace, KeepsOnlyTheLatestWholeLines)
{
    // A stored line takes 2 + 10 + 1 = 13 characters, so three fit in 40 (39) and a fourth would
    // make 52.
    TransferTrace trace(40);
    for (int i = 0; i < 10; ++i)
        trace.add(TransferTrace::Kind::Received, QByteArray("250 line ") + QByteArray::number(i));
    EXPECT_EQ(trace.text(), QStringLiteral("< 250 line 7\n< 250 line 8\n< 250 line 9\n"));
}
