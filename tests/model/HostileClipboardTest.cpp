#include "model/io/ElementPasteboard.h"
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTImage.h"
#include "model/io/ZavidiError.h"

#include "support/HostileClipboard.h"

#include <QFile>
#include <QMimeData>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

using Graphics = std::vector<std::unique_ptr<SKTGraphic>>;

// How much more address space the reading may take than the process has
// when it starts reading.
constexpr rlim_t kHeadroom = rlim_t(256) << 20;
// A reading that hangs (a thread that cannot start within the limit, say)
// ends the child by this alarm instead of outliving the test program.
constexpr unsigned kHangAlarmSeconds = 120;

void limitAddressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        std::_Exit(2);
    const rlim_t pages = statm.readAll().split(' ').value(0).toULongLong();
    const rlim_t limit = pages * rlim_t(sysconf(_SC_PAGESIZE)) + kHeadroom;
    const rlimit bounds{limit, limit};
    if (setrlimit(RLIMIT_AS, &bounds) != 0)
        std::_Exit(2);
}

QString borderHexes(Graphics &graphics)
{
    QStringList hexes;
    for (const auto &graphic : graphics)
        hexes.append(graphic->properties().value(QStringLiteral("borderHexColorString")).toString());
    return hexes.join(u' ');
}

QString changeDates(Graphics &graphics)
{
    QStringList dates;
    for (const auto &graphic : graphics) {
        const auto *image = qobject_cast<SKTImage *>(graphic.get());
        dates.append(!image                                ? QStringLiteral("no picture")
                     : image->imageLastModDate().isValid() ? image->imageLastModDate().toUTC().toString(Qt::ISODate)
                                                           : QStringLiteral("none"));
    }
    return dates.join(u' ');
}

QString elementCount(Graphics &graphics) { return QString::number(graphics.size()); }

// Pastes the clipboard data under the address-space limit and reports on
// standard error what came of it: the error's domain and code, or what the
// description makes of the elements. Runs in the child process of a death
// test, which it ends without running the parent's clean-up.
[[noreturn]] void pasteUnderLimit(const QByteArray &data, QString (*describe)(Graphics &))
{
    QMimeData mimeData;
    mimeData.setData(ElementPasteboard::ZavidiPasteboardType, data);
    limitAddressSpace();
    alarm(kHangAlarmSeconds);
    ZavidiError error;
    std::optional<Graphics> pasted = ElementPasteboard::graphicsFromMimeData(mimeData, &error);
    const QString outcome = pasted ? QStringLiteral("pasted: %1").arg(describe(*pasted))
                                   : QStringLiteral("refused: %1 %2").arg(error.domain).arg(error.code);
    std::fprintf(stderr, "\n%s\n", qPrintable(outcome));
    std::fflush(stderr);
    std::_Exit(0);
}

// Each reading runs in a child process: a crash, a failed allocation or an
// abort there fails the case instead of ending the whole test program.
class HostileClipboardDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(HostileClipboardDeathTest, EachFixtureIsRefusedOrReadSoundlyWithinBoundedMemory)
{
    const struct {
        const char *name;
        QByteArray (*make)();
        QString (*describe)(Graphics &);
        const char *outcome;
    } cases[] = {
        {"nesting hidden in comments", &HostileClipboard::nestingHiddenInComments, &elementCount,
         "refused: ZavidiErrorDomain 2"},
        {"nesting hidden in character data", &HostileClipboard::nestingHiddenInCharacterData, &elementCount,
         "refused: ZavidiErrorDomain 2"},
        {"nesting past the reader", &HostileClipboard::nestingPastTheReader, &elementCount,
         "refused: ZavidiErrorDomain 2"},
        {"wide array of texts", &HostileClipboard::wideArray, &elementCount, "pasted: 0"},
        {"too many values", &HostileClipboard::tooManyValues, &elementCount, "refused: ZavidiErrorDomain 2"},
        {"shared text element", &HostileClipboard::sharedText, &elementCount, "refused: ZavidiErrorDomain 2"},
        {"shared picture element", &HostileClipboard::sharedPicture, &elementCount, "refused: ZavidiErrorDomain 2"},
        {"oversized list", &HostileClipboard::oversized, &elementCount, "refused: ZavidiErrorDomain 2"},
        {"colours out of range", &HostileClipboard::outOfRangeColours, &borderHexes,
         "pasted: FF007F 000000 000000 000000"},
        {"dates far from 2001", &HostileClipboard::farDates, &changeDates,
         "pasted: 1900-01-01T00:00:00Z 9999-12-31T23:59:59Z none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(pasteUnderLimit(c.make(), c.describe), ::testing::ExitedWithCode(0),
                    std::string("\n") + c.outcome + "\n");
    }
}

} // namespace
