/*
 * Holds fixed tables that pair a sheet description with a paper name, one table per kind of print
 * product. A row's position is its place in the pop-up, so inserting or moving a row changes what
 * the user sees. The same description can stand in two tables with different papers: the 4 x 6
 * post card is on "4 x 6" among the flyers but on "na-letter" among the e-cards. The paper
 * therefore has to be taken from the chosen row, not looked up by description across the tables.
 */
#pragma once

// The print templates built into the print editions, in the order their
// pop-ups show them: each names a catalogue sheet by its print description
// and gives the paper it is printed on. Brand and number are empty.
namespace PrintTemplateTables {

// One row of a table, filled by position: description first, then paper. Both members have the
// same type, so a row with the two swapped still compiles. The arrays carry no end marker; their
// length is part of their type, so a range-based for covers them, while a plain pointer to the
// first row loses the count.
struct Entry {
    // Has to equal the catalogue sheet's print description character for character, including
    // spaces, hyphens and inch marks, because PrintServices::grabLabelHelper looks for an equal
    // text and gives null when there is none. It points to a string literal, which lives as long
    // as the program and must not be freed.
    const char *description;
    // Uses the same spelling that LabelTemplateFile produces for letter paper, "na-letter" rather
    // than "US Letter". Compare it as text: == on two of these pointers compares addresses, not
    // characters.
    const char *paper;
};

// Flyers and posters.
inline constexpr Entry kFlyerTemplates[] = {
    {"US Letter - Landscape", "na-letter"},
    {"US Letter - Portrait", "na-letter"},
    {"US Legal - Landscape", "na-legal"},
    {"US Legal - Portrait", "na-legal"},
    {"Tabloid - Landscape", "Tabloid"},
    {"Tabloid - Portrait", "Tabloid"},
    {"Tabloid Oversize - Landscape", "Tabloid-Oversize"},
    {"Tabloid Oversize - Portrait", "Tabloid-Oversize"},
    {"A3 - Landscape", "A3"},
    {"A3 - Portrait", "A3"},
    {"A4 - Landscape", "A4"},
    {"A4 - Portrait", "A4"},
    {"A5 - Landscape", "A5"},
    {"A5 - Portrait", "A5"},
    {"B5 - Landscape", "B5"},
    {"B5 - Portrait", "B5"},
    {"Post Card - 4\" x 6\"", "4 x 6"},
    {"Post Card - 5\" x 7\"", "5 x 7"},
    {"Post Card - 6\" x 9\"", "6 x 9"},
    {"Post Card - 6\" x 11\"", "6 x 11"},
};

// Folded greeting cards.
inline constexpr Entry kFoldingCardTemplates[] = {
    {"Card - Letter Sheet Horizontal Half Fold (8.5\" x 5.5\")", "na-letter"},
    {"Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")", "na-letter"},
    {"Card - Letter Sheet Horizontal Quarter Fold (5.5\" x 4.25\")", "na-letter"},
    {"Card - Letter Sheet Vertical Quarter Fold (4.25\" x 5.5\")", "na-letter"},
    {"Card - A4 Sheet Horizontal Half Fold (8.3\" x 5.85\")", "A4"},
    {"Card - A4 Sheet Vertical Half Fold (5.85\" x 8.3\")", "A4"},
    {"Card - A4 Sheet Horizontal Quarter Fold (5.85\" x 4.15\")", "A4"},
    {"Card - A4 Sheet Vertical Quarter Fold (4.15\" x 5.85\")", "A4"},
    {"Card - A5 Sheet Horizontal Half Fold (8.3\" x 2.9\")", "A5"},
    {"Card - A5 Sheet Vertical Half Fold (4.15\" x 5.8\")", "A5"},
    {"Card - A5 Sheet Horizontal Quarter Fold (4.15\" x 2.9\")", "A5"},
    {"Card - A5 Sheet Vertical Quarter Fold (2.9\" x 4.15\")", "A5"},
};

// Pages of the PDF author.
inline constexpr Entry kManualTemplates[] = {
    {"US Letter - Portrait HD", "na-letter"},
    {"US Letter - Landscape HD", "na-letter"},
    {"US Legal - Portrait HD", "na-legal"},
    {"US Legal - Landscape HD", "na-legal"},
    {"A4 - Portrait HD", "A4"},
    {"A4 - Landscape HD", "A4"},
    {"US Letter - Portrait - 72 DPI", "na-letter"},
    {"US Letter - Landscape - 72 DPI", "na-letter"},
    {"US Legal - Portrait - 72 DPI", "na-legal"},
    {"US Legal - Landscape - 72 DPI", "na-legal"},
    {"A4 - Portrait - 72 DPI", "A4"},
    {"A4 - Landscape - 72 DPI", "A4"},
    {"3.5\" x 4.3\" HD", "na-letter"},
    {"4.3\" x 3.5\" HD", "na-letter"},
    {"4.25\" x 5.5\" HD", "na-letter"},
    {"5.5\" x 4.25\" HD", "na-letter"},
    {"4.15\" x 5.85\" HD", "A4"},
    {"5.85\" x 4.15\" HD", "A4"},
    {"5\" x 7\" HD", "na-letter"},
    {"7\" x 5\" HD", "na-letter"},
    {"5.5\" x 8.5\" HD", "na-letter"},
    {"8.5\" x 5.5\" HD", "na-letter"},
    {"6\" x 11\" HD", "na-letter"},
    {"11\" x 6\" HD", "na-letter"},
    {"4.75\" x 4.75\" HD", "na-letter"},
    {"6\" x 6\" HD", "na-letter"},
    {"7\" x 7\" HD", "na-letter"},
    {"8\" x 8\" HD", "na-letter"},
    {"12\" x 12\" HD", "na-letter"},
};

// Business cards.
inline constexpr Entry kBusinessCardTemplates[] = {
    {"Business Card - 10 Per Letter Sheet", "na-letter"},
    {"Business Card - 10 Per Letter Sheet With Center Margin", "na-letter"},
    {"Business Card - 8 Per Letter Sheet", "na-letter"},
    {"Business Card - 10 Per A4 Sheet", "A4"},
    {"Business Card - 8 Per A4 Sheet", "A4"},
    {"Business Card - 10 Portrait Per Letter Sheet", "na-letter"},
    {"Business Card - 10 Portrait Per Letter Sheet With Center Margin", "na-letter"},
    {"Business Card - 8 Portrait Per Letter Sheet", "na-letter"},
    {"Business Card - 10 Portrait Per A4 Sheet", "A4"},
    {"Business Card - 8 Portrait Per A4 Sheet", "A4"},
};

// E-cards and post cards.
inline constexpr Entry kECardTemplates[] = {
    {"Post Card - 4\" x 6\"", "na-letter"},
    {"Post Card - 5\" x 7\"", "na-letter"},
    {"Post Card - 6\" x 9\"", "A4"},
    {"Post Card - 6\" x 11\"", "A4"},
};

// Envelopes.
inline constexpr Entry kEnvelopeTemplates[] = {
    {"Envelope #10 4.125\" x 9.5\"", "na-number-10-envelope"},
    {"Envelope DL 4.4\" x 8.8\"", "iso-designated-long-envelope"},
    {"Monarch 3.875\" x 7.5\"", "monarch-envelope"},
    {"Envelope #9 3.875\" x 8.875\"", "na-number-9-envelope"},
};

} // namespace PrintTemplateTables
