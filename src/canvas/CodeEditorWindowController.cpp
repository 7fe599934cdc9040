/*
 * Builds a plain-text editor window in which the slider sets the size of the text. A move of the
 * slider runs adjustCodeFontSize(), which reads the slider's value and gives the text view a new
 * font. The save button gets no connection here.
 */
#include "CodeEditorWindowController.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

// Qt::Window makes it a window of its own even with a parent, which still owns it.
CodeEditorWindowController::CodeEditorWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window),
      codeEditorTextView_(new QPlainTextEdit(this)),
      fontSizeSlider_(new QSlider(Qt::Horizontal, this)),
      saveButton_(new QPushButton(tr("Save"), this))
{
    setObjectName(QStringLiteral("CodeEditorWindowController"));
    setWindowTitle(QCoreApplication::translate("CodeEditorWindowController", WindowTitle));
    // Code is typed as it stands: a plain text view neither replaces
    // quotes nor checks spelling, and it never wraps a line.
    codeEditorTextView_->setObjectName(QStringLiteral("codeEditorTextView"));
    codeEditorTextView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(DefaultFontSize);
    codeEditorTextView_->setFont(font);

    fontSizeSlider_->setObjectName(QStringLiteral("fontSizeSlider"));
    fontSizeSlider_->setRange(SmallestFontSize, LargestFontSize);
    fontSizeSlider_->setValue(DefaultFontSize);
    // Connected after the first value is set, so construction does not run the slot; the text
    // already has that size.
    connect(fontSizeSlider_, &QSlider::valueChanged, this, &CodeEditorWindowController::adjustCodeFontSize);
    saveButton_->setObjectName(QStringLiteral("saveButton"));

    auto *controls = new QHBoxLayout;
    controls->addWidget(fontSizeSlider_);
    controls->addStretch();
    controls->addWidget(saveButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(codeEditorTextView_);
    layout->addLayout(controls);
    resize(640, 480);
}

void CodeEditorWindowController::adjustCodeFontSize()
{
    // Starts from the current font, so only the size changes.
    QFont font = codeEditorTextView_->font();
    font.setPointSize(fontSizeSlider_->value());
    codeEditorTextView_->setFont(font);
}
