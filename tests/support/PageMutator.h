#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <algorithm>
#include <iterator>
#include <random>

// Damages page files the way files out in the world are damaged: flipped
// bytes, cut ends, repeated and lost lines, numbers past every range, NUL
// bytes, other line ends. The seed is fixed, so every run reads the same
// pages.
class PageMutator {
public:
    explicit PageMutator(unsigned seed) : random_(seed) {}

    QByteArray mutate(QByteArray bytes)
    {
        const int steps = pick(1, 4);
        for (int i = 0; i < steps && !bytes.isEmpty(); ++i) {
            switch (pick(0, 7)) {
            case 0: // flipped bits
                for (int n = pick(1, 8); n > 0; --n)
                    bytes[pick(0, int(bytes.size()) - 1)] ^= char(1 << pick(0, 7));
                break;
            case 1: // cut short
                bytes.truncate(pick(0, int(bytes.size())));
                break;
            case 2: { // a line repeated many times
                QByteArrayList lines = bytes.split('\n');
                const int at = pick(0, int(lines.size()) - 1);
                const QByteArray line = lines.at(at);
                for (int n = pick(1, 200); n > 0; --n)
                    lines.insert(at, line);
                bytes = lines.join('\n');
                break;
            }
            case 3: { // lines lost
                QByteArrayList lines = bytes.split('\n');
                for (int n = pick(1, 10); n > 0 && !lines.isEmpty(); --n)
                    lines.removeAt(pick(0, int(lines.size()) - 1));
                bytes = lines.join('\n');
                break;
            }
            case 4: { // a number past every range
                static const QByteArray huge[] = {"99999999999999999999", "-2147483649", "2147483647", "1e999",
                                                  "-1e400", "0.000000000000000000001", "-0"};
                const qsizetype digit = bytes.indexOf(QByteArray::number(pick(0, 9)), pick(0, int(bytes.size()) - 1));
                if (digit >= 0)
                    bytes.replace(digit, 1, huge[pick(0, int(std::size(huge)) - 1)]);
                break;
            }
            case 5: // NUL bytes
                for (int n = pick(1, 4); n > 0; --n)
                    bytes.insert(pick(0, int(bytes.size())), '\0');
                break;
            case 6: // CR LF line ends, or lone CRs
                bytes.replace("\n", pick(0, 1) ? QByteArray("\r\n") : QByteArray("\r"));
                break;
            default: // a piece of the page pasted elsewhere in it
                const int from = pick(0, int(bytes.size()) - 1);
                bytes.insert(pick(0, int(bytes.size())), bytes.mid(from, pick(1, 400)));
                break;
            }
        }
        return bytes;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, std::max(low, high))(random_); }

    std::mt19937 random_;
};
