/*
 * Supplies fixed text-box presets and colour swatch lists, picked by an enum value. The constants
 * are built once at program start, in the order they stand; textPalette copies them into a new
 * TextPalette on each call, while colorPalette hands out references to lists that live as long as
 * the program. Entry i of the texts, fonts, text colours and fill colours describes one box, so
 * the lists of a preset are edited together. Neither method may be called from the static
 * initialisers of another source file, since the constants may not be built yet at that time.
 */
#include "EditionPalettes.h"

namespace {

// Each dark colour once as text on white and once as a fill under white text.
const QStringList kStandardTextColors{"555555", "FFFFFF", "8B0000", "FFFFFF", "FF8C00",
                                      "FFFFFF", "4682B4", "FFFFFF", "228B22", "FFFFFF"};
// Entry i goes with entry i of the text colours: entry 0 is 555555 on FFFFFF and entry 1 the same
// pair swapped, so five dark colours make ten boxes. A change to one list needs the matching
// change in the other, or text can end up in the colour of its own fill.
const QStringList kStandardFillColors{"FFFFFF", "555555", "FFFFFF", "8B0000", "FFFFFF",
                                      "FF8C00", "FFFFFF", "4682B4", "FFFFFF", "228B22"};
const QStringList kWarmTextColors{"555555", "D2691E", "FFFFFF", "FFFFFF", "FFFFFF",
                                  "241301", "FFFFFF", "FFFFFF", "241301", "FFFFFF"};
// Read against the warm text colours by index: entry 1 is D2691E on FDF5E6, and entry 7 uses
// D2691E again as the fill under FFFFFF. The lighter fills BDB76B and F0F8FF at entries 5 and 8 go
// with the dark text 241301, as white text would have little contrast there.
const QStringList kWarmFillColors{"FFFFFF", "FDF5E6", "737274", "840808", "778899",
                                  "BDB76B", "8B4513", "D2691E", "F0F8FF", "000000"};

const QString kPlaceholderSample = QStringLiteral("abc");
// Must stay above kPatientCategories, whose initialiser reads it through categories(): constants
// in one source file are built in order of definition, so a later one would still be unbuilt.
const QString kNoteCategory = QStringLiteral("Note Category");

// Six named categories, then four free ones.
QStringList categories(const QStringList &named)
{
    QStringList texts = named;
    // Six names gain four fillers to reach ten, the length of the text and fill colour lists; a
    // list of ten or more names comes back unchanged.
    while (texts.size() < 10)
        texts.append(kNoteCategory);
    return texts;
}

QStringList tenTimes(const QString &text) { return QStringList(10, text); }

const QStringList kPatientCategories = categories(
    {"Visit Notes", "Allergy", "Diagnosis", "Prescription", "Medical Conditions", "Observations"});

// 140 colours: greys, then the colour circle from pink round to red.
const QStringList kColors140{
    "CLEAR0", "FFFFFF", "F5F5F5", "DCDCDC", "D3D3D3", "C0C0C0", "555555", "808080", "696969", "000000",
    "FFB6C1", "FFC0CB", "DC143C", "FFF0F5", "DB7093", "FF69B4", "FF1493", "C71585", "DA70D6", "D8BFD8",
    "DDA0DD", "EE82EE", "FF00FF", "8B008B", "800080", "BA55D3", "9400D3", "9932CC", "4B0082", "8A2BE2",
    "9370DB", "7B68EE", "6A5ACD", "483D8B", "E6E6FA", "F8F8FF", "0000FF", "0000CD", "191970", "00008B",
    "000080", "4169E1", "6495ED", "B0C4DE", "778899", "708090", "1E90FF", "F0F8FF", "4682B4", "87CEFA",
    "87CEEB", "00BFFF", "ADD8E6", "B0E0E6", "5F9EA0", "F0FFFF", "E0FFFF", "AFEEEE", "00FFFF", "00CED1",
    "2F4F4F", "008B8B", "008080", "48D1CC", "20B2AA", "40E0D0", "7FFFD4", "66CDAA", "00FA9A", "F5FFFA",
    "00FF7F", "3CB371", "2E8B57", "F0FFF0", "90EE90", "98FB98", "8FBC8F", "32CD32", "00FF00", "228B22",
    "008000", "006400", "7FFF00", "7CFC00", "ADFF2F", "556B2F", "9ACD32", "6B8E23", "F5F5DC", "FAFAD2",
    "FFFFF0", "FFFFE0", "FFFF00", "808000", "BDB76B", "FFFACD", "EEE8AA", "F0E68C", "FFD700", "FFF8DC",
    "DAA520", "B8860B", "FFFAF0", "FDF5E6", "F5DEB3", "FFE4B5", "FFA500", "FFEFD5", "FFEBCD", "FFDEAD",
    "FAEBD7", "D2B48C", "DEB887", "FFE4C4", "FF8C00", "FAF0E6", "CD853F", "FFDAB9", "F4A460", "D2691E",
    "8B4513", "FFF5EE", "A0522D", "FFA07A", "FF7F50", "FF4500", "E9967A", "FF6347", "FFE4E1", "FA8072",
    "FFFAFA", "F08080", "BC8F8F", "CD5C5C", "FF0000", "A52A2A", "B22222", "8B0000", "800000", "CC0000",
};

// 544 colours: the colour circle (entries 1 to 421, each base colour followed
// by its lighter-to-darker shades), eight muted tones, neutrals, a grey ramp.
const QStringList kColors544{
    "CLEAR0", "B0171F", "DC143C", "FFB6C1", "FFAEB9", "EEA2AD", "CD8C95", "8B5F65", "FFC0CB", "FFB5C5",
    "EEA9B8", "CD919E", "8B636C", "DB7093", "FF82AB", "EE799F", "CD6889", "8B475D", "FFF0F5", "EEE0E5",
    "CDC1C5", "8B8386", "B03060", "FF34B3", "EE30A7", "CD2990", "8B1C62", "FF69B4", "FF6EB4", "EE6AA7",
    "CD6090", "8B3A62", "FF1493", "EE1289", "CD1076", "8B0A50", "C71585", "A0116B", "D02090", "FF3E96",
    "EE3A8C", "CD3278", "8B2252", "DA70D6", "FF83FA", "EE7AE9", "CD69C9", "8B4789", "FF00FF", "EE00EE",
    "CD00CD", "8B008B", "EE82EE", "BF69BF", "DDA0DD", "FFBBFF", "EEAEEE", "CD96CD", "8B668B", "D8BFD8",
    "FFE1FF", "EED2EE", "CDB5CD", "8B7B8B", "800080", "670067", "BA55D3", "E066FF", "D15FEE", "B452CD",
    "7A378B", "9400D3", "7700AA", "9932CC", "BF3EFF", "B23AEE", "9A32CD", "68228B", "A020F0", "9B30FF",
    "912CEE", "7D26CD", "551A8B", "4B0082", "3C0069", "8A2BE2", "6F23B6", "9370DB", "AB82FF", "9F79EE",
    "8968CD", "5D478B", "7B68EE", "6354BF", "483D8B", "3A3170", "8470FF", "6A5ACD", "836FFF", "7A67EE",
    "6959CD", "473C8B", "F8F8FF", "C7C7CD", "E6E6FA", "B9B9C9", "191970", "14145A", "000080", "000067",
    "0000FF", "0000EE", "0000CD", "00008B", "4169E1", "4876FF", "436EEE", "3A5FCD", "27408B", "6495ED",
    "5078BF", "B0C4DE", "CAE1FF", "BCD2EE", "A2B5CD", "6E7B8B", "708090", "C6E2FF", "B9D3EE", "9FB6CD",
    "6C7B8B", "5A6774", "778899", "606D7B", "1E90FF", "1C86EE", "1874CD", "104E8B", "F0F8FF", "4682B4",
    "63B8FF", "5CACEE", "4F94CD", "36648B", "87CEFA", "B0E2FF", "A4D3EE", "8DB6CD", "607B8B", "87CEEB",
    "87CEFF", "7EC0EE", "6CA6CD", "4A708B", "00BFFF", "00B2EE", "009ACD", "00688B", "ADD8E6", "BFEFFF",
    "B2DFEE", "9AC0CD", "68838B", "B0E0E6", "5F9EA0", "98F5FF", "8EE5EE", "7AC5CD", "53868B", "00CED1",
    "F0FFFF", "E0EEEE", "C1CDCD", "838B8B", "2F4F4F", "97FFFF", "8DEEEE", "79CDCD", "528B8B", "AFEEEE",
    "BBFFFF", "AEEEEE", "96CDCD", "668B8B", "00FFFF", "00EEEE", "00CDCD", "008B8B", "E0FFFF", "D1EEEE",
    "B4CDCD", "7A8B8B", "008080", "48D1CC", "20B2AA", "40E0D0", "00F5FF", "00E5EE", "00C5CD", "00868B",
    "7FFFD4", "76EEC6", "66CDAA", "458B74", "00FA9A", "F5FFFA", "00FF7F", "00EE76", "00CD66", "008B45",
    "3CB371", "2E8B57", "54FF9F", "4EEE94", "43CD80", "F0FFF0", "E0EEE0", "C1CDC1", "838B83", "006400",
    "8FBC8F", "C1FFC1", "B4EEB4", "9BCD9B", "698B69", "98FB98", "9AFF9A", "90EE90", "7CCD7C", "548B54",
    "00FF00", "00EE00", "00CD00", "008B00", "32CD32", "228B22", "008000", "7CFC00", "7FFF00", "76EE00",
    "66CD00", "458B00", "ADFF2F", "556B2F", "CAFF70", "BCEE68", "A2CD5A", "6E8B3D", "6B8E23", "C0FF3E",
    "B3EE3A", "9ACD32", "698B22", "FFFFF0", "EEEEE0", "CDCDC1", "8B8B83", "FAFAD2", "FFFFE0", "EEEED1",
    "CDCDB4", "8B8B7A", "FFFF00", "EEEE00", "CDCD00", "8B8B00", "F5F5DC", "808000", "BDB76B", "EEE8AA",
    "F0E68C", "FFF68F", "EEE685", "CDC673", "8B864E", "FFFACD", "EEE9BF", "CDC9A5", "8B8970", "FFD700",
    "EEC900", "CDAD00", "8B7500", "EEDD82", "FFEC8B", "EEDC82", "CDBE70", "8B814C", "FFF8DC", "EEE8CD",
    "CDC8B1", "8B8878", "DAA520", "FFC125", "EEB422", "CD9B1D", "8B6914", "B8860B", "FFB90F", "EEAD0E",
    "CD950C", "8B6508", "FFFAF0", "FDF5E6", "F5DEB3", "FFE7BA", "EED8AE", "CDBA96", "8B7E66", "FFA500",
    "EE9A00", "CD8500", "8B5A00", "FFE4B5", "FFEFD5", "FFEBCD", "FFDEAD", "EECFA1", "CDB38B", "8B795E",
    "D2B48C", "FFA54F", "EE9A49", "CD853F", "8B5A2B", "FAEBD7", "FFEFDB", "EEDFCC", "CDC0B0", "8B8378",
    "DEB887", "FFD39B", "EEC591", "CDAA7D", "8B7355", "FF8C00", "FF7F00", "EE7600", "CD6600", "8B4500",
    "FFE4C4", "EED5B7", "CDB79E", "8B7D6B", "FAF0E6", "FFDAB9", "EECBAD", "CDAF95", "8B7765", "F4A460",
    "D2691E", "FF7F24", "EE7621", "CD661D", "8B4513", "FFF5EE", "EEE5DE", "CDC5BF", "8B8682", "A0522D",
    "FF8247", "EE7942", "CD6839", "8B4726", "FFA07A", "EE9572", "CD8162", "8B5742", "FF4500", "EE4000",
    "CD3700", "8B2500", "FF7F50", "FF7256", "EE6A50", "CD5B45", "8B3E2F", "E9967A", "FF6347", "EE5C42",
    "CD4F39", "8B3626", "FA8072", "FF8C69", "EE8262", "CD7054", "8B4C39", "FFE4E1", "EED5D2", "CDB7B5",
    "8B7D7B", "FFFAFA", "EEE9E9", "CDC9C9", "8B8989", "BC8F8F", "FFC1C1", "EEB4B4", "CD9B9B", "8B6969",
    "CD5C5C", "FF6A6A", "EE6363", "CD5555", "8B3A3A", "B22222", "FF3030", "EE2C2C", "CD2626", "8B1A1A",
    "A52A2A", "FF4040", "EE3B3B", "CD3333", "8B2323", "F08080", "800000", "CC0000", "FF0000", "EE0000",
    "CD0000", "8B0000", "8E388E", "7171C6", "7D9EC0", "388E8E", "71C671", "8E8E38", "C5C1AA", "C67171",
    "000000", "555555", "515151", "5B5B5B", "848484", "8E8E8E", "AAAAAA", "B7B7B7", "C1C1C1", "EAEAEA",
    "F4F4F4", "FFFFFF", "F5F5F5", "DCDCDC", "D3D3D3", "C0C0C0", "A9A9A9", "808080", "696969", "FCFCFC",
    "FAFAFA", "F7F7F7", "F2F2F2", "F0F0F0", "EDEDED", "EBEBEB", "E8E8E8", "E5E5E5", "E3E3E3", "E0E0E0",
    "DEDEDE", "DBDBDB", "D9D9D9", "D6D6D6", "D4D4D4", "D1D1D1", "CFCFCF", "CCCCCC", "C9C9C9", "C7C7C7",
    "C4C4C4", "C2C2C2", "BFBFBF", "BDBDBD", "BABABA", "B8B8B8", "B5B5B5", "B3B3B3", "B0B0B0", "ADADAD",
    "ABABAB", "A8A8A8", "A6A6A6", "A3A3A3", "A1A1A1", "9E9E9E", "9C9C9C", "999999", "969696", "949494",
    "919191", "8F8F8F", "8C8C8C", "8A8A8A", "878787", "858585", "828282", "7F7F7F", "7D7D7D", "7A7A7A",
    "787878", "757575", "737373", "707070", "6E6E6E", "6B6B6B", "666666", "636363", "616161", "5E5E5E",
    "5C5C5C", "595959", "575757", "545454", "525252", "4F4F4F", "4D4D4D", "4A4A4A", "474747", "454545",
    "424242", "404040", "3D3D3D", "3B3B3B", "383838", "363636", "333333", "303030", "2E2E2E", "2B2B2B",
    "292929", "262626", "242424", "212121", "1F1F1F", "1C1C1C", "1A1A1A", "171717", "141414", "121212",
    "0F0F0F", "0D0D0D", "0A0A0A", "505050",
};

// The 551-colour list repeats seven colours of the 544 at these positions of
// the longer list.
struct Repeat {
    // The index the colour has in the finished list of 551, not in the list of 544.
    int position;
    const char *color;
};
// Positions must rise. Each insertion moves the later entries up by one, so a position is final
// only if all smaller ones are already filled. The last, 550, equals the length after six
// insertions (544 + 6) and so appends; tried first, it would lie past the end of the list.
constexpr Repeat kRepeatsOf551[] = {{225, "800000"}, {259, "808000"}, {424, "800000"}, {455, "F5F5F5"},
                                    {510, "696969"}, {548, "808080"}, {550, "303030"}};

QStringList colors551()
{
    QStringList colors = kColors544;
    // The first step puts 800000 at 225 and moves 98FB98 from there to 226; after the seventh the
    // list ends in 808080, 505050, 303030.
    for (const Repeat &repeat : kRepeatsOf551)
        colors.insert(repeat.position, QString::fromLatin1(repeat.color));
    return colors;
}

} // namespace

TextPalette EditionPalettes::textPalette(Text palette)
{
    switch (palette) {
    // Each font stands twice in a row, which matches the colour lists: a font appears once as dark
    // text on white and once as white text on the dark fill.
    case Text::P1:
        return {tenTimes(kPlaceholderSample),
                {"Poiret One", "Poiret One", "Actor", "Actor", "Cabin", "Cabin", "Mate SC", "Mate SC", "Raleway",
                 "Raleway"},
                kStandardTextColors,
                kStandardFillColors};
    case Text::P2:
        return {tenTimes(kPlaceholderSample),
                {"Helvetica Neue", "Helvetica Neue", "Impact", "Impact", "Heiti TC", "Heiti TC", "Futura", "Futura",
                 "Gill Sans", "Gill Sans"},
                kStandardTextColors,
                kStandardFillColors};
    case Text::P3:
        return {tenTimes(kPlaceholderSample),
                {"Marlett", "Impact", "Noteworthy", "Stencil", "Caflisch Script Pro", "Heiti TC", "Phosphate",
                 "Nanum Brush Script", "PilGi", "Rosewood Std"},
                kStandardTextColors,
                kStandardFillColors};
    // The closing true marks the texts as keys of localised strings, so a caller has to look them
    // up before showing them. Rewording kPatientCategories breaks that lookup unless the keys of
    // the strings change with it.
    case Text::P4:
        return {kPatientCategories, tenTimes(QStringLiteral("Helvetica Neue")), kStandardTextColors,
                kStandardFillColors, true};
    // Same texts as P4, but the flag keeps its default false and the font and colour lists are
    // empty, so the number of texts must not serve as an index bound for the other lists.
    case Text::P5:
        return {kPatientCategories, {}, {}, {}};
    case Text::P6:
        return {categories({"Booster Shots", "Vaccines", "Annual Health Check", "Blood Test", "Surgeries",
                            "Minor Procedures"}),
                tenTimes(QStringLiteral("Heiti TC")), kWarmTextColors, kWarmFillColors};
    case Text::P7:
        return {categories({"Attendance", "Classes", "Grades and Assessment", "Discipline Records",
                            "Communications", "Special Notes"}),
                tenTimes(QStringLiteral("Heiti TC")), kWarmTextColors, kWarmFillColors};
    }
    // Reached just by a value outside the enum; the caller then gets four empty lists.
    return {};
}

const QStringList &EditionPalettes::colorPalette(Colour palette)
{
    // Built on the first call, whichever palette is asked for, and kept until the program ends, so
    // the returned reference stays valid. Returning colors551() directly would leave a reference
    // to a dead temporary.
    static const QStringList colors551List = colors551();
    switch (palette) {
    case Colour::C140:
        return kColors140;
    case Colour::C544:
        return kColors544;
    // An index means a colour just together with its palette: entries 0 to 224 agree with C544,
    // but entry 225 is 800000 here and 98FB98 there.
    case Colour::C551:
        return colors551List;
    }
    // Fallback for a value outside the enum: a reference needs a real list to point to.
    return kColors140;
}
