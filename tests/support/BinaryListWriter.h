#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// Binary property lists put together object by object, for the shapes our
// own writer never makes: one object referred to many times, nesting past
// every limit, values out of range. Each add answers the new object's index,
// which later objects refer to.
//
//   BinaryListWriter writer;
//   const qint64 text = writer.addText("x");
//   const QByteArray list = writer.list(writer.addArray(text, 200'000));
class BinaryListWriter {
public:
    // References as wide as the writer is told: one byte for up to 256
    // objects, two bytes for up to 65,536.
    explicit BinaryListWriter(int referenceSize = 1);

    // An object's marker and contents exactly as given.
    qint64 addObject(const QByteArray &object);
    qint64 addText(QByteArrayView ascii);
    qint64 addData(QByteArrayView bytes);
    qint64 addReal(double value);
    qint64 addDate(double secondsFrom2001);
    qint64 addArray(const QList<qint64> &items);
    // An array holding the one item that many times.
    qint64 addArray(qint64 item, qint64 times);
    qint64 addDictionary(const QList<std::pair<qint64, qint64>> &keysAndValues);

    // The list of every object added, with the one of the index at the top.
    QByteArray list(qint64 top) const;

private:
    QByteArray marker(int kind, qint64 count) const;
    QByteArray reference(qint64 object) const;

    int referenceSize_;
    QList<QByteArray> objects_;
};
