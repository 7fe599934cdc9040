#include "app/ActionRouter.h"
#include "platform/CommandFamily.h"
#include "support/TestWait.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A responder that records the actions it received, by who it is.
class Responder : public QWidget {
    Q_OBJECT

public:
    explicit Responder(QString name, QStringList *log, QWidget *parent = nullptr)
        : QWidget(parent), name_(std::move(name)), log_(log)
    {
    }
    Q_INVOKABLE void shared() { log_->append(name_ + ":shared"); }
    Q_INVOKABLE void withSender(QObject *sender) { log_->append(name_ + ":" + sender->objectName()); }

private:
    QString name_;
    QStringList *log_;
};

class DelegateResponder : public QObject {
    Q_OBJECT

public:
    explicit DelegateResponder(QStringList *log) : log_(log) {}
    Q_INVOKABLE void shared() { log_->append("delegate:shared"); }
    Q_INVOKABLE void delegateOnly() { log_->append("delegate:only"); }

private:
    QStringList *log_;
};

// A responder that validates the items of its actions: enabled while it
// allows, titled as it says.
class ValidatingResponder : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void validated() {}
    Q_INVOKABLE bool validateMenuItem(QObject *item)
    {
        static_cast<QAction *>(item)->setText(QStringLiteral("Validated"));
        return allows;
    }

    bool allows = false;
};

// A family of commands of a responder, recording as the family; it
// validates its own items.
class RecordingFamily : public CommandFamily {
    Q_OBJECT

public:
    RecordingFamily(QObject &responder, QString name, QStringList *log)
        : CommandFamily(responder), name_(std::move(name)), log_(log)
    {
    }
    Q_INVOKABLE void shared() { log_->append(name_ + ":shared"); }
    Q_INVOKABLE void familyOnly(QObject *sender) { log_->append(name_ + ":" + sender->objectName()); }
    Q_INVOKABLE bool validateMenuItem(QObject *item)
    {
        static_cast<QAction *>(item)->setText(name_);
        return allows;
    }

    bool allows = true;

private:
    QString name_;
    QStringList *log_;
};

class DocumentResponder : public QObject {
    Q_OBJECT

public:
    explicit DocumentResponder(QStringList *log) : log_(log) {}
    Q_INVOKABLE void documentAction() { log_->append("document"); }

private:
    QStringList *log_;
};

// An action goes to the first of the focused widget and its parents, the
// front editor window, its document and the delegate that answers it.
TEST(ActionRouter, SendsToTheFirstResponderThatAnswers)
{
    QStringList log;
    DelegateResponder delegate(&log);
    ActionRouter router(&delegate);

    Responder page(QStringLiteral("page"), &log);
    Responder window(QStringLiteral("window"), &log);
    auto *field = new QLineEdit(&window);
    field->setObjectName(QStringLiteral("field"));
    window.show();
    field->setFocus();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == field; }));

    EXPECT_TRUE(router.sendAction(QStringLiteral("shared")));
    EXPECT_TRUE(router.sendAction(QStringLiteral("withSender"), field));
    EXPECT_EQ(router.targetForAction(QStringLiteral("documentAction")), nullptr);

    DocumentResponder document(&log);
    router.setFrontEditorWindow(&page, &document);
    EXPECT_EQ(router.responderChain(), (QList<QObject *>{field, &window, &page, &document, &delegate}));
    EXPECT_TRUE(router.sendAction(QStringLiteral("documentAction")));
    EXPECT_TRUE(router.sendAction(QStringLiteral("delegateOnly")));
    EXPECT_FALSE(router.sendAction(QStringLiteral("nobodyAnswers")));

    window.hide();
    field->clearFocus();
    EXPECT_TRUE(router.sendAction(QStringLiteral("shared")));
    EXPECT_EQ(log, (QStringList{"window:shared", "window:field", "document", "delegate:only", "page:shared"}));
}

// With a button of the window focused, the window's main responder still
// answers the selection's commands; a focused responder answers first, and
// a focused text field keeps the main responder out of reach.
TEST(ActionRouter, TheMainResponderAnswersBeforeTheWindowUnlessTheFocusAnswers)
{
    QStringList log;
    DelegateResponder delegate(&log);
    ActionRouter router(&delegate);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *canvas = new Responder(QStringLiteral("canvas"), &log);
    auto *button = new QPushButton(QStringLiteral("Swatch"));
    auto *focusedResponder = new Responder(QStringLiteral("field"), &log);
    layout->addWidget(canvas);
    layout->addWidget(button);
    layout->addWidget(focusedResponder);
    Responder page(QStringLiteral("page"), &log);
    router.setFrontEditorWindow(&page, nullptr, canvas);
    window.show();

    button->setFocus();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == button; }));
    EXPECT_EQ(router.responderChain(), (QList<QObject *>{button, &window, canvas, &page, &delegate}));
    EXPECT_TRUE(router.sendAction(QStringLiteral("shared")));

    focusedResponder->setFocusPolicy(Qt::StrongFocus);
    focusedResponder->setFocus();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == focusedResponder; }));
    EXPECT_TRUE(router.sendAction(QStringLiteral("shared")));

    auto *text = new QLineEdit;
    layout->addWidget(text);
    text->setFocus();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == text; }));
    EXPECT_EQ(router.responderChain(), (QList<QObject *>{text, &window, &page, &delegate}));

    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setFocus();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == canvas; }));
    EXPECT_EQ(router.responderChain(), (QList<QObject *>{canvas, &window, &page, &delegate}));
    EXPECT_EQ(log, (QStringList{"canvas:shared", "field:shared"}));
}

// Items and buttons send their action when used and are enabled only while
// somebody answers it; a menu checks its items as it opens.
TEST(ActionRouter, BoundItemsSendAndAreDisabledWhenNobodyAnswers)
{
    QStringList log;
    DelegateResponder delegate(&log);
    ActionRouter router(&delegate);

    QMenu menu;
    router.bind(&menu);
    QAction *answered = menu.addAction(QStringLiteral("Answered"));
    QAction *unanswered = menu.addAction(QStringLiteral("Unanswered"));
    QAction *plain = menu.addAction(QStringLiteral("Plain"));
    router.bind(answered, QStringLiteral("delegateOnly"));
    router.bind(unanswered, QStringLiteral("documentAction"));
    EXPECT_TRUE(answered->isEnabled());
    EXPECT_FALSE(unanswered->isEnabled());
    EXPECT_TRUE(plain->isEnabled());

    DocumentResponder document(&log);
    router.setFrontEditorWindow(nullptr, &document);
    emit menu.aboutToShow();
    EXPECT_TRUE(unanswered->isEnabled());
    unanswered->trigger();
    answered->trigger();

    QPushButton button;
    router.bind(&button, QStringLiteral("documentAction"));
    EXPECT_TRUE(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
    router.setFrontEditorWindow(nullptr, nullptr);
    router.validate(&button);
    EXPECT_FALSE(button.isEnabled());
    emit menu.aboutToShow();
    EXPECT_FALSE(unanswered->isEnabled());
    EXPECT_TRUE(plain->isEnabled());

    EXPECT_EQ(log, (QStringList{"document", "delegate:only", "document"}));
}

// The object answering an item's action validates the item further as the
// menu opens; items of other answerers are only checked for an answer.
TEST(ActionRouter, TheAnsweringObjectValidatesItsItems)
{
    QStringList log;
    DelegateResponder delegate(&log);
    ActionRouter router(&delegate);
    ValidatingResponder window;
    router.setFrontEditorWindow(&window, nullptr);

    QMenu menu;
    router.bind(&menu);
    QAction *own = menu.addAction(QStringLiteral("Own"));
    QAction *delegates = menu.addAction(QStringLiteral("Delegate's"));
    router.bind(own, QStringLiteral("validated"));
    router.bind(delegates, QStringLiteral("delegateOnly"));
    EXPECT_FALSE(own->isEnabled());
    EXPECT_EQ(own->text(), "Validated");

    window.allows = true;
    emit menu.aboutToShow();
    EXPECT_TRUE(own->isEnabled());
    EXPECT_TRUE(delegates->isEnabled());
    EXPECT_EQ(delegates->text(), "Delegate's");
}

// A responder's command families answer after the responder itself, in
// the order they were made, and before the next responder of the chain;
// an action sent to a named target reaches its families too, and the
// family that answers validates the item.
TEST(ActionRouter, AResponderAnswersBeforeItsFamiliesAndTheyBeforeTheNextResponder)
{
    QStringList log;
    DelegateResponder delegate(&log);
    ActionRouter router(&delegate);
    Responder window(QStringLiteral("window"), &log);
    DocumentResponder document(&log);
    auto *first = new RecordingFamily(window, QStringLiteral("first"), &log);
    new RecordingFamily(window, QStringLiteral("second"), &log);
    new RecordingFamily(document, QStringLiteral("document's"), &log);
    router.setFrontEditorWindow(&window, &document);

    QObject sender;
    sender.setObjectName(QStringLiteral("item"));
    EXPECT_EQ(router.targetForAction(QStringLiteral("shared")), &window);
    EXPECT_EQ(router.targetForAction(QStringLiteral("familyOnly")), first);
    EXPECT_TRUE(router.sendAction(QStringLiteral("familyOnly"), &sender));
    EXPECT_TRUE(ActionRouter::sendActionTo(&document, QStringLiteral("familyOnly"), &sender));
    EXPECT_TRUE(ActionRouter::sendActionTo(&document, QStringLiteral("documentAction")));
    EXPECT_FALSE(ActionRouter::sendActionTo(&document, QStringLiteral("delegateOnly")));
    EXPECT_EQ(log, (QStringList{"first:item", "document's:item", "document"}));

    QMenu menu;
    router.bind(&menu);
    QAction *item = menu.addAction(QStringLiteral("RecordingFamily's"));
    router.bind(item, QStringLiteral("familyOnly"));
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), "first");
    first->allows = false;
    emit menu.aboutToShow();
    EXPECT_FALSE(item->isEnabled());

    delete first;
    emit menu.aboutToShow();
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), "second");
}

} // namespace

#include "ActionRouterTest.moc"
