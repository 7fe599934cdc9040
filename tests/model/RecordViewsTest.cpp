/*
 * Checks what freshly made records contain, what drawing a text record changes, and what a copy
 * shares with its original. The first test walks the field lists that the record headers provide
 * as macros, calls the getter of each field and collects the names of those holding something
 * other than their type's "nothing". The remaining tests look at single rules that this sweep
 * cannot show.
 */
#include "model/records/LineView.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Whether a field holds its kind's "nothing": 0, off, unset, empty.
bool isNothing(int v) { return v == 0; }
// Each field type needs an overload here, because the macro below calls isNothing on whatever the
// getter returns.
bool isNothing(float v) { return v == 0; }
bool isNothing(double v) { return v == 0; }
bool isNothing(bool v) { return !v; }
// Only an unset text is nothing; one that is set to an empty string counts as held.
bool isNothing(const OptionalText &v) { return !v.has_value(); }
bool isNothing(const QString &v) { return v.isEmpty(); }
bool isNothing(const QColor &v) { return !v.isValid(); }
bool isNothing(const QRectF &v) { return v == QRectF(); }
bool isNothing(const QPointF &v) { return v.isNull(); }
bool isNothing(const QSizeF &v) { return v.isNull(); }
bool isNothing(const QImage &v) { return v.isNull(); }
bool isNothing(const QByteArray &v) { return v.isEmpty(); }
bool isNothing(const QDateTime &v) { return !v.isValid(); }
bool isNothing(Qt::Alignment v) { return v == Qt::Alignment(); }
template <typename T>
bool isNothing(const std::shared_ptr<T> &v) { return !v; }

// The fields of a record that do not hold "nothing", by name.
#define COLLECT_FIELD(type, getter, Setter, initial) \
    if (!isNothing(record.getter()))                  \
        names.append(QStringLiteral(#getter));

// The field list expands to one check per field, which relies on the names "record" and "names" in
// the function around it. Names come out in the order of the list, so expected lists must follow
// that order too.
QStringList textFields(const myTextView &record)
{
    QStringList names;
    MY_TEXT_VIEW_FIELDS(COLLECT_FIELD)
    return names;
}

QStringList innerTextFields(const MTextView &record)
{
    QStringList names;
    M_TEXT_VIEW_FIELDS(COLLECT_FIELD)
    return names;
}

QStringList imageFields(const TransformView &record)
{
    QStringList names;
    TRANSFORM_VIEW_FIELDS(COLLECT_FIELD)
    return names;
}

QStringList lineFields(const LineView &record)
{
    QStringList names;
    LINE_VIEW_FIELDS(COLLECT_FIELD)
    return names;
}

#undef COLLECT_FIELD

// A field added with a starting value other than nothing fails here until its name is expected.
// Pictures, unlike texts and lines, do not start with an opacity.
TEST(RecordViews, NewRecordsHoldNothingButTheirFrameAndTheirOwnOpacity)
{
    const QRectF frame(10, 20, 300, 40);
    struct Case {
        const char *record;
        QStringList notNothing;
        QStringList expected;
    };
    const Case cases[] = {
        {"text record", textFields(myTextView(frame)), {"frame", "alphaValue"}},
        {"inner text view", innerTextFields(myTextView(frame).textView()), {"frame"}},
        {"picture record", imageFields(TransformView(frame)), {"frame"}},
        {"line record", lineFields(LineView(frame)), {"frame", "alphaValue"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.notNothing, c.expected) << c.record;
}

TEST(RecordViews, ANewTextRecordHasEmptyColourTextsAndAnInnerViewOfItsFrame)
{
    const myTextView record(QRectF(10, 20, 300, 40));
    // Empty but not null. The sweep above treats both as nothing, so the difference is checked
    // here.
    EXPECT_FALSE(record.colorString().isNull());
    EXPECT_FALSE(record.textColorString().isNull());
    EXPECT_EQ(record.textView().frame(), QRectF(10, 20, 300, 40));
    EXPECT_EQ(record.alphaValue(), 1.0);
    EXPECT_EQ(LineView().alphaValue(), 1.0);
}

TEST(RecordViews, DrawingATextRecordOnlyMovesItsInnerAndCoverViews)
{
    myTextView record(QRectF(0, 0, 50, 50));
    // The record's own frame must stay at 0, 0, 50, 50, as the last check shows, although a
    // different rectangle is drawn.
    record.drawRect(QRectF(5, 6, 70, 80));
    EXPECT_EQ(record.textView().frame(), QRectF(5, 6, 70, 80));
    EXPECT_EQ(record.coverViewFrame(), QRectF(5, 6, 70, 80));
    EXPECT_EQ(record.frame(), QRectF(0, 0, 50, 50));
}

TEST(RecordViews, CopiesShareTheTextStorageAndOwnersHoldRecordsInVariants)
{
    auto cell = std::make_shared<myTextView>();
    cell->setTextStorage(std::make_shared<TextStorage>(AttributedText{QStringLiteral("cell"), {}}));
    cell->textView().setString(QStringLiteral("inner"));
    // The copy gets an inner view of its own, but only a second pointer to the text storage, so a
    // change to the storage reaches both records.
    myTextView copy = *cell;
    copy.textView().setString(QStringLiteral("changed"));
    copy.textStorage()->setString(QStringLiteral("shared"));
    EXPECT_EQ(cell->textView().string(), QLatin1String("inner"));
    EXPECT_EQ(cell->textStorage()->string(), QLatin1String("shared"));

    const QVariantList cellArray{QVariant::fromValue(cell), QVariant::fromValue(std::make_shared<TransformView>())};
    EXPECT_EQ(cellArray[0].value<myTextViewPointer>(), cell);
    EXPECT_TRUE(cellArray[1].value<TransformViewPointer>());
    // A variant remembers the exact pointer type; asking for another record kind gives null, which
    // lets a mixed list be sorted by kind.
    EXPECT_FALSE(cellArray[1].value<myTextViewPointer>());
}

} // namespace
