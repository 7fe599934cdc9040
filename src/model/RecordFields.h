#pragma once

// The fields of the record views (myTextView, TransformView, LineView): plain
// stored values, each with a getter and a setter of the same name, declared
// once per record in an X-macro table of rows
//
//   X(type, getter, Setter, initial)
//
// which these macros turn into accessors and members. Records are plain
// values: copying one copies every field (shared pointers among them stay
// shared).
#define QUIB_RECORD_ACCESSORS(type, getter, Setter, initial) \
    const type &getter() const { return m_##getter; }        \
    void set##Setter(const type &value) { m_##getter = value; }

#define QUIB_RECORD_MEMBER(type, getter, Setter, initial) type m_##getter = initial;

// The paddings and margins and their unit types ("pixel" or "%"), which the
// text and image records share.
#define QUIB_BOX_MODEL_RECORD_FIELDS(X)                                 \
    X(int, topPadding, TopPadding, 0)                                   \
    X(int, bottomPadding, BottomPadding, 0)                             \
    X(int, leftPadding, LeftPadding, 0)                                 \
    X(int, rightPadding, RightPadding, 0)                               \
    X(int, topMargin, TopMargin, 0)                                     \
    X(int, bottomMargin, BottomMargin, 0)                               \
    X(int, leftMargin, LeftMargin, 0)                                   \
    X(int, rightMargin, RightMargin, 0)                                 \
    X(OptionalText, topPaddingType, TopPaddingType, std::nullopt)       \
    X(OptionalText, bottomPaddingType, BottomPaddingType, std::nullopt) \
    X(OptionalText, leftPaddingType, LeftPaddingType, std::nullopt)     \
    X(OptionalText, rightPaddingType, RightPaddingType, std::nullopt)   \
    X(OptionalText, topMarginType, TopMarginType, std::nullopt)         \
    X(OptionalText, bottomMarginType, BottomMarginType, std::nullopt)   \
    X(OptionalText, leftMarginType, LeftMarginType, std::nullopt)       \
    X(OptionalText, rightMarginType, RightMarginType, std::nullopt)
