/*
 * Announces user clicks as edits; setChecked() emits no clicked(), so showing a value stays
 * silent.
 */
#include "CheckBoxControl.h"

CheckBoxControl::CheckBoxControl(QWidget *parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::clicked, this, [this] { emit editSignals()->edited(); });
}
