/*
 * Builds the records of a form's fields and ties option labels to their buttons. Each builder
 * hands its frame, kind, border and colours to one shared helper and then adds what sets its field
 * apart, so a change in the helper reaches every kind. Nothing is kept between calls: records
 * belong together only through equal form and option tags, found by walking the list the caller
 * passes. Tags therefore have to be set on the records before a sync can pair them.
 */
#include "FormFieldRecords.h"

#include "TextTypes.h"

#include "model/core/SKTGraphic.h"

#include <algorithm>

namespace {

constexpr QLatin1String kFieldColor{"4f4c4c"};
constexpr QLatin1String kSubmitColor{"808080"};
constexpr QLatin1String kWhiteHex{"FFFFFF"};
constexpr QLatin1String kFieldFont{"Actor"};
constexpr QLatin1String kSubmitFont{"Anton"};
constexpr QLatin1String kSolidBorder{"solid"};
constexpr QLatin1String kNoBorder{"none"};
constexpr int kFieldFontSize = 14;
constexpr int kSubmitFontSize = 18;
// Check boxes and radio buttons show no text.
constexpr int kButtonFontSize = 1;
constexpr int kButtonSide = SKTGraphic::OptionButtonSide;
constexpr int kRadioCornerRadius = 7;
constexpr int kSubmitWidth = 120;
constexpr int kSubmitHeight = 45;
constexpr int kLabelWidth = 300;
constexpr int kBotCheckerLabelWidth = 110;
constexpr int kLabelHeight = 40;

const QColor kDarkGrey(85, 85, 85);

// What every field shares: its frame, kind, border, and the colour texts of
// its text and border (colorHex) and its fill.
myTextViewPointer fieldRecord(const QRectF &frame, const std::optional<QString> &formType, const QColor &background,
                              const QString &colorHex, const QString &border, const QString &fill)
{
    auto record = std::make_shared<myTextView>(frame);
    record->setTextType(QString(TextTypes::Text));
    record->setFormType(formType);
    record->textView().setBackgroundColor(background);
    // The view's colour and the colour text are separate values and differ here: 85, 85, 85 in the
    // view against 4f4c4c, which is 79, 76, 76, in the text. Changing one does not change the
    // other.
    record->textView().setTextColor(kDarkGrey);
    record->textView().setBorderLine(border);
    // A drawn border is at least 1 wide; the field has that width before it
    // is first drawn, so what is saved does not depend on the canvas.
    if (border == kSolidBorder)
        record->textView().setBorderWidth(1);
    record->setTextColorString(colorHex);
    record->setBorderHexColorString(colorHex);
    record->setColorString(fill);
    return record;
}

void setFont(myTextView &record, const QString &family, int size)
{
    record.textView().setFontName(family);
    record.textView().setFontSize(size);
}

// A record without a type is no label. The label builders start theirs without one, so a new label
// counts here only after its type has been set to LabelType.
bool isLabel(const myTextView &record) { return record.formType() == FormFieldRecords::LabelType; }

} // namespace

myTextViewPointer FormFieldRecords::createNewTextField(int x, int y, int width, int height)
{
    auto record = fieldRecord(QRectF(x, y, width, height), QString(TextFieldType), Qt::white, kFieldColor,
                              kSolidBorder, kWhiteHex);
    // At -99 the field can never match an option label, whose tag must be above 0 to be linked.
    record->setFormOptionTag(NoOptions);
    record->setTextHexColorString(QString(kFieldColor));
    setFont(*record, kFieldFont, kFieldFontSize);
    return record;
}

// Unlike the text field, it gets no font and no text hex colour here; both stay as the new record
// has them.
myTextViewPointer FormFieldRecords::createNewParagraph(int x, int y, int width, int height)
{
    auto record = fieldRecord(QRectF(x, y, width, height), QString(ParagraphType), Qt::white, kFieldColor,
                              kSolidBorder, kWhiteHex);
    record->setFormOptionTag(NoOptions);
    return record;
}

myTextViewPointer FormFieldRecords::createCheckbox(int x, int y)
{
    auto record = fieldRecord(QRectF(x, y, kButtonSide, kButtonSide), QString(CheckboxType), Qt::white, kFieldColor,
                              kSolidBorder, kWhiteHex);
    setFont(*record, kFieldFont, kButtonFontSize);
    return record;
}

myTextViewPointer FormFieldRecords::createRadioButton(int x, int y)
{
    auto record = fieldRecord(QRectF(x, y, kButtonSide, kButtonSide), QString(RadioType), Qt::white, kFieldColor,
                              kSolidBorder, kWhiteHex);
    setFont(*record, kFieldFont, kButtonFontSize);
    record->setCornerRadius(kRadioCornerRadius);
    return record;
}

myTextViewPointer FormFieldRecords::createSubmitButton(int x, int y, int formTag, int groupNumber,
                                                       const QString &buttonText)
{
    auto record = fieldRecord(QRectF(x, y, kSubmitWidth, kSubmitHeight), QString(SubmitType), Qt::white,
                              kSubmitColor, kSolidBorder, kWhiteHex);
    record->setFormTag(formTag);
    record->setGroupNumber(groupNumber);
    // Replaces the helper's dark grey, so that the view's colour agrees with the colour text
    // 808080.
    record->textView().setTextColor(QColor(0x80, 0x80, 0x80));
    setFont(*record, kSubmitFont, kSubmitFontSize);
    record->textView().setString(buttonText);
    record->textView().setAlignment(Qt::AlignHCenter);
    return record;
}

myTextViewPointer FormFieldRecords::createNewTextLabel(int x, int y)
{
    auto record = fieldRecord(QRectF(x, y, kLabelWidth, kLabelHeight), std::nullopt, Qt::transparent, kFieldColor,
                              kNoBorder, QString());
    setFont(*record, kFieldFont, kFieldFontSize);
    return record;
}

myTextViewPointer FormFieldRecords::createNewBotCheckerTextLabel(int x, int y)
{
    auto record = fieldRecord(QRectF(x, y, kBotCheckerLabelWidth, kLabelHeight), std::nullopt, Qt::transparent,
                              kFieldColor, kNoBorder, QString());
    setFont(*record, kFieldFont, kFieldFontSize);
    // The text ends at the right edge of the frame whatever its length: with x at 40 that edge is
    // 150.
    record->textView().setAlignment(Qt::AlignRight);
    return record;
}

int FormFieldRecords::findLastOptionTag(const QList<myTextViewPointer> &records, int formTag)
{
    // Empty until a record of the form is met, which tells a form without records from one with
    // low tags. Tags 1, 3 and 2 give 3 and so return 4; a gap is not filled, so 1 and 3 give 4 as
    // well.
    std::optional<int> highest;
    for (const myTextViewPointer &record : records)
        if (record->formTag() == formTag)
            highest = std::max(highest.value_or(record->formOptionTag()), record->formOptionTag());
    return highest.value_or(0) + 1;
}

void FormFieldRecords::syncAllOptionForms(const QList<myTextViewPointer> &records)
{
    for (const myTextViewPointer &record : records)
        if (isLabel(*record) && record->formOptionTag() != BotCheckerOptionTag &&
            record->formOptionTag() != EmailOptionTag)
            updateFormOption2(records, record);
}

// Does not test that the record passed is a label; syncAllOptionForms does that before it calls,
// and a direct caller has to see to it.
void FormFieldRecords::updateFormOption2(const QList<myTextViewPointer> &records, const myTextViewPointer &label)
{
    if (label->formOptionTag() <= 0)
        return;
    // Labels are passed over, which also keeps the label from becoming its own field, as it shares
    // both tags with itself. If several fields match, each takes the text, but the label ends up
    // naming the last one in the list.
    for (const myTextViewPointer &field : records)
        if (field->formTag() == label->formTag() && field->formOptionTag() == label->formOptionTag() &&
            !isLabel(*field)) {
            field->textView().setString(label->textView().string());
            label->setOptionTextView(field);
        }
}
