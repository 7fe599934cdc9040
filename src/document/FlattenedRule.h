#pragma once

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
    // A declaration's name with its hash, worked out once where the name is
    // written (tables and constants) rather than at every lookup.
    class Name {
    public:
        constexpr Name(QStringView text) : text_(text), hash_(hashOf(text)) {}
        // A name of the caller's (which must outlive the lookup).
        Name(const QString &text) : Name(QStringView(text)) {}
        // A name written as a literal, in tables of declarations.
        template <size_t N>
        constexpr Name(const char16_t (&text)[N]) : Name(QStringView(text, qsizetype(N - 1)))
        {
        }
        constexpr QStringView text() const { return text_; }
        constexpr std::uint32_t hash() const { return hash_; }

        // FNV-1a over the UTF-16 units: cheap for the short names of
        // declarations.
        static constexpr std::uint32_t HashStart = 2166136261u;
        static constexpr std::uint32_t HashFactor = 16777619u;
        static constexpr std::uint32_t hashOf(QStringView text)
        {
            std::uint32_t hash = HashStart;
            for (qsizetype i = 0; i < text.size(); ++i)
                hash = (hash ^ text[i].unicode()) * HashFactor;
            return hash;
        }

    private:
        QStringView text_;
        std::uint32_t hash_;
    };

    explicit FlattenedRule(const QString &ruleLine);
    FlattenedRule(const FlattenedRule &) = delete;
    FlattenedRule &operator=(const FlattenedRule &) = delete;
    ~FlattenedRule();

    const QString &text() const { return text_; }

    bool isPresent(QStringView name) const { return text_.contains(name); }
    // Whether some component is exactly the name.
    bool hasComponent(const Name &name) const { return firstIndex(name).has_value(); }
    // The value of a declaration; none when it has none.
    std::optional<QStringView> value(const Name &name) const;
    // The value read as a whole number (leading digits, as TextForms reads
    // them), or the text; the absent value when there is none.
    int intValue(const Name &name, int absent = 0) const;
    QString textValue(const Name &name, const QString &absent = {}) const;

private:
    std::optional<qsizetype> firstIndex(const Name &name) const;

    QString text_;
    // Views into text_, which never changes.
    std::vector<QStringView> components_;
    // The first index of every component, in an open-addressed table (index
    // -1: free) with the component's hash beside it: a rule has a few
    // hundred components, each looked up about once.
    struct Slot {
        std::int32_t index;
        std::uint32_t hash;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> hashes_;

    // The buffers of the last rule this thread let go, taken by the next:
    // a page's thousands of rules do not each allocate (and free) buffers of
    // kilobytes, which makes the allocator sort all its small free blocks.
    struct Buffers {
        QString text;
        std::vector<QStringView> components;
        std::vector<Slot> table;
        std::vector<std::uint32_t> hashes;
    };
    static thread_local Buffers spare_;
};
