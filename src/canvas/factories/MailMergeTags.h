#pragma once

#include <QLatin1String>
#include <QPointF>
#include <QString>

class FactoryCanvas;
class SKTText;

// The placeholders that mail merge replaces with a contact's values when
// label and card sheets print: one tag per text box, or the whole address
// block, each a text box in a group of its own sized by the edition's font
// size.
class MailMergeTags {
public:
    static constexpr QLatin1String FirstName{"[FIRST_NAME]"};
    static constexpr QLatin1String LastName{"[LAST_NAME]"};
    static constexpr QLatin1String CompanyName{"[COMPANY_NAME]"};
    static constexpr QLatin1String Title{"[TITLE]"};
    static constexpr QLatin1String JobTitle{"[JOB_TITLE]"};
    static constexpr QLatin1String Email{"[EMAIL]"};
    static constexpr QLatin1String Phone{"[PHONE]"};
    static constexpr QLatin1String Street{"[STREET]"};
    static constexpr QLatin1String Country{"[COUNTRY]"};
    static constexpr QLatin1String City{"[CITY]"};
    static constexpr QLatin1String Zipcode{"[ZIPCODE]"};
    static constexpr QLatin1String State{"[STATE]"};
    static constexpr QLatin1String FullAddress{"[TITLE] [FIRST_NAME] [LAST_NAME]\n[JOB_TITLE]\n[COMPANY_NAME]\n"
                                               "[STREET]\n[CITY] [STATE] [ZIPCODE]"};

    explicit MailMergeTags(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The tag's box 10 by 3 font sizes at (55, 10) from the point, cut to
    // whole numbers.
    SKTText *addPersonalizationTag(const QString &tag, const QPointF &point);
    // The tag 100 points into the part of the page in view.
    SKTText *addPersonalizationTagInView(const QString &tag);
    // The address block, 20 by 7 font sizes, 10 points into the part of the
    // page in view.
    SKTText *addPerson_FullAddress();
    // The address block dropped at the point: three quarters of the canvas
    // wide, 0.6 of it high, its font growing with the canvas width, in no
    // group.
    SKTText *addFullAddress_drag(const QPointF &point);

private:
    FactoryCanvas &canvas_;
};
