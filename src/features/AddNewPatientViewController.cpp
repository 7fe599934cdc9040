/*
 * Builds a ProfileForm for the animal kind and fixes its width.
 */
#include "AddNewPatientViewController.h"

AddNewPatientViewController::AddNewPatientViewController(QWidget *parent)
    : ProfileForm(ProfileRecord::Kind::Animal, parent)
{
    setObjectName(QStringLiteral("AddNewPatientViewController"));
    setFixedWidth(InterfaceWidth);
}
