// libFuzzer entry for the contact file reader: any bytes as an imported
// .vcf file, read into cards and their merge records, as the contacts
// sheet does.
#include "platform/MergeRecords.h"
#include "platform/VCardReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    VCardLimits limits;
    limits.maxLineLength = 16 * 1024;
    const VCardReadResult result = VCardReader(limits).read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const VCard &card : result.cards) {
        QList<int> every;
        for (int i = 0; i < card.addresses.size(); ++i)
            every << i;
        MergeRecords::records(card, every);
        card.displayName();
    }
    return 0;
}
