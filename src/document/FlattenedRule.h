#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

// One rule line of a page's style block, flattened once for every lookup
// of its declarations: ";", "=" and "{" become ":", "px", "#", double
// quotes and "}" go, and the result is split at ":" into components. All
// rules on one line count as one, so the first declaration of a name wins.
//
// A declaration is present when its name occurs anywhere in the flattened
// text; its value is the component after the first component equal to the
// name (such a component is always present), the position's value never
// counting as a name. A name found only inside a longer one, or as the last
// component, has no value.
class FlattenedRule {
public:
    explicit FlattenedRule(const QString &ruleLine);
    FlattenedRule(const FlattenedRule &) = delete;
    FlattenedRule &operator=(const FlattenedRule &) = delete;

    const QString &text() const { return text_; }

    bool isPresent(QStringView name) const { return text_.contains(name); }
    // Whether some component is exactly the name.
    bool hasComponent(QStringView name) const { return firstIndex(name).has_value(); }
    // The value of a declaration; none when it has none.
    std::optional<QStringView> value(QStringView name) const;
    // The value read as a whole number (leading digits, as TextForms reads
    // them), or the text; the absent value when there is none.
    int intValue(QStringView name, int absent = 0) const;
    QString textValue(QStringView name, const QString &absent = {}) const;

private:
    std::optional<qsizetype> firstIndex(QStringView name) const;

    QString text_;
    // Views into text_, which never changes.
    QList<QStringView> components_;
    // The first index of every component, in an open-addressed table of
    // component indexes (-1: free) with their hashes beside them: a rule has
    // a few hundred components, each looked up about once.
    std::vector<qsizetype> slots_;
    std::vector<std::uint32_t> slotHashes_;
};
