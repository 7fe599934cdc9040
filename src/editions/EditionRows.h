#pragma once

#include <cstdint>
#include <initializer_list>

// A set of rows of the edition table, written as the table itself writes
// them: single rows and inclusive spans, {5, 21, {25, 27}, {38, 40}}.
class EditionRows {
public:
    struct Span {
        constexpr Span(int row) : first(row), last(row) {}
        constexpr Span(int firstRow, int lastRow) : first(firstRow), last(lastRow) {}
        int first;
        int last;
    };

    constexpr EditionRows(std::initializer_list<Span> spans)
    {
        for (const Span &span : spans)
            for (int row = span.first; row <= span.last; ++row)
                mask_ |= std::uint64_t{1} << row;
    }

    constexpr bool contains(int row) const { return row >= 0 && row < 64 && ((mask_ >> row) & 1U) != 0; }

private:
    std::uint64_t mask_ = 0;
};
