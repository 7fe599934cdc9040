/*
 * Puts a person-kind ProfileForm into a window-modal dialog and swaps its label and button texts
 * for translations before the height is taken from the size hint, so the height fits the
 * translated texts.
 */
#include "AddNewHumanPatientViewController.h"

#include "ProfileForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AddNewHumanPatientViewController::AddNewHumanPatientViewController(QWidget *window)
    : QDialog(window), form_(new ProfileForm(ProfileRecord::Kind::Person, this))
{
    setObjectName(QStringLiteral("AddNewHumanPatientViewController"));
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);
    windowDidLoad();
    resize(InterfaceWidth, sizeHint().height());
}

void AddNewHumanPatientViewController::windowDidLoad()
{
    // The text on screen is itself the lookup key, and translate() returns it unchanged when no
    // translation exists.
    const auto translated = [](const QString &source) {
        return QCoreApplication::translate(TranslationContext, source.toUtf8().constData());
    };
    for (QLabel *label : form_->labels())
        label->setText(translated(label->text()));
    for (QPushButton *button : {form_->saveButton(), form_->cancelButton()})
        button->setText(translated(button->text()));
}
