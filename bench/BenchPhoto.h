#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QRandomGenerator>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

// The pictures every picture benchmark works on: photo-like, as a camera
// gives them, smooth light and colour with a camera's grain over them. PNG
// and JPEG costs depend on the content: a flat colour, or a plain gradient,
// packs in milliseconds and hides what a user's photo costs. Each picture
// and each file is made once per size and seed and shared by the whole run.
namespace BenchPhoto {

// The picture of that size: soft waves of light over gradients of colour,
// and a grain of +-6 levels. Format_RGB32 (opaque, as a camera's).
inline const QImage &picture(QSize size, quint32 seed = 1)
{
    static std::map<std::tuple<int, int, quint32>, QImage> made;
    const auto key = std::make_tuple(size.width(), size.height(), seed);
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator grain(seed);
    const double phase = seed * 0.7;
    // The waves, worked out once a row and once a column.
    std::vector<double> across(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        across[size_t(x)] = std::sin(phase + x * 6.0 / size.width());
    for (int y = 0; y < size.height(); ++y) {
        const double down = std::cos(phase + y * 4.0 / size.height());
        const double fall = double(y) / size.height();
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double light = 0.55 + 0.2 * across[size_t(x)] * down + 0.25 * fall;
            const double warm = double(x) / size.width();
            const quint32 noise = grain.generate();
            const auto channel = [&noise](double value, int shift) {
                return std::clamp(int(value) + int((noise >> shift) % 13) - 6, 0, 255);
            };
            row[x] = qRgb(channel(60 + 170 * light * (0.6 + 0.4 * warm), 0),
                          channel(40 + 160 * light, 8),
                          channel(50 + 150 * light * (1.0 - 0.5 * warm), 16));
        }
    }
    return made.emplace(key, image).first->second;
}

inline QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// The picture as a camera's JPEG file (quality 90).
inline const QByteArray &jpeg(QSize size, quint32 seed = 1)
{
    static std::map<std::tuple<int, int, quint32>, QByteArray> made;
    const auto key = std::make_tuple(size.width(), size.height(), seed);
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    return made.emplace(key, encoded(picture(size, seed), "JPG", 90)).first->second;
}

// The picture as a PNG file of 256 colours (colour type 3), as graphics
// programs save their palette pictures.
inline const QByteArray &palettePng(QSize size, quint32 seed = 1)
{
    static std::map<std::tuple<int, int, quint32>, QByteArray> made;
    const auto key = std::make_tuple(size.width(), size.height(), seed);
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    const QImage palette = picture(size, seed).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return made.emplace(key, encoded(palette, "PNG")).first->second;
}

} // namespace BenchPhoto
