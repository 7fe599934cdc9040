/*
 * Files each block under the 256-pixel bands its rectangle reaches, then answers a rectangle by
 * gathering the blocks of its bands and testing each one exactly. The bands only narrow the
 * choice. The last test reads the rectangles from the caller's list, which is held by reference
 * and has to outlive the index.
 */
#include "CellBlockIndex.h"

#include <algorithm>
#include <cmath>

CellBlockIndex::CellBlockIndex(const QList<CodeWidgetHelper> &blocks) : blocks_(blocks)
{
    for (int i = 0; i < int(blocks.size()); ++i) {
        const QRectF rect = blocks.at(i).rect.normalized();
        if (!std::isfinite(rect.top()) || !std::isfinite(rect.bottom()))
            continue;
        const qint64 first = bandOf(rect.top());
        const qint64 last = bandOf(rect.bottom());
        // 4096 bands span 1,048,576 pixels; filing such a block band by band would swell the table
        // with one number.
        if (last - first >= MaximumBands) {
            tall_.push_back(i);
            continue;
        }
        for (qint64 band = first; band <= last; ++band)
            bands_[band].push_back(i);
    }
}

qint64 CellBlockIndex::bandOf(double y) { return qint64(std::floor(y / BandHeight)); }

std::vector<int> CellBlockIndex::blocksMeeting(const QRectF &rect) const
{
    const QRectF area = rect.normalized();
    std::vector<int> found = tall_;
    if (std::isfinite(area.top()) && std::isfinite(area.bottom())) {
        const qint64 first = bandOf(area.top());
        const qint64 last = bandOf(area.bottom());
        // A rectangle reaching over more bands than are filed walks the
        // filed ones instead.
        if (last - first >= qint64(bands_.size())) {
            for (auto filed = bands_.cbegin(); filed != bands_.cend(); ++filed)
                if (filed.key() >= first && filed.key() <= last)
                    found.insert(found.end(), filed->begin(), filed->end());
        } else {
            for (qint64 band = first; band <= last; ++band) {
                const auto filed = bands_.constFind(band);
                if (filed != bands_.cend())
                    found.insert(found.end(), filed->begin(), filed->end());
            }
        }
    }
    // A block from 200 to 600 is filed in bands 0, 1 and 2 and can turn up three times; sorting
    // brings the copies together for unique and restores list order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::erase_if(found, [&](int i) { return !blocks_.at(i).rect.intersects(rect); });
    return found;
}
