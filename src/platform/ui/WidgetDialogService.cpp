/*
 * Turns each request into a Qt dialog built on the stack, runs it until the user answers, and
 * translates the outcome back into plain values. An alert answers with the position of the chosen
 * title, the panels with paths. An empty optional stands for no choice, so callers must test it
 * before reading a value.
 */
#include "WidgetDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Joined by spaces, the patterns form a single filter entry: "pdf" and "csv" give "*.pdf *.csv".
// No extensions means no filter.
QString nameFilter(const QStringList &extensions)
{
    if (extensions.isEmpty())
        return {};
    QStringList patterns;
    for (const QString &ext : extensions)
        patterns << QStringLiteral("*.") + ext;
    return patterns.join(QLatin1Char(' '));
}

} // namespace

std::optional<int> WidgetDialogService::runAlert(const AlertRequest &request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setText(request.message);
    box.setInformativeText(request.informativeText);
    switch (request.style) {
    case AlertRequest::Style::Warning: box.setIcon(QMessageBox::Warning); break;
    case AlertRequest::Style::Informational: box.setIcon(QMessageBox::Information); break;
    case AlertRequest::Style::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    // At least one title is guaranteed here, which buttons.first() below relies on.
    const QStringList titles = request.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : request.buttons;
    QList<QAbstractButton *> buttons;
    // The list is empty only on the first pass, so the first title accepts and the others reject.
    // With two titles, Escape presses the sole rejecting button and the answer is 1.
    for (const QString &title : titles)
        buttons << box.addButton(title, buttons.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    box.exec();
    // The buttons were collected in the order of the titles, so the index found is the index in
    // the request, however the platform arranges them on screen.
    const int index = int(buttons.indexOf(box.clickedButton()));
    if (index < 0)
        return std::nullopt;
    return index;
}

std::optional<QStringList> WidgetDialogService::runOpenPanel(const OpenPanelRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.directory, nameFilter(request.allowedExtensions));
    // Choosing directories takes precedence: allowsMultipleSelection is then not consulted.
    if (request.chooseDirectories) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles();
}

std::optional<QString> WidgetDialogService::runSavePanel(const SavePanelRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.directory, nameFilter(request.allowedExtensions));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(request.proposedName);
    // Added to a name typed without a suffix: "labels" becomes "labels.pdf" when "pdf" is the
    // first extension.
    if (!request.allowedExtensions.isEmpty())
        dialog.setDefaultSuffix(request.allowedExtensions.first());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
