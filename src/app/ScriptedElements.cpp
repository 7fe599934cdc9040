#include "ScriptedElements.h"

#include "canvas/factories/LineFactory.h"
#include "canvas/factories/TextBoxFactory.h"
#include "document/PageScripting.h"

QVariantMap ScriptedElements::asMadeFromMenu(const QString &key, const QVariantMap &given)
{
    QVariantMap made;
    if (key == PageScripting::TextAreasKey)
        made = TextBoxFactory::textBoxProperties(TextBoxFactory::plainTextBox());
    else if (key == PageScripting::LinesKey)
        made = LineFactory::lineProperties(LineFactory::menuLine(LineFactory::Solid, {}));
    else
        return given;
    made.insert(given);
    return made;
}
