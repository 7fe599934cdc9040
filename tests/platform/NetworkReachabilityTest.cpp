/*
 * Checks how the routing table is read as a sign of a usable network. hasDefaultRoute gets the
 * table as text, in the column layout of Linux's /proc/net/route, while isReachable gets the path
 * of a file holding it, so no test depends on the machine's own network.
 */
#include "platform/NetworkReachability.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed ASSERT leaves just this helper, not the test that called it. The file is closed on
// return, so its content can be read at once.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

TEST(Reachability, ADefaultRouteThatIsUpMakesTheNetworkReachable)
{
    const QByteArray header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    struct Case {
        const char *routes;
        bool reachable;
    };
    // The first and third rows differ in the flags alone: 0003 has the lowest bit set, 0002 does
    // not, and that bit marks a route as up.
    const Case cases[] = {
        {"eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", true},
        {"eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", false}, // local network only
        {"eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", false}, // default route down
        {"lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n"
         "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
         true},
        {"", false},
        {"garbage line\n", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NetworkReachability::hasDefaultRoute(header + c.routes), c.reachable) << c.routes;
    // A header line alone, or a route line without its header, tells nothing.
    EXPECT_FALSE(NetworkReachability::hasDefaultRoute("eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"));
}

// Two ways to know nothing: first the file does not exist, then it holds the header line without a
// route.
TEST(Reachability, AnUnreadableRouteTableMeansNotReachable)
{
    QTemporaryDir folder;
    EXPECT_FALSE(NetworkReachability::isReachable(folder.filePath("route")));
    writeFile(folder.filePath("route"), "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n");
    EXPECT_FALSE(NetworkReachability::isReachable(folder.filePath("route")));
}

} // namespace
