// The main window's share of the archive: Archive Selected Days writes the
// selected days to a text file, Open Archived Days shows one in the viewer.
#include "mainwindow/Window1.h"

#include "core/ArchiveText.h"
#include "exchange/archiveWindow.h"
#include "platform/Interaction.h"
#include "platform/TextFile.h"

#include <QFileInfo>

#include <functional>
#include <span>

// Every path returns false, whether or not the file was written. Nothing is saved without a
// selection, a chosen file and a non-empty archive text.
bool Window1::FileArchiveSelectedDays_Action()
{
    if (!checkForSelection()) {
        platform::showMessage(QStringLiteral("Please select 2 or more rows to archive"));
        return false;
    }
    platform::SaveDialogRequest request;
    request.title = QStringLiteral("Save archive");
    request.prompt = QStringLiteral("Enter name");
    request.suggestedName = QStringLiteral("untitled");
    const QString file = platform::interaction().chooseFileToSave(request);
    if (file.isEmpty())
        return false;
    // The archive text is built only after a file has been chosen, so cancelling the dialog does
    // no work.
    const QString text = archiveSelected();
    if (text.isEmpty())
        return false;
    platform::saveChosenFile(file, ArchiveText::fileBytes(text));
    return false;
}

QString Window1::archiveSelected()
{
    QString text;
    // ArchiveText::appendBlock adds each selected row's cell texts to the archive as one block.
    const std::function<void(std::span<const QStringView>)> append = [&text](std::span<const QStringView> cells) {
        ArchiveText::appendBlock(text, cells);
    };
    // Selected rows in the table's order, whatever order they were selected in.
    for (const int row : listBox1_->selectedRows())
        listBox1_->withRowTexts(row, append);
    return text;
}

bool Window1::FileOpenArchivedDays_Action()
{
    const QString file = platform::interaction().chooseFileToOpen({QStringLiteral("Select an archive file"),
                                                                   QStringLiteral("text")});
    if (file.isEmpty())
        return false;
    std::optional<platform::TextInputStream> stream = platform::TextInputStream::open(file);
    if (!stream)
        return false;
    archiveWindow& viewer = archiveWindow::instance();
    // The title is the file's name without its folder.
    viewer.setWindowTitle(QFileInfo(file).fileName());
    viewer.EditField1().setPlainText(ArchiveText::withLineFeeds(stream->readAll()));
    viewer.show();
    // raise and activateWindow bring the viewer forward when it is already open behind other
    // windows.
    viewer.raise();
    viewer.activateWindow();
    return false;
}
