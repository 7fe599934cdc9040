#include "SiteWindowFixture.h"

#include "editor/ActionBinding.h"
#include "editor/EditorToolbar.h"
#include "editor/FormPreferences.h"
#include "editor/SKTWindowController.h"

#include <QAction>

namespace {

// Bound items carry their actions, as the application's router gives them.
class NamingBinding : public ActionBinding {
public:
    void bind(QAction *item, const QString &action) override { item->setProperty(ActionProperty, action); }
};

// What the form rule shows: the form commands' menu items, and the
// toolbar's Preview.
struct FormCommands {
    bool formSettingsShown;
    bool formSettingsEnabled;
    bool previewEnabled;

    bool operator==(const FormCommands &) const = default;
};

std::ostream &operator<<(std::ostream &out, const FormCommands &c)
{
    return out << "{form settings shown " << c.formSettingsShown << ", enabled " << c.formSettingsEnabled
               << ", preview enabled " << c.previewEnabled << "}";
}

FormCommands validated(SKTWindowController &window)
{
    QAction formSettings;
    formSettings.setProperty(ActionBinding::ActionProperty, QStringLiteral("showFormPreferences"));
    const bool enabled = validatedByTheWindow(window, &formSettings);
    return {formSettings.isVisible(), enabled, validatedByTheWindow(window, window.toolbar()->item("Preview"))};
}

constexpr FormCommands kFormPage{true, true, false};
constexpr FormCommands kOrdinaryPage{false, false, true};

class FormPagesTest : public EditorWindowTest {
protected:
    NamingBinding binding;
    ScopedSeam<ActionBinding> bindingSeam{&binding};
};

// Form pages are those of the type "calvent" or published as "php": their
// form commands show and are enabled, their Preview is off; any other page
// hides the form commands and previews.
TEST_F(FormPagesTest, FormCommandsShowExactlyOnFormPages)
{
    struct Case {
        const char *type;
        const char *extension;
        FormCommands expected;
    };
    const Case cases[] = {
        {"vorezevu", "html", kOrdinaryPage},
        {"vorezevu", "php", kFormPage},
        {"", "php", kFormPage},
        {"calvent", "html", kFormPage},
        {"calvent", "php", kFormPage},
    };
    SKTWindowController window(&document);
    ScopedSeam<DocumentWindowServices> windowSeam(&window);
    ASSERT_NE(window.toolbar()->item("Preview"), nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " page as " + c.extension);
        document.location().pageFileType = QString::fromLatin1(c.type);
        document.location().pageFileExtension = QString::fromLatin1(c.extension);
        EXPECT_EQ(validated(window), c.expected);
        EXPECT_EQ(window.formPreferences()->menuState().showsAddFormObjects, c.expected.formSettingsShown);
        EXPECT_EQ(DocumentWindowServices::current().showAddFormObjects(&document), c.expected.formSettingsShown);
        EXPECT_FALSE(DocumentWindowServices::current().showAddFormObjects(nullptr)) << "no window for no page";
    }
}

class FormPageSwitchingTest : public SiteWindowTest {
protected:
    NamingBinding binding;
    ScopedSeam<ActionBinding> bindingSeam{&binding};
};

// Going from page to page in a site, the form commands follow the page shown.
TEST_F(FormPageSwitchingTest, TheFormCommandsFollowThePageShown)
{
    addPage("a", "Alpha", 10);
    addPage("contact", "Contact", 20, {}, "calvent");
    openSite("a.vorezevu");
    EXPECT_EQ(validated(*window), kOrdinaryPage);

    QTest::mouseClick(button("contact.calvent"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(shownPage(), "contact.calvent");
    EXPECT_EQ(validated(*window), kFormPage);

    QTest::mouseClick(button("a.vorezevu"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(shownPage(), "a.vorezevu");
    EXPECT_EQ(validated(*window), kOrdinaryPage);
}

} // namespace
